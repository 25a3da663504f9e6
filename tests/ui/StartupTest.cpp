// A start and a close of the program as the user sees them: the log, the folders, where the main window opens,
// what config.json holds afterwards, and the log window.
#include "TestHome.h"
#include "TestMainCommon.h"
#include "WindowMainFixture.h"
#include "app/ControlOptions.h"
#include "app/StartUp.h"
#include "model/UnitTypes.h"
#include "shell/App.h"
#include "shell/Json.h"
#include "ui/dialogs/WindowErrorLog.h"
#include "ui/main/ContainerZoom.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/WindowMain.h"
#include "JsonReading.h"
#include "ModalAnswers.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Runs the program's start and close against a home folder of the test's own, with the clock held
// at a fixed moment so that log lines compare byte for byte. The fixture has already started the
// program once when a test body begins; a test that needs other settings writes config.json, calls
// App::EventOpen() again and only then asks for the window. WindowMain::Get() makes the window on
// its first call and Testing::CloseWindows() ends it, after which Instance() is null and the
// settings are on disk.
class StartupTest : public Testing::WindowMainTest {
protected:
    StartupTest() : WindowMainTest(QDateTime(QDate(2026, 12, 26), QTime(9, 0, 0))) {}
};

TEST_F(StartupTest, FirstStartLogsOneLineMakesFoldersAndOpensAtTheDefaultBounds)
{
    // Log and folders are checked before the first WindowMain::Get(): they come from the start
    // itself, not from the window. The whole file is compared, so a second line would fail too.
    EXPECT_EQ(home.Read("app_error_log.txt"), QByteArray(" - 2026-12-26 09:00:00 // Korvane 2.3 launched\n"));
    EXPECT_TRUE(QDir(home.File("Maps")).exists());
    EXPECT_TRUE(QDir(home.File("Scenarios")).exists());

    WindowMain& window = WindowMain::Get();
    EXPECT_EQ(window.frameGeometry(), QRect(20, 20, 1125, 850)) << "the frame, title bar included";
    EXPECT_FALSE(window.isMaximized());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Korvane 2.3 Beta - Build 21"));
    EXPECT_EQ(&WindowMain::Get(), &window);
}

