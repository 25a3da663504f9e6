// The main menu of the real window, offscreen: every item with its caption, shortcut and check mark, the enabling
// as the menus show it before they open, shortcuts that act only where their item is enabled, the information
// panels and the busy indicator.
#include "Builders.h"
#include "TestHome.h"
#include "TestMainCommon.h"
#include "ModalAnswers.h"
#include "WindowMainFixture.h"
#include "canvas/CanvasEditors.h"
#include "canvas/MenuCommands.h"
#include "model/Status.h"
#include "scenario/ScenarioContent.h"
#include "shell/Changes.h"
#include "shell/WorkerThread.h"
#include "ui/main/BusyIndicator.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/InfoPanel.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/WindowMain.h"
#include "view/DisplaySettings.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <atomic>

namespace {

namespace Bar = MainMenuBar;

// Drives the menu bar, shortcuts, information panels and busy indicator of the one WindowMain,
// mostly by writing global state and reading back what the widgets show. SetUp takes the window
// from the base fixture and activates it; TearDown clears the global hooks before the base fixture
// tears down. Items follow the globals when a menu announces itself, when EnableMenuItems runs or
// when a load announces itself, so a test that assigns Game::Status directly has to cause one of
// these before it looks at an item or presses a key. LoadReferee gives most tests their scenario,
// with one unit that they select by hand. The last tests hold a job on the window's file thread
// with an atomic flag, or answer the quit question with a button press prepared beforehand.
class MainMenuTest : public Testing::WindowMainTest {
protected:
    MainMenuTest() : WindowMainTest(QDateTime(QDate(2026, 12, 26), QTime(9, 0, 0))) {}
    void SetUp() override
    {
        // The base fixture goes first; the window is fetched after it.
        WindowMainTest::SetUp();
        window = &WindowMain::Get();
        window->activateWindow();
        // Qt matches shortcuts against the active window, so the key clicks in the tests would
        // reach no item before activation. A failed ASSERT here makes gtest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override
    {
        // These hooks are globals that outlive the test. ShortcutsActOnlyWhereTheirItemIsEnabled
        // stores a lambda holding a reference to its local counter, which would dangle if it
        // stayed installed.
        Game::Display::CanvasEditors() = {};
        Game::Menus::Windows() = {};
        Game::Status::IsScenarioSaved = true; // closing asks nothing
        WindowMainTest::TearDown();
    }

    QAction* Item(const char* name) const { return Bar::Item(window->menuBar(), QString::fromLatin1(name)); }
    // Gives null when no menu has that object name. Show dereferences the result, so it must be
    // passed an existing name.
    QMenu* Menu(const char* name) const { return window->menuBar()->findChild<QMenu*>(QString::fromLatin1(name)); }

    // Opens and closes the menu, so its items show what the rules say now.
    void Show(const char* menu) const
    {
        // A QMenu emits this signal just before it pops up. Emitting it by hand runs whatever is
        // connected to it without putting a popup on the screen.
        emit Menu(menu)->aboutToShow();
    }

    // A referee scenario with one surface unit, installed as a load installs it.
    Game::UnitPtr LoadReferee()
    {
        Testing::ScenarioBuilder builder;
        builder.Named(QStringLiteral("Drill"));
        Game::UnitPtr ship = builder.Unit<Game::Unit::CSurfaceUnit>({.Side = "Blue", .Name = "Alpha"});
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function that returns a unit.
        EXPECT_TRUE(Game::InstallScenario(builder.Take()));
        // Lets events queued by the installation run before the caller looks at the window.
        QApplication::processEvents();
        return ship;
    }

    // Not owned here, and null until SetUp. After ExitClosesTheMainWindow has run its deferred
    // delete, this pointer is stale; that test asks WindowMain::Instance() instead.
    WindowMain* window = nullptr;
};

TEST_F(MainMenuTest, EveryItemInOrderWithItsCaptionAndShortcut)
{
    // The expected bar, in display order. A new, moved or renamed item needs the same change here,
    // since both position and count are compared.
    const struct {
        const char* menu;
        const char* title;
        std::vector<std::array<const char*, 3>> items; // name, caption, shortcut; "-" separators
    } menus[] = {
        {"FileMenu",
         "&File",
         {{"FileNewScenario", "New Scenario", ""},
          {"FileLoadScenario", "Load Scenario", ""},
          {"UntitledSeparator6", "-", ""},
          {"FileSaveMovementTracks", "Save Movement Tracks", ""},
          {"FileSaveScenario", "Save Scenario", "Ctrl+S"},
          {"FileSavePlayerData", "Save Player Settings", ""},
          {"Separator3", "-", ""},
          {"FileUpdateCurrentScenario", "Update Current Scenario", ""},
          {"Separator1", "-", ""},
          {"FileImportMoveOrders", "Import Move Orders", ""},
          {"FileExportMoveOrders", "Export Move Orders", ""},
          {"Separator2", "-", ""},
          {"FileSaveMapScreenshot", "Save Map Screenshot", ""},
          {"UntitledSeparator2", "-", ""},
          {"FileQuitScenario", "Quit Scenario", ""},
          {"FileQuit", "E&xit", ""}}},
        {"CustomizeMenu",
         "Customize",
         {{"CustomizeControls", "Controls", ""},
          {"CustomizeColors", "Color Options", ""},
          {"CustomizeDisplay", "Display Options", "F9"}}},
        {"UnitsMenu",
         "Units",
         {{"UnitsFormationEditor", "Formation Editor", "Ctrl+F"},
          {"UntitledSeparator5", "-", ""},
          {"UnitsAirUnit", "New Air Unit", ""},
          {"UnitsSurfaceUnit", "New Surface Unit", ""},
          {"UnitsSubsurfaceUnit", "New Subsurface Unit", ""},
          {"UnitsNewLandFormation", "New Land Formation", ""},
          {"UnitsNewVehicle", "New Vehicle", ""},
          {"UntitledSeparator1", "-", ""},
          {"UnitsInstallation", "New Installation", ""},
          {"UnitsReferencePoint", "New Reference Point", ""},
          {"UnitsSonobuoy", "New Sonobuoy", ""},
          {"UnitsConvoy", "New Convoy", ""},
          {"UntitledSeparator", "-", ""},
          {"UnitsImportUnit", "Import Unit", ""},
          {"UnitsExportUnit", "Export Unit", ""},
          {"UntitledSeparator3", "-", ""},
          {"UnitsModifyExistingUnit", "Modify Existing Unit", "F1"},
          {"UnitsWaypoints", "Waypoints", "Ctrl+W"},
          {"UntitledSeparator0", "-", ""},
          {"UnitsCopyUnit", "Copy Unit", "Ctrl+C"},
          {"UnitsPasteUnit", "Paste Unit", "Ctrl+V"},
          {"UntitledSeparator4", "-", ""},
          {"UnitsDeleteUnit", "Delete Unit", ""}}},
        {"ShowSideMenu",
         "Show Side",
         {{"ShowSideAll", "All", "Ctrl+A"}, {"ShowSideBlue", "Blue", "Ctrl+B"}, {"ShowSideRed", "Red", "Ctrl+R"}}},
        {"TurnReplayMenu", "Turn Replay", {{"TurnReplayShowReplay", "Show Replay", ""}}},
        {"HelpMenu",
         "Help",
         {{"HelpShowHelp", "Show Korvane Help", ""},
          {"HelpShowErrorLog", "Show Error Log", ""},
          {"HelpAboutKorvane", "About Korvane", ""}}},
    };
    const QList<QAction*> titles = window->menuBar()->actions();
    // ASSERT, since the loop below indexes titles and menus up to 5.
    ASSERT_EQ(titles.size(), 6);
    for (int m = 0; m < 6; ++m) {
        // Adds the menu's name to a failure message from inside this pass of the loop.
        SCOPED_TRACE(menus[m].menu);
        EXPECT_EQ(titles[m]->text(), QString::fromLatin1(menus[m].title));
        QMenu* menu = titles[m]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QString::fromLatin1(menus[m].menu));
        const QList<QAction*> items = menu->actions();
        // The counts must match before the inner loop uses one index for both lists.
        ASSERT_EQ(items.size(), int(menus[m].items.size()));
        for (int i = 0; i < items.size(); ++i) {
            const auto& [name, caption, shortcut] = menus[m].items[i];
            EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(name));
            // The lookup returns one action, so if two items shared a name, one of them would fail
            // here. This is why the separators need distinct names too.
            EXPECT_EQ(Item(name), items[i]) << name << " is found by its name";
            // Wrapped in QByteArray to compare the characters; == on two const char* would compare
            // addresses.
            if (QByteArray(caption) == "-") {
                EXPECT_TRUE(items[i]->isSeparator()) << name;
                continue;
            }
            EXPECT_EQ(items[i]->text(), QString::fromLatin1(caption));
            EXPECT_EQ(items[i]->shortcut(), QKeySequence(QString::fromLatin1(shortcut))) << name;
        }
    }
}

