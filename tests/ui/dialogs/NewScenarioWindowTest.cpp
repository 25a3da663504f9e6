// The new-scenario dialog on the real main window, offscreen: opened from the File menu with today's proposal,
// driven by keys, its map chosen through the program's file dialog, closed by OK, Cancel, Escape, the window
// manager or the main window.
#include "ModalAnswers.h"
#include "TestHome.h"
#include "TestMainCommon.h"
#include "WindowMainFixture.h"
#include "maps/Map.h"
#include "model/Game.h"
#include "model/Status.h"
#include "shell/GameFolders.h"
#include "shell/WorkerThread.h"
#include "ui/dialogs/WindowNewScenario.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/MainToolBar.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Testing::AnswerFileDialog;
using Testing::AnswerMessageBox;

// Every test here starts with the sample maps in place and the main window active, and no scenario
// made yet. The tests then work through the real menu, keys and mouse, and read the outcome from
// the global state in Game::Status, Game::Map, Game::File and Game::TurnArray.
class NewScenarioWindowTest : public Testing::WindowMainTest {
protected:
    // This moment is what the dialog's proposal is made from: 2024-03-03 09:05:40 shows up in the
    // fields as 2024, 3, 3, 9, 0 and 0. Minute and second are not zero here, so the first test can
    // tell that the proposal sets them to 0 instead of copying them.
    NewScenarioWindowTest() : WindowMainTest(QDateTime(QDate(2024, 3, 3), QTime(9, 5, 40))) {}
    void SetUp() override
    {
        // The maps are copied before the base class sets up, so the Maps folder is already filled
        // when the main window is first fetched.
        Testing::CopyFolder(QStringLiteral(KORVANE_MAPS_DIR), home.File("Maps"));
        WindowMainTest::SetUp();
        window = &WindowMain::Get();
        window->activateWindow();
        // The focus and key checks need an active window. A failed ASSERT in SetUp keeps the test
        // body from running, so no test goes on without one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override
    {
        // A scenario made by a test counts as unsaved, and closing the main window over unsaved
        // work asks a question that nobody would answer here. The flag therefore has to be set
        // before the base class tears down.
        Game::Status::IsScenarioSaved = true;
        WindowMainTest::TearDown();
    }

    // The enabled state of an item is brought up to date by EnableMenuItems, so the tests call
    // that before they read isEnabled or trigger an item found here.
    QAction* Item(const QString& name) const { return MainMenuBar::Item(window->menuBar(), name); }
    // File > New Scenario, as the user chooses it.
    static WindowNewScenario* Open() { return Testing::OpenFromMenu<WindowNewScenario>(MainMenuBar::FileNewScenario); }
    // Replaces what the field holds. Without selectAll the typed keys would join the proposal, and
    // "1944" would end up in one text with "2024". The text arrives as key events, so the field
    // handles it as it would a user's typing.
    void Type(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // Not owned. It is null until SetUp has run the base class's part and fetched the window.
    WindowMain* window = nullptr;
};

// The dialog is not modal, so the main window's menu stays within reach while it is open. That is
// why IsNewScenarioOpen exists and why EnableMenuItems has to take it into account.
TEST_F(NewScenarioWindowTest, OpensWithTodaysProposalAndHoldsBackNewAndLoadUntilItCloses)
{
    WindowNewScenario* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->grab().save(Testing::PictureFile(QStringLiteral("new_scenario_dialog.png")));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("New Scenario"));
    EXPECT_EQ(dialog->size(), QSize(300, 320));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "the user cannot resize it";
    // The three hints are tested as one mask, so a single one of them being set fails the check.
    EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                          Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->parentWidget(), window) << "it floats above the main window";
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::Dialog));
    EXPECT_EQ(dialog->TextYear()->text(), QStringLiteral("2024"));
    EXPECT_EQ(dialog->TextMonth()->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog->TextDay()->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog->TextHour()->text(), QStringLiteral("9"));
    EXPECT_EQ(dialog->TextMinute()->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog->TextSecond()->text(), QStringLiteral("0"));
    EXPECT_TRUE(dialog->TextName()->text().isEmpty());
    EXPECT_TRUE(dialog->TextName()->hasFocus());
    // Mapping the field's own origin to the dialog gives its position there, however deep the
    // group boxes nest it.
    EXPECT_EQ(dialog->TextYear()->mapTo(dialog, QPoint()), QPoint(40, 120)) << "in the Date group, Year leftmost";
    EXPECT_EQ(dialog->TextSecond()->mapTo(dialog, QPoint()), QPoint(195, 210));
    EXPECT_TRUE(Game::Status::IsNewScenarioOpen);
    window->EnableMenuItems();
    EXPECT_FALSE(Item(MainMenuBar::FileNewScenario)->isEnabled());
    EXPECT_FALSE(Item(MainMenuBar::FileLoadScenario)->isEnabled());

    // Tab from the name visits the map button, Day, Month, Year, Hour, Minute, Second, Cancel and OK.
    const std::vector<QWidget*> order{dialog->PushMap(),    dialog->TextDay(),    dialog->TextMonth(),
                                      dialog->TextYear(),   dialog->TextHour(),   dialog->TextMinute(),
                                      dialog->TextSecond(), dialog->PushCancel(), dialog->PushOk()};
    // The walk starts from the name field, which was just shown to have the focus. Each Tab goes
    // to whichever widget holds the focus at that moment, so after one wrong stop the later ones
    // are likely to be reported as well.
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }

    Type(dialog->TextName(), QStringLiteral("Typed"));
    // The key goes to a field and not to the dialog, so it also shows that a line edit lets Escape
    // through. The name typed before it is what the second dialog must not show.
    QTest::keyClick(dialog->TextDay(), Qt::Key_Escape);
    // The event loop runs until the instance is gone. The old pointer is not used after this; the
    // variable is set again by the next Open.
    ASSERT_TRUE(Testing::RunUntil([] { return WindowNewScenario::Instance() == nullptr; }));
    EXPECT_FALSE(Game::Status::IsScenarioLoaded) << "Escape presses Cancel";
    EXPECT_FALSE(Game::Status::IsNewScenarioOpen);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << "the main window has the focus back";
    window->EnableMenuItems();
    EXPECT_TRUE(Item(MainMenuBar::FileNewScenario)->isEnabled());
    EXPECT_TRUE(Item(MainMenuBar::FileLoadScenario)->isEnabled());

    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->TextName()->text().isEmpty()) << "a fresh dialog, not the one typed into";
    dialog->close(); // as the window manager would, though it offers no button for it
    // No event loop runs between close and this check, so the flag has to drop within the close
    // itself.
    EXPECT_FALSE(Game::Status::IsNewScenarioOpen);
}

