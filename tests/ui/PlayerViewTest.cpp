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
#include "ui/editors/WindowUnit.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/ContainerMove.h"
#include "ui/main/MainMenuBar.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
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

// Blue's replay of a turn in which the Red cruiser is lost from Blue's picture a minute in.
TEST_F(PlayerViewTest, AContactLostDuringAReplayIsNoLongerSelected)
{
    Load(QDir(Game()).filePath(QStringLiteral("Referee.json")));
    const Shell::GameTime start = Status::CurrentPositionTime;
    const Game::UnitPtr cruiser = Named("Kirov");
    ASSERT_FALSE(cruiser->PerceptionArray.empty());
    cruiser->PerceptionArray.front()->PositionTimeEnd = start.AddSeconds(60);
    QTest::mouseClick(window->ContainerMove1()->PushDoMove(), Qt::LeftButton);
    ASSERT_TRUE(RunUntil([] { return Status::Phase == Status::PostMovementPhase; }));
    QDir().mkpath(home.File("Played"));
    window->EnableMenuItems();
    AnswerFileDialog(home.File("Played/Referee.json"));
    Item(MainMenuBar::FileSaveScenario)->trigger();
    ASSERT_TRUE(RunUntil([&] { return !window->FileThread().IsBusy() && Status::IsScenarioSaved; }));
    window->EnableMenuItems();
    Item(MainMenuBar::FileQuitScenario)->trigger();
    ASSERT_FALSE(Status::IsScenarioLoaded);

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

} // namespace
