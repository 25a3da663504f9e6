#include "canvas/MenuEnabling.h"

#include "formations/Formation.h"
#include "model/Game.h"
#include "model/PerceptionVersions.h"
#include "model/Status.h"
#include "model/Unit.h"

#include <QHash>
#include <QStringList>
#include <vector>

namespace Game::Menus {
namespace {

// What an item does in one column: on, off, or on exactly when a condition holds.
enum class Rule {
    Off,
    On,
    LiveSelection,
    LiveSelectionNotCopy,
    NotCopy,
    CopyMode,
    LiveMovable,
    NotNewScenarioOpen,
    NotForeign,
    RefereeFile,
};

struct Row {
    QStringList Items;
    Rule Replay, EditorOpen, Referee, Player, NoScenario;
};

using R = Rule;

const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = {
        {{"FileNewScenario", "FileLoadScenario"}, R::Off, R::Off, R::Off, R::Off, R::NotNewScenarioOpen},
        {{"FileSaveMovementTracks", "FileSavePlayerData", "FileQuitScenario"}, R::Off, R::Off, R::On, R::On, R::Off},
        {{"FileSaveScenario", "FileImportMoveOrders"}, R::Off, R::Off, R::On, R::Off, R::Off},
        {{"FileUpdateCurrentScenario", "FileExportMoveOrders"}, R::Off, R::Off, R::Off, R::On, R::Off},
        {{"FileSaveMapScreenshot"}, R::On, R::Off, R::On, R::On, R::Off},
        {{"FileQuit"}, R::Off, R::Off, R::On, R::On, R::On},
        {{"CustomizeControls", "CustomizeColors", "CustomizeDisplay"}, R::On, R::Off, R::On, R::On, R::Off},
        {{"UnitsAirUnit", "UnitsSurfaceUnit", "UnitsSubsurfaceUnit", "UnitsNewLandFormation", "UnitsNewVehicle",
          "UnitsInstallation", "UnitsSonobuoy", "UnitsConvoy"},
         R::Off, R::Off, R::On, R::Off, R::Off},
        {{"UnitsReferencePoint"}, R::Off, R::Off, R::On, R::On, R::Off},
        {{"UnitsModifyExistingUnit"}, R::Off, R::Off, R::LiveSelection, R::On, R::Off},
        // A player plots his own side's routes only, as the map's menu offers them.
        {{"UnitsWaypoints"}, R::Off, R::Off, R::LiveSelection, R::NotForeign, R::Off},
        {{"UnitsDeleteUnit"}, R::Off, R::Off, R::LiveSelection, R::Off, R::Off},
        {{"UnitsCopyUnit", "UnitsExportUnit"}, R::Off, R::Off, R::LiveSelectionNotCopy, R::Off, R::Off},
        {{"UnitsImportUnit"}, R::Off, R::Off, R::NotCopy, R::Off, R::Off},
        {{"UnitsPasteUnit"}, R::Off, R::Off, R::CopyMode, R::Off, R::Off},
        {{"UnitsFormationEditor"}, R::Off, R::Off, R::LiveMovable, R::Off, R::Off},
        // A player's file shows his own side alone, in a replay too.
        {{"ShowSideAll", "ShowSideBlue", "ShowSideRed"}, R::RefereeFile, R::Off, R::On, R::Off, R::Off},
        {{"TurnReplayShowReplay"}, R::Off, R::Off, R::On, R::On, R::Off},
        {{"HelpShowHelp", "HelpShowErrorLog", "HelpAboutKorvane"}, R::On, R::On, R::On, R::On, R::On},
    };
    return rows;
}

const QHash<QString, const Row*>& RowOfItem()
{
    static const QHash<QString, const Row*> index = [] {
        QHash<QString, const Row*> byName;
        for (const Row& row : Rows())
            for (const QString& item : row.Items)
                byName.insert(item, &row);
        return byName;
    }();
    return index;
}

// Commands that would corrupt a move under way: a save of a half-moved scenario, a replay that archives the
// units the timer is stepping, units that join in the middle of a step.
const QStringList BlockedWhileMoving = {
    "TurnReplayShowReplay", "FileSaveScenario", "UnitsAirUnit", "UnitsSurfaceUnit", "UnitsSubsurfaceUnit",
    "UnitsNewLandFormation", "UnitsNewVehicle", "UnitsInstallation", "UnitsReferencePoint", "UnitsSonobuoy",
    "UnitsConvoy", "UnitsImportUnit", "UnitsPasteUnit"};

// One load or save at a time: the commands that start or end one wait for the thread's update.
const QStringList BlockedWhileFileThreadRuns = {"FileNewScenario",           "FileLoadScenario", "FileSaveScenario",
                                                "FileUpdateCurrentScenario", "FileQuitScenario"};

Rule RuleIn(const Row& row, Column column)
{
    switch (column) {
    case Column::Replay: return row.Replay;
    case Column::EditorOpen: return row.EditorOpen;
    case Column::Referee: return row.Referee;
    case Column::Player: return row.Player;
    case Column::NoScenario: return row.NoScenario;
    }
    return Rule::Off;
}

bool Holds(Rule rule, const MenuState& s)
{
    switch (rule) {
    case Rule::Off: return false;
    case Rule::On: return true;
    case Rule::LiveSelection: return s.LiveSelection;
    case Rule::LiveSelectionNotCopy: return s.LiveSelection && !s.CopyMode;
    case Rule::NotCopy: return !s.CopyMode;
    case Rule::CopyMode: return s.CopyMode;
    case Rule::LiveMovable: return s.LiveSelection && s.MovableSelection;
    case Rule::NotNewScenarioOpen: return !s.NewScenarioOpen;
    case Rule::NotForeign: return !s.ForeignSelection;
    case Rule::RefereeFile: return s.Referee;
    }
    return false;
}

} // namespace

MenuState CurrentMenuState(bool fileThreadBusy)
{
    using namespace Game::Status;
    MenuState state;
    state.Replay = IsReplayMode;
    state.EditorOpen = IsUnitWindowOpen || IsWaypointWindowOpen || Formations::IsFormationWindowOpen;
    state.Loaded = IsScenarioLoaded;
    state.Referee = IsRefereeMode;
    state.NewScenarioOpen = IsNewScenarioOpen;
    state.CopyMode = IsCopyMode;
    // A unit deleted at or before the clock counts as no selection; its creation time is not looked at.
    state.LiveSelection = SelectedUnit && CurrentPositionTime < SelectedUnit->PositionTimeDeleted;
    state.MovableSelection = dynamic_cast<const Unit::CMovableUnit*>(SelectedUnit.get()) != nullptr;
    state.ForeignSelection =
        SelectedUnit && !IsRefereeMode && !Perception::IsOwnSide(SelectedUnit->Side, PlayerSide);
    state.MoveRunning = Phase == MovementPhase;
    state.FileThreadBusy = fileThreadBusy;
    return state;
}

Column ColumnOf(const MenuState& s)
{
    if (s.Replay)
        return Column::Replay;
    if (s.EditorOpen)
        return Column::EditorOpen;
    if (s.Loaded)
        return s.Referee ? Column::Referee : Column::Player;
    return Column::NoScenario;
}

bool IsEnabled(const QString& item, const MenuState& state)
{
    const Row* row = RowOfItem().value(item);
    if (!row)
        return true;
    if (state.MoveRunning && BlockedWhileMoving.contains(item))
        return false;
    if (state.FileThreadBusy && BlockedWhileFileThreadRuns.contains(item))
        return false;
    return Holds(RuleIn(*row, ColumnOf(state)), state);
}

} // namespace Game::Menus