TEST_F(NewScenarioWindowTest, ReturnInAnyFieldCreatesTheScenarioTheFieldsGive)
{
    WindowNewScenario* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Type(dialog->TextName(), QStringLiteral("Overlord"));
    Type(dialog->TextYear(), QStringLiteral("1944"));
    Type(dialog->TextMonth(), QStringLiteral("6"));
    Type(dialog->TextDay(), QStringLiteral("6"));
    // The fraction is cut off, not rounded: "5.9" with minute "30" gives 05:30:00 below, where
    // rounding would have given 06:30:00. The second is never typed and keeps the proposed 0.
    Type(dialog->TextHour(), QStringLiteral("5.9"));
    Type(dialog->TextMinute(), QStringLiteral("30"));
    QTest::keyClick(dialog->TextMinute(), Qt::Key_Return);
    ASSERT_TRUE(Testing::RunUntil([] { return WindowNewScenario::Instance() == nullptr; }));

    ASSERT_TRUE(Game::Status::IsScenarioLoaded);
    // A new scenario is unsaved from the start, which is in keeping with the Save item being
    // enabled at the end of this test.
    EXPECT_FALSE(Game::Status::IsScenarioSaved);
    EXPECT_FALSE(Game::Status::IsNewScenarioOpen);
    // This has to be an ASSERT, because the next line reads element 0.
    ASSERT_EQ(Game::TurnArray.size(), 1u);
    EXPECT_EQ(Game::TurnArray[0].TurnTime.ToSql(), QStringLiteral("1944-06-06 05:30:00"));
    // Movement ends one turn interval after the turn time: 05:30:00 plus three minutes is
    // 05:33:00.
    EXPECT_EQ(Game::Status::MovementEndTime.ToSql(), QStringLiteral("1944-06-06 05:33:00"));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("Overlord")));
    EXPECT_TRUE(window->ToolBar()->isEnabled());
    EXPECT_EQ(Game::Map::TypeOfMap, Game::Map::NoMap);
    window->EnableMenuItems();
    EXPECT_TRUE(Item(MainMenuBar::FileSaveScenario)->isEnabled());
}