// At the window's least size, lower than the column of panels, the column scrolls: every control, the zoom at its
// foot among them, can still be reached.
TEST_F(StartupTest, AtItsLeastSizeTheColumnScrollsToEveryPanel)
{
    WindowMain& window = WindowMain::Get();
    // The events processed after the resize let the layout settle; the scroll bar's range is read
    // from that layout.
    window.resize(window.minimumSize());
    QApplication::processEvents();
    auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("RightColumnScroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0) << "the column is higher than the window";
    QWidget* zoom = window.ContainerZoom1();
    scroll->ensureWidgetVisible(zoom, 0, 0);
    // The panel's rectangle in the viewport's coordinates: contains() then holds only when all of
    // it shows, not just an edge.
    const QRect shown = QRect(zoom->mapTo(scroll->viewport(), QPoint(0, 0)), zoom->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << "scrolled into view, whole";
    window.grab().save(Testing::PictureFile(QStringLiteral("main_window_least_size.png")));
}

TEST_F(StartupTest, OpeningFillsTheTypeListsOnceAndStartsWithNoScenario)
{
    WindowMain::Get();
    // A copy, not a reference: the second opening is compared with what the first one left, so a
    // list filled again by appending would be longer and fail.
    const QStringList air = Game::Unit::AirTypes;
    ASSERT_FALSE(air.isEmpty());
    EXPECT_EQ(air.first(), QStringLiteral("Aircraft"));
    Testing::CloseWindows();
    WindowMain::Get();
    EXPECT_EQ(Game::Unit::AirTypes, air);
}

// Settings that cannot be written at the close (a folder where config.json goes) are told before the window goes,
// with the reason, as a failed save is; the close goes on.
TEST_F(StartupTest, SettingsThatCannotBeWrittenAtTheCloseAreTold)
{
    WindowMain::Get();
    // mkdir gives false when the name is taken, so this also shows that the start itself wrote no
    // config.json.
    ASSERT_TRUE(QDir(home.Path()).mkdir(QStringLiteral("config.json")));
    QString text;
    // Set up ahead of the close, because the box is modal and CloseWindows() would otherwise wait
    // on it with nobody to answer.
    Testing::AnswerModal<QMessageBox>([&text](QMessageBox* box) {
        text = box->text();
        box->grab().save(Testing::PictureFile(QStringLiteral("settings_not_saved.png")));
        box->accept();
    });
    Testing::CloseWindows();
    EXPECT_EQ(text, QStringLiteral("Could not save application settings file.\n\nconfig.json: is a folder"));
    EXPECT_EQ(WindowMain::Instance(), nullptr);
    EXPECT_EQ(Testing::LogMessages().last(), QStringLiteral("Korvane terminated"));
}

// The bounds kept are the frame's, title bar and borders included.
TEST_F(StartupTest, ClosingWritesTheSettingsAndSaysGoodbye)
{
    WindowMain& window = WindowMain::Get();
    // setGeometry places the area inside the frame, so the frame's own bounds are read back
    // afterwards, and before the close, while there is still a window to ask.
    window.setGeometry(120, 130, 1125, 850);
    QApplication::processEvents();
    const QRect frame = window.frameGeometry();
    ASSERT_TRUE(frame.contains(window.geometry()));
    Testing::CloseWindows();

    const QByteArray text = home.Read("config.json");
    EXPECT_EQ(text.count('\n'), 1);
    const Shell::Json::Value doc = Testing::Tree(text);
    // Compared as text, which pins the number format as well as the values: a left edge of 120
    // must come out as 120.0, not 120.
    EXPECT_EQ(Shell::Json::Dump(doc.at("Window Settings")),
              QStringLiteral(R"({"Left":%1.0,"Top":%2.0,"Width":%3.0,"Height":%4.0,"IsMaximized":false})")
                  .arg(frame.left())
                  .arg(frame.top())
                  .arg(frame.width())
                  .arg(frame.height())
                  .toLatin1());
    EXPECT_EQ(Testing::LogMessages().last(), QStringLiteral("Korvane terminated"));
    EXPECT_EQ(WindowMain::Instance(), nullptr);
}

TEST_F(StartupTest, SecondStartOpensWhereTheWindowWasLeft)
{
    // Only Left is given. The missing Top becomes 10, not the 20 of a start without settings,
    // while the size falls back to the same 1125 by 850.
    home.Write("config.json", R"({"Window Settings":{"Left":300}})");
    App::EventOpen();
    EXPECT_EQ(WindowMain::Get().frameGeometry(), QRect(300, 10, 1125, 850));
}

struct HostileBoundsCase {
    const char* name;
    const char* windowSettings;
};

// StartupTest is no parameterised fixture, so the parameter interface is added beside it;
// GetParam() gives the case.
class HostileBounds : public StartupTest, public ::testing::WithParamInterface<HostileBoundsCase> {};

::testing::AssertionResult OnAScreen(const QRect& r)
{
    // One screen must hold the whole rectangle: a window lying across two screens does not pass.
    // The available geometry leaves out what the desktop reserves, such as a task bar.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(r))
            return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height()
                                         << " is on no screen";
}

// Bounds the reader accepts but no screen can show: the window still opens whole on a screen (and a maximised
// one restores onto one), and what is written back at the close is where it really was.
TEST_P(HostileBounds, WindowOpensOnAScreenAndThatIsWhatIsKept)
{
    home.Write("config.json", QByteArray(R"({"Window Settings":)") + GetParam().windowSettings + "}");
    App::EventOpen();
    WindowMain& window = WindowMain::Get();
    QApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    // A size hint can be -1 when a widget has none; the floor of 1 keeps the check from passing on
    // an empty window.
    EXPECT_GE(window.width(), std::max(1, window.minimumSizeHint().width()));
    EXPECT_GE(window.height(), std::max(1, window.minimumSizeHint().height()));
    EXPECT_TRUE(OnAScreen(window.frameGeometry()));
    // normalGeometry() is what a maximised window restores to, and it leaves the frame out, so the
    // margins are added to get the bounds the settings keep. It is taken before the close because
    // the window handle goes with the window.
    const QRect normal = window.normalGeometry().marginsAdded(window.windowHandle()->frameMargins());
    EXPECT_TRUE(OnAScreen(normal)) << "the frame it restores to";

    Testing::CloseWindows();
    const Shell::Json::Value kept = Testing::Tree(home.Read("config.json")).at("Window Settings");
    // Read as doubles and compared unrounded, so a fraction left over in the file, such as the 0.4
    // of the first case, would show.
    EXPECT_EQ(QRectF(kept.at("Left").get<double>(), kept.at("Top").get<double>(), kept.at("Width").get<double>(),
                     kept.at("Height").get<double>()),
              QRectF(normal));
}

// The last argument names each test after its case, as in
// Startup/HostileBounds.WindowOpensOnAScreenAndThatIsWhatIsKept/FarLeft, instead of by a bare
// index.
INSTANTIATE_TEST_SUITE_P(
    Startup, HostileBounds,
    ::testing::Values(HostileBoundsCase{"SubPixelSize", R"({"Width":0.4,"Height":0.4})"},
                      HostileBoundsCase{"LargerThanAnyScreen", R"({"Width":5000,"Height":4000})"},
                      HostileBoundsCase{"FarLeft", R"({"Left":-3000,"Top":-3000})"},
                      HostileBoundsCase{"FarRightAndMaximised", R"({"Left":999999,"Top":999999,"IsMaximized":true})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, BrokenSettingsFileStillStartsTheProgram)
{
    // The length is given because the first byte is zero: without it the text would end there and
    // an empty file would be written.
    home.Write("config.json", QByteArray("\0\xff\xfe{{{", 6));
    App::EventOpen();
    EXPECT_TRUE(WindowMain::Get().isVisible());
    // The full list is compared: the failed read leaves one line in the log and nothing else goes
    // wrong on the way to the window.
    EXPECT_EQ(Testing::LogMessages(),
              (QStringList{"Korvane 2.3 launched", "Exception at App.LoadControlOptions()"}));
}

TEST_F(StartupTest, MenuItemsAreFoundByTheirNames)
{
    WindowMain& window = WindowMain::Get();
    // The cast makes both sides pointers to the interface, whose address inside the window object
    // need not be the object's own.
    EXPECT_EQ(&Shell::WindowMain(), static_cast<Shell::IWindowMain*>(&window));
    for (const QString& name : {MainMenuBar::FileSaveMovementTracks, MainMenuBar::ShowSideAll,
                                MainMenuBar::ShowSideBlue, MainMenuBar::ShowSideRed}) {
        const QAction* item = MainMenuBar::Item(window.menuBar(), name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        EXPECT_TRUE(item->isCheckable()) << name.toStdString();
    }
    const QAction* quit = MainMenuBar::Item(window.menuBar(), MainMenuBar::FileQuit);
    ASSERT_NE(quit, nullptr);
    // The item is looked up by its name, not its caption: the caption differs and carries the &
    // that marks the access key.
    EXPECT_EQ(quit->text(), QStringLiteral("E&xit"));
}

TEST_F(StartupTest, LogWindowShowsTheLogAsItWasWhenFilled)
{
    WindowMain& window = WindowMain::Get();
    MainMenuBar::Item(window.menuBar(), MainMenuBar::HelpShowErrorLog)->trigger();
    // Open() only finds a window that is already there and gives null otherwise, while Get() makes
    // one; the checks below depend on that difference.
    WindowErrorLog* log = WindowErrorLog::Open();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->windowTitle(), QStringLiteral("Application Log"));
    EXPECT_EQ(log->Rows(), QStringList{" - 2026-12-26 09:00:00 // Korvane 2.3 launched"});

    // Adding a line does not touch the open window: the log now has two lines, the window still
    // one.
    App::SaveErrorLog("something failed");
    EXPECT_EQ(log->Rows().size(), 1);
    MainMenuBar::Item(window.menuBar(), MainMenuBar::HelpShowErrorLog)->trigger();
    EXPECT_EQ(WindowErrorLog::Open(), log); // the same window, not refilled
    EXPECT_EQ(log->Rows().size(), 1);

    log->close();
    // The closed window is deleted through a posted event; sending it here makes sure that Open()
    // finds nothing and that the next Get() builds and fills a new window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowErrorLog::Open(), nullptr);
    EXPECT_EQ(WindowErrorLog::Get().Rows().last(), App::ErrorLog().last());

    App::SaveErrorLog(); // the full rewrite refreshes the open window
    EXPECT_EQ(WindowErrorLog::Open()->Rows(), App::ErrorLog());
}

TEST_F(StartupTest, LogWindowListFollowsItsSizeDownToTheMinimum)
{
    WindowErrorLog& log = WindowErrorLog::Get();
    EXPECT_EQ(log.size(), QSize(300, 400));
    // Far below the minimum on purpose: 10 by 10 is held at 64 by 64, and the list must still
    // cover the whole window.
    log.resize(10, 10);
    QApplication::processEvents();
    EXPECT_EQ(log.size(), QSize(64, 64));
    EXPECT_EQ(log.findChild<QListView*>("Listbox1")->geometry(), log.rect());
}

// The rows are the log's lines: a double click or a key picks a row and never opens it for editing.
TEST_F(StartupTest, LogWindowRowsCanBeSelectedButNotEdited)
{
    // Added before the window is made, since the window shows the log as it was when filled; this
    // line is row 1 below.
    App::SaveErrorLog("a second line");
    WindowErrorLog& log = WindowErrorLog::Get();
    QApplication::processEvents();
    auto* list = log.findChild<QListView*>("Listbox1");
    ASSERT_NE(list, nullptr);
    const QRect row = list->visualRect(list->model()->index(1, 0));
    // Mouse events go to the viewport, whose coordinates visualRect() uses; keys go to the list
    // itself. Double click, F2 and a typed letter are the usual ways to start an edit in an item
    // view.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::keyClick(list, Qt::Key_F2);
    QTest::keyClick(list, Qt::Key_X);
    QApplication::processEvents();
    EXPECT_EQ(list->selectionModel()->selectedRows().size(), 1);
    // An open cell editor would be a line edit among the list's descendants, so finding none means
    // no edit began.
    EXPECT_EQ(list->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(log.Rows(), App::ErrorLog());
}

} // namespace