TEST_F(MainMenuTest, TheOpenWindowChecksAllAndSaveMovementTracks)
{
    // No menu has been shown and no scenario loaded, so these are the marks the window opens with.
    EXPECT_TRUE(Item("FileSaveMovementTracks")->isChecked());
    EXPECT_TRUE(Item("ShowSideAll")->isChecked());
    EXPECT_FALSE(Item("ShowSideBlue")->isChecked());
    EXPECT_FALSE(Item("ShowSideRed")->isChecked());
}

TEST_F(MainMenuTest, MenusShowTheirItemsEnabledAsTheRulesSay)
{
    // No scenario is loaded yet: loading and exiting are possible, while saving and adding units
    // are not.
    for (const char* menu : {"FileMenu", "UnitsMenu", "HelpMenu"})
        Show(menu);
    EXPECT_TRUE(Item("FileLoadScenario")->isEnabled());
    EXPECT_TRUE(Item("FileQuit")->isEnabled());
    EXPECT_FALSE(Item("FileSaveScenario")->isEnabled());
    EXPECT_FALSE(Item("UnitsAirUnit")->isEnabled());
    EXPECT_TRUE(Item("HelpAboutKorvane")->isEnabled());
    for (QAction* title : window->menuBar()->actions())
        EXPECT_TRUE(title->isEnabled()) << "every menu opens";

    const Game::UnitPtr ship = LoadReferee();
    EXPECT_FALSE(Item("FileLoadScenario")->isEnabled()) << "the load's announcement already set the items";
    EXPECT_TRUE(Item("FileSaveScenario")->isEnabled());
    EXPECT_TRUE(Item("UnitsAirUnit")->isEnabled());
    EXPECT_FALSE(Item("UnitsDeleteUnit")->isEnabled());

    // The model changes without a signal: the items follow when the menu opens.
    Game::Status::SelectedUnit = ship;
    // The assignment above notifies nobody, so Delete Unit becomes available through this signal.
    Show("UnitsMenu");
    EXPECT_TRUE(Item("UnitsDeleteUnit")->isEnabled());
    Game::Status::IsUnitWindowOpen = true;
    Show("FileMenu");
    EXPECT_FALSE(Item("FileQuit")->isEnabled());
    // A global that MainMenuTest::TearDown does not reset, so the test puts it back itself.
    Game::Status::IsUnitWindowOpen = false;
}