TEST_F(NewScenarioWindowTest, SelectMapReadsTheMapAtOnceAndOnlyOkPutsItOnTheCanvas)
{
    WindowNewScenario* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    QString title;
    // The answer is set up before the click, because the click returns only once the file dialog
    // has been dealt with. That is also why the title can be read straight after it.
    AnswerFileDialog(home.File("Maps/europe_10m.json"), &title);
    QTest::mouseClick(dialog->PushMap(), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Scenario Map"));
    EXPECT_EQ(dialog->PushMap()->text(), QStringLiteral("europe_10m.json"));
    EXPECT_EQ(Game::Map::TypeOfMap, Game::Map::NoMap) << "nothing shows before OK";

    // A file that is no map changes nothing and says why.
    home.Write(QStringLiteral("Maps/Spread.json"), "{\n\"Scale\": 1\n}\n");
    QString message;
    // Both answers have to be ready before the click: the file dialog comes first, and the
    // refusal's message box follows within the same click.
    AnswerFileDialog(home.File("Maps/Spread.json"));
    AnswerMessageBox(QStringLiteral("OK"), &message);
    QTest::mouseClick(dialog->PushMap(), Qt::LeftButton);
    EXPECT_TRUE(message.contains(QStringLiteral("spreads its JSON over several lines"))) << message.toStdString();
    // A refused file leaves the earlier choice standing, so the OK below still makes the scenario
    // on the Europe map.
    EXPECT_EQ(dialog->PushMap()->text(), QStringLiteral("europe_10m.json"));

    QTest::mouseClick(dialog->PushOk(), Qt::LeftButton);
    ASSERT_TRUE(Testing::RunUntil([] { return WindowNewScenario::Instance() == nullptr; }));
    EXPECT_EQ(Game::Map::TypeOfMap, Game::Map::PolygonMap);
    EXPECT_EQ(Game::File::MapFileName, QStringLiteral("europe_10m.json"));
    // The name field was left empty, and an empty name becomes "New Scenario".
    EXPECT_EQ(Game::Status::ScenarioName, QStringLiteral("New Scenario"));
    window->Canvas()->Settle();
    const QImage frame = window->Canvas()->grab().toImage();
    frame.save(Testing::PictureFile(QStringLiteral("new_scenario_on_europe.png")));
    // The size is read after the canvas has settled and been grabbed, because the picture comes
    // from the canvas and not from pressing OK.
    EXPECT_GT(Game::Map::PictureSize().width(), 0) << "the canvas made the map's picture";
}

// The map's file dialog belongs to the dialog, not to the main window, so the window manager puts the dialog in
// front again after it, and after a refusal the dialog comes back in front itself.
TEST_F(NewScenarioWindowTest, TheDialogIsInFrontAgainAfterChoosingAMap)
{
    WindowNewScenario* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    home.Write(QStringLiteral("Maps/Spread.json"), "{\n\"Scale\": 1\n}\n");
    // The order matters: the good map comes first, so that the check after the loop can show that
    // the refused one did not replace it.
    for (const QString& map : {QStringLiteral("Maps/europe_10m.json"), QStringLiteral("Maps/Spread.json")}) {
        SCOPED_TRACE(map.toStdString());
        // Each round starts with the dialog active, whatever the round before left in front.
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        // It starts as null, so the comparison below also fails if no file dialog ever appeared.
        // The owner has to be noted inside the callback, while the file dialog exists.
        QWidget* fileDialogOwner = nullptr;
        Testing::AnswerModal<QFileDialog>([&](QFileDialog* files) {
            fileDialogOwner = files->parentWidget();
            files->selectFile(home.File(map));
            // QFileDialog declares accept as protected, while QDialog has it public. The call is
            // virtual, so the file dialog's own accept still runs.
            static_cast<QDialog*>(files)->accept();
        });
        const bool refused = map.contains(QStringLiteral("Spread"));
        if (refused)
            AnswerMessageBox(QStringLiteral("OK")); // the main window's
        QTest::mouseClick(dialog->PushMap(), Qt::LeftButton);
        EXPECT_EQ(fileDialogOwner, dialog) << "the window manager gives the focus back to the dialog";
        // Only the refusal is followed by a wait for the active window, since there the dialog has
        // to bring itself to the front. After a good choice the owner is all that is checked,
        // because the rest is up to the window manager.
        if (refused) {
            EXPECT_TRUE(Testing::RunUntil([&] { return QApplication::activeWindow() == dialog; }, 2000));
        }
    }
    EXPECT_EQ(dialog->PushMap()->text(), QStringLiteral("europe_10m.json"));
}

// "Select Map" opens where maps are looked for, never in the game folder: "Maps" at first, then the folder of
// the map this dialog chose, and after a scenario was made on it that folder for the rest of the run.
TEST_F(NewScenarioWindowTest, SelectMapOpensWhereMapsAreLookedFor)
{
    // A second folder with the same maps lets the test tell the folder of the last choice from the
    // default "Maps".
    Testing::CopyFolder(QStringLiteral(KORVANE_MAPS_DIR), home.File("Charts"));
    QDir().mkpath(home.File("Scenarios/Old Game"));
    // The game folder is a real, existing folder, so a dialog that wrongly used it would open
    // there and be noticed.
    Game::File::GameFolder = home.File("Scenarios/Old Game");
    // Both sides of each comparison go through this, so symbolic links in the path of the test's
    // home cannot make equal folders look different. It yields an empty string for a folder that
    // does not exist.
    const auto canonical = [](const QString& folder) { return QFileInfo(folder).canonicalFilePath(); };
    // Presses "Select Map" and answers with the path (an empty one cancels); the folder the dialog opened in.
    const auto selectMap = [&](WindowNewScenario* dialog, const QString& path) {
        QString openedIn;
        Testing::AnswerModal<QFileDialog>([&](QFileDialog* files) {
            // The folder has to be read before selectFile, which moves the dialog to the folder of
            // the path it is given.
            openedIn = canonical(files->directory().absolutePath());
            if (path.isEmpty()) {
                files->reject();
                return;
            }
            files->selectFile(path);
            static_cast<QDialog*>(files)->accept();
        });
        // The callback runs during this click, so openedIn is filled in by the time it is
        // returned.
        QTest::mouseClick(dialog->PushMap(), Qt::LeftButton);
        return openedIn;
    };

    WindowNewScenario* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // The first call opens in Maps but picks from Charts, so the second opens in Charts. The
    // second is cancelled, which leaves the Charts map chosen for the OK that follows.
    EXPECT_EQ(selectMap(dialog, home.File("Charts/europe_10m.json")), canonical(home.File("Maps")));
    EXPECT_EQ(selectMap(dialog, QString()), canonical(home.File("Charts")));
    QTest::mouseClick(dialog->PushOk(), Qt::LeftButton);
    ASSERT_TRUE(Game::Status::IsScenarioLoaded);

    // Marked as saved so that quitting has no unsaved work to ask about.
    Game::Status::IsScenarioSaved = true;
    window->EnableMenuItems();
    Item(MainMenuBar::FileQuitScenario)->trigger();
    ASSERT_FALSE(Game::Status::IsScenarioLoaded);
    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // This dialog has chosen nothing itself, so the folder can only have been kept outside the
    // dialog, from the scenario made before.
    EXPECT_EQ(selectMap(dialog, QString()), canonical(home.File("Charts")));
    QTest::mouseClick(dialog->PushCancel(), Qt::LeftButton);
}

// A map is read as soon as it is chosen, before OK, so Cancel has to drop it. The second dialog
// shows this twice: its button is back to "Select Map", and its OK makes a scenario with no map
// and an empty map file name.
TEST_F(NewScenarioWindowTest, CancelLeavesNoMapBehindForTheNextDialog)
{
    WindowNewScenario* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    AnswerFileDialog(home.File("Maps/europe_10m.json"));
    QTest::mouseClick(dialog->PushMap(), Qt::LeftButton);
    QTest::mouseClick(dialog->PushCancel(), Qt::LeftButton);
    ASSERT_TRUE(Testing::RunUntil([] { return WindowNewScenario::Instance() == nullptr; }));

    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->PushMap()->text(), QStringLiteral("Select Map"));
    QTest::mouseClick(dialog->PushOk(), Qt::LeftButton);
    EXPECT_TRUE(Game::Status::IsScenarioLoaded);
    EXPECT_EQ(Game::Map::TypeOfMap, Game::Map::NoMap);
    EXPECT_TRUE(Game::File::MapFileName.isEmpty());
}

