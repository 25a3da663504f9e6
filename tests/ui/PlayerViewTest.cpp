// A player's view through the real main window, offscreen, over the sample game's Blue file loaded through the
// File menu: Red's cruiser is shown to Blue as a "Red Cruiser", its submarine as an "Unknown Subsurface", its
// destroyer not at all. No window, list, label or replay tells the player more of Red than his map does: Red's
// routes, the names Blue is not shown, Red's formations, the contact his map has lost.
#include "ModalAnswers.h"
#include "TestHome.h"
#include "TestMainCommon.h"
#include "WindowMainFixture.h"
#include "canvas/CanvasEditors.h"
#include "canvas/MenuCommands.h"
#include "editors/BearingList.h"
#include "formations/Formation.h"
#include "model/Game.h"
#include "model/Perception.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "sensing/Bearing.h"
#include "shell/Changes.h"
#include "shell/WorkerThread.h"
#include "ui/dialogs/WindowImportWaypoints.h"
#include "ui/dialogs/WindowTurnReplay.h"
#include "ui/dialogs/WindowWaypoints.h"
#include "ui/editors/BearingPanel.h"
#include "ui/editors/PanelListView.h"
#include "ui/editors/PositionPanel.h"
#include "ui/editors/PressCheckBox.h"
#include "ui/editors/TextTagPanel.h"
#include "ui/editors/WindowUnit.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/ContainerMove.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/MainToolBar.h"
#include "view/DisplayFileValues.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Testing::AnswerFileDialog;
using Testing::Rows;
using Testing::RunUntil;
namespace Status = Game::Status;

class PlayerViewTest : public Testing::SampleGameTest {
protected:
    void LoadBlue()
    {
        Load(QDir(Game()).filePath(QStringLiteral("Blue.KvScn")));
        ASSERT_EQ(Status::PlayerSide, QStringLiteral("Blue"));
    }
    // The sample game's unit of that name.
    static Game::UnitPtr Named(const char* name)
    {
        for (const Game::UnitPtr& unit : Game::UnitArray)
            if (unit->Name == QLatin1String(name))
                return unit;
        ADD_FAILURE() << "no unit " << name;
        return nullptr;
    }
    // The unit selected, as a click on it selects it where no other unit's symbol overlaps.
    static void Select(const Game::UnitPtr& unit)
    {
        Status::SelectedUnit = unit;
        emit Shell::Changes::Get().SelectionChanged();
        QApplication::processEvents();
    }
    // A click on the unit's point of the map.
    void Click(const Game::UnitPtr& unit) const
    {
        QTest::mouseClick(window->Canvas(), Qt::LeftButton, {}, Game::Display::CalcScreenPoint(unit->Location).toPoint());
        QApplication::processEvents();
    }
    QImage Shown() const
    {
        emit Shell::Changes::Get().GameChanged();
        QApplication::processEvents();
        return window->Canvas()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }
    // The referee's game, changed as `prepare` changes it, saved through the File menu into "Played", which
    // writes Blue's and Red's side files beside it, and quit.
    void SaveRefereeGame(const std::function<void()>& prepare = {})
    {
        Load(QDir(Game()).filePath(QStringLiteral("Referee.json")));
        if (prepare)
            prepare();
        QDir().mkpath(home.File("Played"));
        window->EnableMenuItems();
        AnswerFileDialog(home.File("Played/Referee.json"));
        Item(MainMenuBar::FileSaveScenario)->trigger();
        ASSERT_TRUE(RunUntil([&] { return !window->FileThread().IsBusy() && Status::IsScenarioSaved; }));
        Quit();
    }
    void Quit()
    {
        Testing::ChooseMenuItem(MainMenuBar::FileQuitScenario);
        ASSERT_FALSE(Status::IsScenarioLoaded);
    }
    // The editor of the unit, opened as Units > Modify Existing Unit opens it.
    static WindowUnit* Edit(const Game::UnitPtr& unit)
    {
        Select(unit);
        Testing::ChooseMenuItem(QStringLiteral("UnitsModifyExistingUnit"));
        EXPECT_NE(WindowUnit::Instance(), nullptr);
        return WindowUnit::Instance();
    }
    static void Close(WindowUnit* editor)
    {
        QTest::mouseClick(editor->PushOk(), Qt::LeftButton);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    // What the map's context menu offers for the selected unit.
    QStringList ContextItems() const
    {
        std::unique_ptr<QMenu> menu(window->Canvas()->ContextMenu());
        QStringList items;
        if (menu)
            for (QAction* action : menu->actions())
                if (!action->isSeparator())
                    items << action->text();
        return items;
    }
    // A note typed into the unit's editor, with its name shown too, as the player types them.
    static void Note(const char* name, const QString& text)
    {
        WindowUnit* editor = Edit(Named(name));
        ASSERT_NE(editor, nullptr);
        auto* tags = editor->findChild<TextTagPanel*>();
        ASSERT_NE(tags, nullptr);
        QTest::mouseClick(tags->TextAddText(), Qt::LeftButton);
        tags->TextAddText()->selectAll();
        QTest::keyClicks(tags->TextAddText(), text);
        ASSERT_NE(tags->Check(QStringLiteral("CheckName")), nullptr);
        QTest::mouseClick(tags->Check(QStringLiteral("CheckName")), Qt::LeftButton);
        Close(editor);
        ASSERT_EQ(Named(name)->TextTags.AdditionalText, text);
        ASSERT_TRUE(Named(name)->TextTags.Name);
    }
    // The rows of the Position tab's "Relative to Unit" list in the unit's editor.
    static QStringList RelativeToUnitRows(const Game::UnitPtr& unit)
    {
        WindowUnit* editor = Edit(unit);
        if (!editor)
            return {};
        auto* position = qobject_cast<PositionPanel*>(editor->Panel(QStringLiteral("ContainerPosition1")));
        const QStringList rows = position ? Rows(position->PopupFromUnit()) : QStringList{"no Position panel"};
        Close(editor);
        return rows;
    }
};

TEST_F(PlayerViewTest, OnlyOwnUnitsOpenTheirRoutesFromTheUnitsMenu)
{
    LoadBlue();
    const Game::UnitPtr cruiser = Named("Kirov"), carrier = Named("Invincible");
    Click(cruiser);
    ASSERT_EQ(Status::SelectedUnit, cruiser) << "Blue sees the cruiser and may select it";
    window->EnableMenuItems();
    EXPECT_FALSE(Item(QStringLiteral("UnitsWaypoints"))->isEnabled());
    EXPECT_TRUE(Item(QStringLiteral("UnitsModifyExistingUnit"))->isEnabled());
    Game::Menus::OpenWaypoints(); // what the item and Ctrl+W run
    QApplication::processEvents();
    EXPECT_EQ(WindowWaypoints::Instance(), nullptr) << "Red's true route shown to Blue";
    std::unique_ptr<QMenu> menu(window->Canvas()->ContextMenu());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions())
        EXPECT_NE(action->text(), QStringLiteral("Modify Waypoints"));