TEST_F(MainMenuTest, ShortcutsActOnlyWhereTheirItemIsEnabled)
{
    int editors = 0;
    // Stands in for the unit editor and counts the requests to open it.
    Game::Display::CanvasEditors().OpenUnitEditor = [&] { ++editors; };
    const Game::UnitPtr ship = LoadReferee();
    QTest::keyClick(window, Qt::Key_F1);
    EXPECT_EQ(editors, 0) << "nothing selected";

    Game::Status::SelectedUnit = ship;
    // Needed before the key press: a disabled QAction ignores its shortcut, and assigning
    // SelectedUnit does not enable the item by itself.
    window->EnableMenuItems();
    QTest::keyClick(window, Qt::Key_F1);
    EXPECT_EQ(editors, 1) << "F1 is Modify Existing Unit";

    QTest::keyClick(window, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Game::Display::ShowSide, QStringLiteral("Blue"));
    EXPECT_TRUE(Item("ShowSideBlue")->isChecked());
    EXPECT_FALSE(Item("ShowSideAll")->isChecked());
    EXPECT_FALSE(Game::Status::SelectedUnit) << "showing a side clears the selection";
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Game::Display::ShowSide, QStringLiteral("All"));
    EXPECT_TRUE(Item("ShowSideAll")->isChecked());

    // Ctrl+B cleared the selection, so the unit is selected again before it is copied.
    Game::Status::SelectedUnit = ship;
    window->EnableMenuItems();
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(Game::Status::IsCopyMode);
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(Game::Status::IsCopyMode);
    // LoadReferee installed one unit and the paste added one: 1 + 1 = 2.
    EXPECT_EQ(Game::UnitArray.size(), 2u);

    // A player's file: the Show Side shortcuts do nothing.
    Game::Status::IsRefereeMode = false;
    // Starts from Red so that a shortcut that still worked would show, by changing the value to
    // All.
    Game::Display::ShowSide = QStringLiteral("Red");
    window->EnableMenuItems();
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Game::Display::ShowSide, QStringLiteral("Red"));
}