TEST_F(NewScenarioWindowTest, ClosingTheMainWindowClosesTheDialogWithoutGivingTheMainWindowTheFocus)
{
    ASSERT_NE(Open(), nullptr);
    int focused = 0;
    // Connected after Open, so the focus changes of opening the dialog are not counted.
    QObject::connect(qApp, &QApplication::focusChanged, window, [&](QWidget*, QWidget* now) {
        // Adds 1 when the focus lands on a widget of the main window. The new widget is null when
        // the focus leaves the program, so it is tested before its window is asked for.
        focused += now && now->window() == window;
    });
    window->close();
    // There is no waiting here: the main window has to take the dialog down within its own close.
    EXPECT_EQ(WindowNewScenario::Instance(), nullptr);
    EXPECT_FALSE(Game::Status::IsNewScenarioOpen);
    EXPECT_EQ(focused, 0);
}

// The end-to-end road: a new scenario on the Europe map, saved through the File menu, loads back with its turn
// and its map.
TEST_F(NewScenarioWindowTest, ANewScenarioOnTheEuropeMapIsSavedAndLoadsBack)
{
    WindowNewScenario* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Type(dialog->TextName(), QStringLiteral("North Sea"));
    Type(dialog->TextYear(), QStringLiteral("1982"));
    Type(dialog->TextMonth(), QStringLiteral("4"));
    Type(dialog->TextDay(), QStringLiteral("31")); // April has 30 days
    AnswerFileDialog(home.File("Maps/europe_10m.json"));
    QTest::mouseClick(dialog->PushMap(), Qt::LeftButton);
    QTest::mouseClick(dialog->PushOk(), Qt::LeftButton);
    ASSERT_TRUE(Game::Status::IsScenarioLoaded);

    // The folder is made beforehand so that the path given to the save dialog lies in an existing
    // one.
    QDir().mkpath(home.File("Scenarios/North Sea"));
    window->EnableMenuItems();
    AnswerFileDialog(home.File("Scenarios/North Sea/Referee.json"));
    Item(MainMenuBar::FileSaveScenario)->trigger();
    // Saving goes through the file thread, so the saved flag means nothing until that thread is
    // idle. Loading below waits in the same way.
    ASSERT_TRUE(Testing::RunUntil([&] { return !window->FileThread().IsBusy(); }));
    ASSERT_TRUE(Game::Status::IsScenarioSaved);
    window->EnableMenuItems();
    Item(MainMenuBar::FileQuitScenario)->trigger();
    ASSERT_FALSE(Game::Status::IsScenarioLoaded);
    // With scenario and map both gone, what the checks after loading find must come from the file.
    EXPECT_EQ(Game::Map::TypeOfMap, Game::Map::NoMap);

    // Quitting changed which items apply, and triggering an action that is still disabled does
    // nothing, so the menu is refreshed before Load.
    window->EnableMenuItems();
    AnswerFileDialog(home.File("Scenarios/North Sea/Referee.json"));
    Item(MainMenuBar::FileLoadScenario)->trigger();
    ASSERT_TRUE(Testing::RunUntil([&] { return !window->FileThread().IsBusy(); }));
    ASSERT_TRUE(Game::Status::IsScenarioLoaded);
    EXPECT_EQ(Game::Status::ScenarioName, QStringLiteral("North Sea"));
    ASSERT_EQ(Game::TurnArray.size(), 1u);
    // Day 31 was limited to the last day of April and did not run over into 1 May. The hour and
    // the zeros are those of the proposal, since only name and date were typed.
    EXPECT_EQ(Game::TurnArray[0].TurnTime.ToSql(), QStringLiteral("1982-04-30 09:00:00"));
    EXPECT_EQ(Game::TurnArray[0].TurnInterval, (Game::DateInterval{3, 0}));
    EXPECT_EQ(Game::Status::CurrentPositionTime.ToSql(), QStringLiteral("1982-04-30 09:00:00"));
    EXPECT_EQ(Game::Map::TypeOfMap, Game::Map::PolygonMap);
    EXPECT_EQ(Game::File::MapFileName, QStringLiteral("europe_10m.json"));
    EXPECT_FALSE(Game::Map::Countries.empty());
    // An exception that was caught and logged on the way would not fail the checks above, so the
    // log is searched for one.
    EXPECT_TRUE(Testing::LogMessages().filter(QStringLiteral("Exception")).isEmpty());
}

} // namespace