    Select(carrier);
    Testing::ChooseMenuItem(QStringLiteral("UnitsWaypoints"));
    ASSERT_NE(WindowWaypoints::Instance(), nullptr) << "his own carrier's route";
    WindowWaypoints::Instance()->close();
}

// The import's list, whichever unit the editor opened on: in Blue's file, Blue's units alone.
TEST_F(PlayerViewTest, TheWaypointImportOffersThePlayersOwnUnitsOnly)
{
    LoadBlue();
    const auto importList = [&](const Game::UnitPtr& unit) {
        Select(unit);
        Game::Display::CanvasEditors().OpenWaypointEditor();
        QApplication::processEvents();
        WindowWaypoints* editor = WindowWaypoints::Instance();
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return QStringList();
        QTest::mouseClick(editor->PushImport(), Qt::LeftButton);
        QApplication::processEvents();
        const QStringList rows = WindowImportWaypoints::Instance() ? Rows(WindowImportWaypoints::Instance()->PopupMenu1())
                                                                   : QStringList{"no import window"};
        editor->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        return rows;
    };
    EXPECT_EQ(importList(Named("Invincible")),
              (QStringList{"", "4102  Brilliant  (Type 22)", "4103  Spartan  (Swiftsure)",
                           "4104  Kinloss 21  (Nimrod MR2)", "4108  45 Commando  (Royal Marines)"}));
    EXPECT_EQ(importList(Named("Kirov")), QStringList{""}) << "Red's routes, the hidden destroyer's among them";
}