TEST_F(MainMenuTest, SaveMovementTracksTogglesItsCheckMark)
{
    LoadReferee();
    // The mark starts out checked, so the first trigger clears it and the second sets it again;
    // flag and mark must agree after both.
    Item("FileSaveMovementTracks")->trigger();
    EXPECT_FALSE(Game::Status::SaveMovementTracks);
    EXPECT_FALSE(Item("FileSaveMovementTracks")->isChecked());
    Item("FileSaveMovementTracks")->trigger();
    EXPECT_TRUE(Game::Status::SaveMovementTracks);
    EXPECT_TRUE(Item("FileSaveMovementTracks")->isChecked());
}

TEST_F(MainMenuTest, ExitClosesTheMainWindow)
{
    Item("FileQuit")->trigger();
    // Deferred deletes are normally handled on return to an event loop. None runs here, so they
    // are delivered by hand before the instance is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowMain::Instance(), nullptr);
    EXPECT_EQ(Testing::LogMessages().last(), QStringLiteral("Korvane terminated"));
}

TEST_F(MainMenuTest, TheInformationPanelsFollowTheScenarioAndTheSelection)
{
    EXPECT_TRUE(window->GameInfoPanel()->Text().Heading.isEmpty());
    const Game::UnitPtr ship = LoadReferee();
    EXPECT_EQ(window->GameInfoPanel()->Text().Heading, QStringLiteral("SCENARIO INFO"));
    EXPECT_EQ(window->SelectedUnitPanel()->Text().Lines, QStringList{"No selected unit"});
    Game::Status::SelectedUnit = ship;
    // Announces the selection by hand, since the assignment to SelectedUnit emits nothing and the
    // panel would keep its old text.
    emit Shell::Changes::Get().SelectionChanged();
    EXPECT_EQ(window->SelectedUnitPanel()->Text().Lines.at(3), QStringLiteral("Name: Alpha"));

    // What a user sees: a black frame and dark text on the panel.
    const QImage picture = window->SelectedUnitPanel()->grab().toImage();
    // As wide as the column's widest panel needs, 150 pixels at the least.
    EXPECT_EQ(picture.height(), 201 * picture.devicePixelRatio());
    // A grabbed picture is measured in device pixels, so the limits scale with the ratio: at a
    // ratio of 2 the picture must be at least 300 wide.
    EXPECT_GE(picture.width(), 150 * picture.devicePixelRatio());
    // qGray runs from 0 for black to 255 for white. Each pixel below the limit adds one, as the
    // comparison's bool converts to 1.
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            dark += qGray(picture.pixel(x, y)) < 80;
    EXPECT_GT(dark, 300) << "the heading and ten lines are drawn";
    picture.save(Testing::PictureFile(QStringLiteral("selected_unit_panel.png")));
    window->grab().save(Testing::PictureFile(QStringLiteral("main_window_panels.png")));
}

TEST_F(MainMenuTest, TheBusyIndicatorShowsWhileAFileThreadWorks)
{
    BusyIndicator* wheel = window->ProgressWheel();
    EXPECT_FALSE(wheel->isVisible());
    // Written by the test's thread and read by the worker, hence atomic. The job refers to it, so
    // it must outlive the job.
    std::atomic<bool> release{false};
    // The job spins until released, which keeps the thread busy for as long as the checks below
    // need.
    window->FileThread().Start<int>(
        "Test.Work",
        [&] {
            while (!release.load())
                QThread::msleep(1);
            return 0;
        },
        [](std::optional<int>) {});
    // Checked with no event processing since Start, so the wheel has to be shown within that call.
    EXPECT_TRUE(wheel->isVisible()) << "shown as the job starts, before the next frame";
    const QRect canvas = window->Canvas()->rect();
    // One pixel of slack for integer rounding: on a canvas 801 wide the centre is 400, while a
    // wheel 40 wide placed at (801 - 40) / 2 = 380 has its centre at 399.
    EXPECT_LE(std::abs(wheel->geometry().center().x() - canvas.center().x()), 1);
    Show("FileMenu");
    EXPECT_FALSE(Item("FileLoadScenario")->isEnabled()) << "one load or save at a time";
    QApplication::processEvents();
    EXPECT_TRUE(wheel->isVisible());
    release.store(true);
    window->FileThread().WaitForWork();
    // The end of the work and the end of the busy state are awaited separately; qWaitFor keeps
    // events running meanwhile, for up to five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->FileThread().IsBusy(); }, 5000));
    EXPECT_FALSE(wheel->isVisible());
    // Enabled again without showing the menu, so the end of the job must update the items itself.
    EXPECT_TRUE(Item("FileLoadScenario")->isEnabled());
}

