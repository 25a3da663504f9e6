// The start and end of the tests of the real main window, offscreen: a scratch home folder, the wall clock fixed
// where a fixture asks for it, what no reset clears as a fresh program has it, and the program's open event; at
// the end every window closed and deleted, a fresh game, the machine's clock back and the control options of a
// first start. For the ui test binary only.
#pragma once

#include "FreshProgram.h"
#include "ModalAnswers.h"
#include "TestHome.h"
#include "app/StartUp.h"
#include "files/MovementOrders.h"
#include "model/Status.h"
#include "scenario/GameReset.h"
#include "shell/App.h"
#include "shell/Clock.h"
#include "shell/WorkerThread.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/WindowMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QTest>
#include <gtest/gtest.h>

namespace Testing {

// Closes the main window, as the user does, and every other window, and lets their deferred deletes run.
inline void CloseWindows()
{
    if (WindowMain* w = WindowMain::Instance())
        w->close();
    QApplication::closeAllWindows();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Chooses an item of the main window's menus by its object name, as a click on it does, and lets what it starts
// run.
inline void ChooseMenuItem(const QString& item)
{
    WindowMain& window = WindowMain::Get();
    window.EnableMenuItems();
    QAction* action = MainMenuBar::Item(window.menuBar(), item);
    ASSERT_NE(action, nullptr) << item.toStdString();
    ASSERT_TRUE(action->isEnabled()) << item.toStdString();
    action->trigger();
    QApplication::processEvents();
}

// The dialog a menu item opens, once it is on the screen; nullptr where the item opened none.
template <class Dialog>
Dialog* OpenFromMenu(const QString& item)
{
    ChooseMenuItem(item);
    Dialog* dialog = Dialog::Instance();
    if (dialog) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    }
    return dialog;
}

class WindowMainTest : public ::testing::Test {
protected:
    // An invalid `now` leaves the machine's clock in place.
    explicit WindowMainTest(QDateTime now = {}) : now_(now) {}

    // Derived fixtures that need files in the home folder before the open event write them first.
    void SetUp() override
    {
        if (now_.isValid())
            Shell::Clock::SetNowSource([now = now_] { return now; });
        RestoreKeptState();
        App::StartUp(); // the colours of a first start, whatever the test before chose
        App::EventOpen();
    }
    // Derived fixtures undo what closing would trip over (unsaved work, installed savers) before calling this.
    void TearDown() override
    {
        // The pointer is the application's, not the window's: left where a test moved it, a move of the next
        // test to the same place would be no move at all.
        if (WindowMain* w = WindowMain::Instance())
            QTest::mouseMove(w, QPoint(w->width() - 1, 0));
        // A player's routes a test changed are let go as its unsaved work is: the close asks nothing.
        Game::File::MovementOrders::NoteRoutesSent();
        CloseWindows();
        Game::Reset();
        Shell::Clock::SetNowSource({});
        App::ResetControlOptions();
    }

    // The project's maps and its sample game in "Maps" and "Scenarios/Sample Game" of the home folder, where a
    // user who unpacked the program finds them; a fixture calls it before SetUp.
    void CopySampleGame() const
    {
        CopyFolder(QStringLiteral(KORVANE_MAPS_DIR), home.File("Maps"));
        CopyFolder(QStringLiteral(KORVANE_SCENARIOS_DIR) + QStringLiteral("/Sample Game"),
                   home.File("Scenarios/Sample Game"));
    }

    TempHome home;

private:
    QDateTime now_;
};

// The main window over the project's sample game, each file loaded as the user loads it: File > Load Scenario and
// the file dialog, run to its end. Whatever a test left unsaved is let go at the end.
class SampleGameTest : public WindowMainTest {
protected:
    void SetUp() override
    {
        CopySampleGame();
        WindowMainTest::SetUp();
        window = &WindowMain::Get();
    }
    void TearDown() override
    {
        Game::Status::IsScenarioSaved = true;
        WindowMainTest::TearDown();
    }

    // The sample game's folder in the home folder.
    QString Game() const { return home.File("Scenarios/Sample Game"); }
    QAction* Item(const QString& name) const { return MainMenuBar::Item(window->menuBar(), name); }
    void Load(const QString& path)
    {
        window->EnableMenuItems();
        AnswerFileDialog(path);
        Item(MainMenuBar::FileLoadScenario)->trigger();
        ASSERT_TRUE(RunUntil([&] { return Game::Status::IsScenarioLoaded && !window->FileThread().IsBusy(); }));
        QApplication::processEvents();
    }

    WindowMain* window = nullptr;
};

// The rows of a drop-down list, in order.
inline QStringList Rows(const QComboBox* box)
{
    QStringList rows;
    for (int i = 0; i < box->count(); ++i)
        rows << box->itemText(i);
    return rows;
}

// The main window opened on a fresh program at the fresh program's clock, with its canvas, once its first
// events have run.
class WindowMainOpenTest : public WindowMainTest {
protected:
    WindowMainOpenTest() : WindowMainTest(QDateTime(QDate(2024, 5, 6), QTime(12, 0, 0))) {}
    void SetUp() override
    {
        WindowMainTest::SetUp();
        window = &WindowMain::Get();
        canvas = window->Canvas();
        QApplication::processEvents();
    }

    WindowMain* window = nullptr;
    CanvasMap* canvas = nullptr;
};

} // namespace Testing