TEST_F(PlayerViewTest, TheBearingListTellsTheEmitterAsTheSideIsShownIt)
{
    LoadBlue();
    const Game::UnitPtr carrier = Named("Invincible");
    const auto bearingOn = [&](const char* emitter) {
        auto bearing = std::make_shared<Game::PassiveBearings::CBearing>();
        bearing->Observer = carrier;
        bearing->Emitter = Named(emitter);
        bearing->Type = QStringLiteral("ES");
        bearing->Label = QString::fromLatin1(emitter).left(3);
        bearing->ShowAsSide = QStringLiteral("Hostile");
        bearing->BeamWidth = 20;
        bearing->BeamLength = 250;
        bearing->PositionTimeStart = Status::CurrentPositionTime;
        bearing->PositionTimeEnd = Status::CurrentPositionTime.AddSeconds(3600);
        bearing->CalcBearing();
        carrier->BearingArray.push_back(bearing);
    };
    bearingOn("Sovremennyy"); // not shown to Blue at all
    bearingOn("K-219");       // shown as an Unknown Subsurface, without its name
    bearingOn("Kirov");       // shown as a Red Cruiser, with its name
    Named("Kirov")->GetCurrentPerception(QStringLiteral("Blue"), false)->ShowName = true;

    Select(carrier);
    Testing::ChooseMenuItem(QStringLiteral("UnitsModifyExistingUnit"));
    WindowUnit* editor = WindowUnit::Instance();
    ASSERT_NE(editor, nullptr);
    auto* panel = qobject_cast<BearingPanel*>(editor->Panel(QStringLiteral("ContainerBearings1")));
    ASSERT_NE(panel, nullptr);
    QStringList emitters;
    const QAbstractItemModel* model = panel->ListboxBearings()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        emitters << model->index(row, Editors::BearingEmitter).data().toString();
    EXPECT_EQ(emitters, (QStringList{"", "4111  (Unknown Subsurface)", "4109  Kirov  (Red Cruiser)"}));
    editor->close();
}

TEST_F(PlayerViewTest, OnlyThePlayersOwnFormationsAreNamedOnTheMap)
{
    LoadBlue();
    ASSERT_TRUE(Game::Display::ShowTextTags && Game::Display::ShowFormations);
    const QImage plain = Shown();

    // Red's cruiser leads a group with the destroyer Blue is not shown.
    auto group = std::make_shared<Formations::cFormation>();
    group->Name = QStringLiteral("Red SAG");
    group->PositionTimeCreated = Status::CurrentPositionTime;
    group->PositionTimeDeleted = Status::CurrentPositionTime.AddYears(1);
    for (const char* name : {"Kirov", "Sovremennyy"}) {
        auto station = std::make_shared<Formations::cFormationPosition>();
        station->IsCenterPosition = QLatin1String(name) == QLatin1String("Kirov");
        station->PositionTimeStart = Status::CurrentPositionTime;
        station->PositionTimeStop = group->PositionTimeDeleted;
        auto member = std::make_shared<Formations::cFormationMember>();
        member->Unit = Named(name);
        member->PositionTimeAdded = Status::CurrentPositionTime;
        member->PositionTimeRemoved = group->PositionTimeDeleted;
        member->Positions.push_back(station);
        group->Members.push_back(member);
    }
    Formations::FormationArray.push_back(group);
    EXPECT_EQ(Shown(), plain) << "\"* Red SAG\" drawn over a contact Blue knows only as a Red Cruiser";

    // His own task group's name is drawn.
    Formations::FormationArray.front()->Name = QStringLiteral("TG 9.9");
    EXPECT_NE(Shown(), plain);
}

