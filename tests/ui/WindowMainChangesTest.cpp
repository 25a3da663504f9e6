// The main window follows the change signals: the check marks show the model's state once its signal arrives,
// signals from a worker arrive queued, and nothing a worker posts after the close began opens a window again.
#include "WindowMainFixture.h"
#include "model/Status.h"
#include "shell/App.h"
#include "shell/Changes.h"
#include "ui/dialogs/WindowErrorLog.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/WindowMain.h"
#include "view/DisplaySettings.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <thread>

namespace {

namespace Bar = MainMenuBar;
using Shell::Changes;

class WindowMainChangesTest : public Testing::WindowMainTest {
protected:
    WindowMainChangesTest() : WindowMainTest(QDateTime(QDate(2026, 12, 26), QTime(9, 0, 0))) {}
    void TearDown() override
    {
        WindowMainTest::TearDown();
        // These two model values are globals that outlive a test, so each goes back to the state
        // the other tests start from: tracks saved, side All, which gives the marks true, true,
        // false, false.
        Game::Status::SaveMovementTracks = true;
        Game::Display::ShowSide = QStringLiteral("All");
    }

    // Which of the four model check marks are on, in the order save tracks, All, Blue, Red.
    static std::vector<bool> Checks(WindowMain& window)
    {
        std::vector<bool> on;
        // The order of this list fixes the order of the result, and every expected vector below
        // relies on it.
        for (const QString& name : {Bar::FileSaveMovementTracks, Bar::ShowSideAll, Bar::ShowSideBlue, Bar::ShowSideRed})
            on.push_back(Bar::Item(window.menuBar(), name)->isChecked());
        return on;
    }
};

TEST_F(WindowMainChangesTest, OpensWithTheMarksOfTheFreshGame)
{
    EXPECT_EQ(Checks(WindowMain::Get()), (std::vector{true, true, false, false}));
}

TEST_F(WindowMainChangesTest, CheckMarksFollowTheModelWhenItsSignalArrives)
{
    WindowMain& window = WindowMain::Get();
    // The rows build on each other, since one window serves them all: each starts from the marks
    // the row before left. The lower-case "red" must still tick the Red mark, so the side is
    // matched without regard to case.
    const struct {
        void (Changes::*signal)();
        bool saveTracks;
        const char* side;
        std::vector<bool> checks;
    } cases[] = {
        {&Changes::GameChanged, false, "All", {false, true, false, false}},
        {&Changes::DisplayChanged, false, "Blue", {false, false, true, false}},
        {&Changes::DisplayChanged, false, "red", {false, false, false, true}},
        {&Changes::ScenarioLoaded, true, "Blue", {true, false, true, false}},
        {&Changes::ScenarioReset, true, "All", {true, true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        const std::vector<bool> before = Checks(window);
        Game::Status::SaveMovementTracks = c.saveTracks;
        Game::Display::ShowSide = QString::fromLatin1(c.side);
        EXPECT_EQ(Checks(window), before) << "the model never sets a mark itself";

        // Emitted on the window's own thread, the signal has updated the marks by the time the
        // call returns, so no events need to run before the check.
        emit(Changes::Get().*c.signal)();

        EXPECT_EQ(Checks(window), c.checks);
    }
}

TEST_F(WindowMainChangesTest, MarksFollowASignalFromAWorkerOnceItsEventRuns)
{
    WindowMain& window = WindowMain::Get();
    Game::Display::ShowSide = QStringLiteral("Red");
    // The join ends the worker before the model is read again, and the queued update stays posted
    // to the window's thread until events run there.
    std::thread([] { emit Changes::Get().DisplayChanged(); }).join();
    EXPECT_EQ(Checks(window), (std::vector{true, true, false, false})) << "no widget touched by the worker";

    QApplication::processEvents();

    EXPECT_EQ(Checks(window), (std::vector{true, false, false, true}));
}

TEST_F(WindowMainChangesTest, LogRewriteFromAWorkerOpensTheLogWindowButNotAfterTheCloseBegan)
{
    WindowMain* window = &WindowMain::Get();
    std::thread([] { App::SaveErrorLog(); }).join();
    EXPECT_EQ(WindowErrorLog::Open(), nullptr);
    QApplication::processEvents();
    WindowErrorLog* log = WindowErrorLog::Open();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->Rows(), App::ErrorLog());

    window->close(); // closes the log window too; the main window goes at the next deferred deletion
    // Naming both receiver and event type deletes the log window alone and leaves the main
    // window's own deletion pending. The log pointer dangles from here on.
    QApplication::sendPostedEvents(log, QEvent::DeferredDelete);
    ASSERT_EQ(WindowErrorLog::Open(), nullptr);
    ASSERT_EQ(WindowMain::Instance(), window) << "still there, so the refresh below reaches it";

    Game::Display::ShowSide = QStringLiteral("Blue");
    std::thread([] {
        App::SaveErrorLog();
        emit Changes::Get().DisplayChanged();
    }).join();
    // Only queued calls to the main window run here. Its deferred deletion stays pending, so the
    // window is still valid for the check of its menu below.
    QApplication::sendPostedEvents(window, QEvent::MetaCall);

    EXPECT_EQ(WindowErrorLog::Open(), nullptr) << "the log window is not opened again";
    // The model says Blue by now, so a refresh that took effect would have cleared the All mark.
    EXPECT_TRUE(Bar::Item(window->menuBar(), Bar::ShowSideAll)->isChecked()) << "the closing window shows nothing new";

    // A null receiver covers the pending deletions of all objects on this thread, the main
    // window's included, so the window pointer must not be used after this.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(WindowMain::Instance(), nullptr) << "nothing re-creates the main window";
    EXPECT_EQ(WindowErrorLog::Open(), nullptr);
}

} // namespace