// A job that waits (a load for another copy of the program's save) says so under the wheel, in a line the user
// can read over the map, until the job ends.
TEST_F(MainMenuTest, AJobThatWaitsSaysWhatForUnderTheWheel)
{
    const QString text = QStringLiteral("Waiting for another copy of the program (process 4242 of alice on castor) to "
                                        "end its save into /home/alice/Games/Baltic.");
    std::atomic<bool> release{false};
    Shell::WorkerThread& thread = window->FileThread();
    thread.Start<int>(
        "Test.Work",
        [&] {
            // Called from inside the job, on the worker's side, while the caption is a widget of
            // the window; the test therefore waits below for it to appear.
            thread.Tell(text);
            while (!release.load())
                QThread::msleep(1);
            return 0;
        },
        [](std::optional<int>) {});
    QLabel* caption = window->ProgressWheel()->Caption();
    ASSERT_TRUE(QTest::qWaitFor([&] { return caption->isVisible(); }, 5000));
    EXPECT_EQ(caption->text(), text);
    const QRect canvas = window->Canvas()->rect();
    const QRect line = caption->geometry();
    EXPECT_TRUE(canvas.contains(line)) << "on the canvas, whole";
    EXPECT_GT(line.top(), window->ProgressWheel()->geometry().bottom()) << "under the wheel";
    EXPECT_LE(std::abs(line.center().x() - canvas.center().x()), 1);
    // Grabs the caption's rectangle from the canvas, not from the label, so the picture has the
    // text as it lies over the map.
    const QImage picture = window->Canvas()->grab(line).toImage();
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            dark += qGray(picture.pixel(x, y)) < 100;
    EXPECT_GT(dark, 200) << "the text is drawn";
    window->grab().save(Testing::PictureFile(QStringLiteral("main_window_waiting.png")));
    release.store(true);
    thread.WaitForWork();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !thread.IsBusy(); }, 5000));
    EXPECT_FALSE(caption->isVisible());
    // Emptied as well as hidden, so a later job that says nothing cannot show this text.
    EXPECT_TRUE(caption->text().isEmpty());
}

// Quit Scenario logs its line only when the scenario is given up: cancelled at the question, nothing is quit and
// nothing is said.
TEST_F(MainMenuTest, QuittingIsLoggedOnlyWhenTheScenarioIsQuit)
{
    LoadReferee();
    // With unsaved changes, quitting asks first; the question is what both calls below answer.
    Game::Status::IsScenarioSaved = false;
    const auto quit = [&](const QString& press) {
        // Arranged before the trigger, because a modal box holds up the caller until it is
        // answered. The button is found by its exact text, and the zero timer leaves the click to
        // the event loop instead of pressing inside this callback.
        Testing::AnswerModal<QMessageBox>([press](QMessageBox* box) {
            for (QAbstractButton* button : box->buttons())
                if (button->text() == press)
                    QTimer::singleShot(0, button, &QAbstractButton::click);
        });
        // Marks the log's present end, so lines from loading or from the earlier call are not
        // counted.
        const int from = Testing::LogSize();
        window->EnableMenuItems();
        Item("FileQuitScenario")->trigger();
        return Testing::LogMessagesSince(from);
    };
    // Cancelling leaves the scenario loaded and unsaved, so the second call meets the same
    // question.
    EXPECT_TRUE(quit(QStringLiteral("Cancel")).isEmpty());
    EXPECT_TRUE(Game::Status::IsScenarioLoaded);
    // The name comes from LoadReferee. The parentheses around the list keep the macro from taking
    // its comma as an argument separator.
    EXPECT_EQ(quit(QStringLiteral("Don't Save")),
              (QStringList{QStringLiteral("Quit scenario Drill."), QStringLiteral("Scenario has been quit.")}));
    EXPECT_FALSE(Game::Status::IsScenarioLoaded);
}

} // namespace