// One folder, two players. Blue's notes, typed into his editors and saved with his settings, are his: Red's load
// from the same folder shows none of them, on his map, in his editor or in his next save.
TEST_F(PlayerViewTest, APlayersTextTagsNeverReachTheOtherPlayer)
{
    SaveRefereeGame();
    const QString settings = QStringLiteral("Played/player_settings.json");
    Load(home.File("Played/Red.KvScn"));
    QHash<QString, Game::UnitSupport::CTextTag> redTags;
    for (const Game::UnitPtr& unit : Game::UnitArray)
        redTags.insert(unit->IdNum, unit->TextTags);
    const QImage redMap = Shown();
    const std::array<int, 3> redView{Game::Display::ZoomScale, Game::Display::OffsetX, Game::Display::OffsetY};
    Quit();

    Load(home.File("Played/Blue.KvScn"));
    Note("Invincible", QStringLiteral("BLUE PLAN strike 1300")); // his own carrier, which Red sees
    Note("Kirov", QStringLiteral("BLUE shadow her"));            // the Red cruiser he sees
    Testing::ChooseMenuItem(QStringLiteral("FileSavePlayerData"));
    ASSERT_TRUE(Testing::RunUntil([&] { return !window->FileThread().IsBusy(); })); // written on the file thread
    ASSERT_TRUE(home.Read(settings).contains("BLUE PLAN")) << "Blue's own settings keep his notes";
    Quit();

    Load(home.File("Played/Red.KvScn"));
    for (const Game::UnitPtr& unit : Game::UnitArray)
        EXPECT_EQ(unit->TextTags, redTags.value(unit->IdNum))
            << unit->Name.toStdString() << " tagged \"" << unit->TextTags.AdditionalText.toStdString() << '"';
    Game::Display::LoadView(redView[0], redView[1], redView[2]); // Blue's settings give Red's load no view
    EXPECT_EQ(Shown(), redMap) << "Blue's notes drawn on Red's map";
    WindowUnit* editor = Edit(Named("Kirov"));
    ASSERT_NE(editor, nullptr);
    auto* tags = editor->findChild<TextTagPanel*>();
    ASSERT_NE(tags, nullptr);
    EXPECT_EQ(tags->TextAddText()->text(), QString()) << "Blue's note in Red's editor of his own cruiser";
    EXPECT_FALSE(tags->Check(QStringLiteral("CheckName"))->isChecked());
    Close(editor);
    Testing::ChooseMenuItem(QStringLiteral("FileSavePlayerData"));
    ASSERT_TRUE(Testing::RunUntil([&] { return !window->FileThread().IsBusy(); }));
    EXPECT_FALSE(home.Read(settings).contains("BLUE")) << "carried on in Red's save";
}

// Formations on, as the sample game's settings have them. Blue's task group is drawn by its carrier alone in
// Blue's view. In Red's, its frigate, which Red's radar holds, is a contact like any other: drawn, labelled with
// its range and bearing from the unit Red selects, and listed, whatever the switch.
TEST_F(PlayerViewTest, TheFormationSwitchDrawsOnlyThePlayersOwnFormationsAsSuch)
{
    SaveRefereeGame([] {
        auto record = std::make_shared<Game::Perception::CPerception>(QStringLiteral("Red"));
        record->ShowAsSide = QStringLiteral("Blue");
        record->ShowAsType = QStringLiteral("Frigate");
        Named("Brilliant")->PerceptionArray.push_back(record);
    });
    QAction* formations = window->ToolBar()->Tool(QStringLiteral("ToolFormations"));
    QAction* ranges = window->ToolBar()->Menu(QStringLiteral("ToolMeasure"))->actions().at(0);
    ASSERT_TRUE(formations && ranges->text() == QStringLiteral("Show Unit Bearing/Range"));
    // The map with the unit selected and the others labelled with their bearing and range from it, Formations on
    // and then off, the switch left on again.
    const auto onAndOff = [&](const char* selected) {
        Select(Named(selected));
        if (!Game::Display::ShowBrgRng)
            ranges->trigger();
        EXPECT_TRUE(Game::Display::ShowBrgRng && Game::Display::ShowFormations);
        const QImage on = Shown();
        formations->trigger();
        const QImage off = Shown();
        formations->trigger();
        return std::make_pair(on, off);
    };

    Load(home.File("Played/Blue.KvScn"));
    const auto [blueOn, blueOff] = onAndOff("Spartan");
    EXPECT_NE(blueOn, blueOff) << "Blue's own task group drawn as such";
    Quit();

    Load(home.File("Played/Red.KvScn"));
    const auto [redOn, redOff] = onAndOff("Kirov");
    EXPECT_EQ(redOn, redOff) << "the frigate Red holds, or its range and bearing, hidden by the switch";
    EXPECT_TRUE(RelativeToUnitRows(Named("Kirov")).contains(QStringLiteral("4102  (Blue Frigate)")));
}

// A large game's track numbers reach 9000. The player may delete the reference points he makes, never a unit of
// the other side that his file holds under such a number.
TEST_F(PlayerViewTest, APlayerDeletesOnlyHisOwnUnitsNumberedFrom9000)
{
    SaveRefereeGame([] { Named("Kirov")->TrackNumber = 9006; });
    Load(home.File("Played/Blue.KvScn"));
    Click(Named("Kirov"));
    ASSERT_EQ(Status::SelectedUnit, Named("Kirov"));
    EXPECT_EQ(ContextItems(), QStringList{"Modify Unit"}) << "Red's cruiser deleted from Blue's picture";

    Testing::ChooseMenuItem(QStringLiteral("UnitsReferencePoint"));
    WindowUnit* editor = WindowUnit::Instance();
    ASSERT_NE(editor, nullptr);
    const Game::UnitPtr datum = editor->Unit();
    Close(editor);
    ASSERT_GT(datum->TrackNumber, 9000);
    Select(datum);
    EXPECT_EQ(ContextItems(), (QStringList{"Modify Unit", "Delete Unit"})) << "his own reference point";
}

// The Position tab names a contact as the bearings tab does: by the side and type it is shown as.
TEST_F(PlayerViewTest, ThePositionTabNamesAContactAsItIsShown)
{
    SaveRefereeGame();
    Load(home.File("Played/Blue.KvScn"));
    const QStringList rows = RelativeToUnitRows(Named("Invincible"));
    for (const char* contact : {"4109  (Red Cruiser)", "4111  (Unknown Subsurface)", "4112  (Red Aircraft)"})
        EXPECT_TRUE(rows.contains(QString::fromLatin1(contact))) << contact << " in " << rows.join('|').toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("4103  Spartan  (Swiftsure)"))) << "his own units as they are";
}

// Blue's replay of a turn in which the Red cruiser is lost from Blue's picture a minute in.
TEST_F(PlayerViewTest, AContactLostDuringAReplayIsNoLongerSelected)
{
    Shell::GameTime start;
    SaveRefereeGame([&] {
        start = Status::CurrentPositionTime;
        const Game::UnitPtr cruiser = Named("Kirov");
        ASSERT_FALSE(cruiser->PerceptionArray.empty());
        cruiser->PerceptionArray.front()->PositionTimeEnd = start.AddSeconds(60);
        QTest::mouseClick(window->ContainerMove1()->PushDoMove(), Qt::LeftButton);
        ASSERT_TRUE(RunUntil([] { return Status::Phase == Status::PostMovementPhase; }));
    });

    Load(home.File("Played/Blue.KvScn"));
    ASSERT_EQ(Status::PlayerSide, QStringLiteral("Blue"));
    WindowTurnReplay* replay = Testing::OpenFromMenu<WindowTurnReplay>(QStringLiteral("TurnReplayShowReplay"));
    ASSERT_NE(replay, nullptr);
    QTest::mouseClick(replay->PushFirstTurn(), Qt::LeftButton);
    ASSERT_EQ(Status::CurrentPositionTime, start);
    QTest::mouseClick(replay->PushPlay(), Qt::LeftButton);
    Click(Named("Kirov"));
    ASSERT_EQ(Status::SelectedUnit, Named("Kirov")) << "still in Blue's picture";
    replay->PopupSpeed()->setCurrentIndex(4); // "60x"
    ASSERT_TRUE(RunUntil([&] { return Status::CurrentPositionTime > start.AddSeconds(61); }));
    EXPECT_EQ(Status::SelectedUnit, nullptr) << "the selection square tracks a contact Blue has lost";
    replay->close();
}

// Blue's file keeps Blue's view through a replay of the turn played and after it: the Show Side items greyed,
// their shortcuts and commands in vain, the title still Blue's.
TEST_F(PlayerViewTest, ShowSideStaysThePlayersSideDuringAReplayAndAfterIt)
{
    SaveRefereeGame([&] {
        QTest::mouseClick(window->ContainerMove1()->PushDoMove(), Qt::LeftButton);
        ASSERT_TRUE(RunUntil([] { return Status::Phase == Status::PostMovementPhase; }));
    });
    Load(home.File("Played/Blue.KvScn"));
    ASSERT_TRUE(window->windowTitle().endsWith(QStringLiteral("Showing Blue Side")));
    const QImage before = Shown();
    const auto tryEverySide = [&](const char* when) {
        window->EnableMenuItems();
        for (const QString& item : {MainMenuBar::ShowSideAll, MainMenuBar::ShowSideBlue, MainMenuBar::ShowSideRed})
            EXPECT_FALSE(Item(item)->isEnabled()) << item.toStdString() << " offered " << when;
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_R}) {
            window->activateWindow();
            QTest::keyClick(window, key, Qt::ControlModifier);
            QApplication::processEvents();
            EXPECT_EQ(Game::Display::ShowSide, QStringLiteral("Blue")) << "Ctrl+" << char(key) << ' ' << when;
        }
        for (const char* side : {"All", "Red"}) {
            Game::Menus::ShowSide(QString::fromLatin1(side)); // what the items run
            EXPECT_EQ(Game::Display::ShowSide, QStringLiteral("Blue")) << side << ' ' << when;
        }
        EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("Showing Blue Side"))) << when;
    };
    WindowTurnReplay* replay = Testing::OpenFromMenu<WindowTurnReplay>(QStringLiteral("TurnReplayShowReplay"));
    ASSERT_NE(replay, nullptr);
    QTest::mouseClick(replay->PushFirstTurn(), Qt::LeftButton);
    tryEverySide("during the replay");
    replay->close();
    QApplication::processEvents();
    ASSERT_FALSE(Status::IsReplayMode);
    tryEverySide("after the replay");
    EXPECT_EQ(Shown(), before) << "Red's hidden units on Blue's map";
}

// One folder: Blue's notes, saved with his settings, stay out of the referee's game, so the referee's next save
// carries none of them into Red's file.
TEST_F(PlayerViewTest, TheRefereeTakesNoPlayersNotesFromTheFolder)
{
    SaveRefereeGame();
    Load(home.File("Played/Referee.json"));
    QHash<QString, Game::UnitSupport::CTextTag> refereeTags;
    for (const Game::UnitPtr& unit : Game::UnitArray)
        refereeTags.insert(unit->IdNum, unit->TextTags);
    Quit();

    Load(home.File("Played/Blue.KvScn"));
    Note("Invincible", QStringLiteral("BLUEPLAN strike 1300"));
    Note("Kirov", QStringLiteral("BLUENOTE shadow Torbay"));
    Testing::ChooseMenuItem(QStringLiteral("FileSavePlayerData"));
    ASSERT_TRUE(Testing::RunUntil([&] { return !window->FileThread().IsBusy(); })); // written on the file thread
    Quit();

    Load(home.File("Played/Referee.json"));
    for (const Game::UnitPtr& unit : Game::UnitArray)
        EXPECT_EQ(unit->TextTags, refereeTags.value(unit->IdNum))
            << unit->Name.toStdString() << " tagged \"" << unit->TextTags.AdditionalText.toStdString() << '"';
    AnswerFileDialog(home.File("Played/Next.json"));
    Testing::ChooseMenuItem(MainMenuBar::FileSaveScenario);
    ASSERT_TRUE(RunUntil([&] { return !window->FileThread().IsBusy() && Status::IsScenarioSaved; }));
    EXPECT_FALSE(home.Read("Played/Next.json").contains("BLUE")) << "Blue's notes in the referee's save";
    Quit();

    Load(home.File("Played/Red.KvScn"));
    for (const Game::UnitPtr& unit : Game::UnitArray)
        EXPECT_FALSE(unit->TextTags.AdditionalText.contains(QStringLiteral("BLUE"))) << unit->Name.toStdString();
}

// Red leaves his settings zoomed in on his destroyer, which Blue never perceives, with the grid switched. Blue's
// load from the folder takes the switch, which is no one's secret, and keeps his own zoom and centre.
TEST_F(PlayerViewTest, ASideFileTakesNoViewFromTheOtherSidesSettings)
{
    SaveRefereeGame();
    Load(home.File("Played/Red.KvScn"));
    const bool grid = !Game::Display::ShowGrid;
    QAction* gridTool = window->ToolBar()->Menu(QStringLiteral("ToolMapInfo"))->actions().at(0);
    ASSERT_EQ(gridTool->text(), QStringLiteral("Show Grid"));
    gridTool->trigger();
    ASSERT_EQ(Game::Display::ShowGrid, grid);
    Game::Display::LoadView(64, 0, 0);
    Game::Display::CenterOnScreenPoint(Game::Display::CalcScreenPoint(Named("Sovremennyy")->Location).x(),
                                       Game::Display::CalcScreenPoint(Named("Sovremennyy")->Location).y(),
                                       window->Canvas()->size());
    const std::array<int, 3> red{Game::Display::ZoomScale, Game::Display::OffsetX, Game::Display::OffsetY};
    Testing::ChooseMenuItem(QStringLiteral("FileSavePlayerData"));
    ASSERT_TRUE(Testing::RunUntil([&] { return !window->FileThread().IsBusy(); })); // written on the file thread
    Quit();

    const std::array<int, 3> own{Game::Display::ZoomScale, Game::Display::OffsetX, Game::Display::OffsetY};
    ASSERT_NE(own, red);
    Load(home.File("Played/Blue.KvScn"));
    EXPECT_EQ((std::array<int, 3>{Game::Display::ZoomScale, Game::Display::OffsetX, Game::Display::OffsetY}), own)
        << "Blue's map opened on Red's view";
    EXPECT_EQ(Game::Display::ShowGrid, grid);
}

} // namespace
