// The reset table, the whole-game reset and the clearing before a side file.
#include "scenario/GameReset.h"

#include "formations/Formation.h"
#include "maps/Map.h"
#include "maps/NewMap.h"
#include "model/Game.h"
#include "model/Multiplayer.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitNumbers.h"
#include "movement/MoveStart.h"
#include "movement/TurnInterval.h"
#include "shell/Changes.h"
#include "shell/GameFolders.h"
#include "shell/RepeatingFailures.h"
#include "view/DisplaySettings.h"
#include "view/Grid.h"

namespace Game {
namespace {

constexpr const char* BothClear = "";
// The clearing before a side file keeps what belongs to the player rather than to the scenario.
constexpr const char* PlayerKeeps = "the player stays the same when a newer side file replaces the scenario";

} // namespace

const std::vector<ResetRow>& ResetTable()
{
    static const std::vector<ResetRow> table{
        {"the identity and track-number counters", true, true, &Unit::ResetNumbers, BothClear},
        {"the state of play, the clocks and the canvas modes", true, true, &Status::Reset, BothClear},
        {"the selected unit", true, true, [] { Status::SelectedUnit.reset(); }, BothClear},
        // The selected waypoint and the copied unit would name units of the scenario that is gone.
        {"the selected waypoint", true, true, [] { Status::SelectedWaypoint.reset(); }, BothClear},
        {"the copied unit", true, true, [] { CopiedUnit.reset(); }, BothClear},
        {"the formations and the formation editor's choice", true, true, &Formations::ClearFormations, BothClear},
        {"the turn list", true, true, [] { TurnArray.clear(); }, BothClear},
        {"the unit list", true, true, [] { UnitArray.clear(); }, BothClear},
        {"where the units began the last move", true, true, &Movement::ForgetMoveStart, BothClear},
        {"the turn interval as the selector's fields hold it", true, true, &Turn::ForgetIntervalEntry, BothClear},
        // A failure of the scenario that is gone is logged afresh when the next one meets it.
        {"the failures that repeat on each paint and each second of a move", true, true,
         [] {
             Shell::PaintFailures().Forget();
             Shell::TickFailures().Forget();
         },
         BothClear},
        // A side file names its own map.
        {"both map models", true, true, &ResetMaps, BothClear},
        {"the scenario's map file name", true, true, [] {
             File::MapFileName.clear();
             File::MissingMapType = 0;
         }, BothClear},
        {"the display settings: view, switches, sizes, side shown", true, false, &Display::Reset, PlayerKeeps},
        {"the grid tables", true, false, &Display::SetGridLines, PlayerKeeps},
        // A side file brings its own; its player settings name them again.
        {"the units under control", true, true, [] { Multiplayer::UnitsUnderControl.clear(); }, BothClear},
        {"the player's routes as last sent", true, true, [] { Multiplayer::RoutesSent.clear(); }, BothClear},
        // After the status reset the side is "Referee", so the player is named "Referee".
        {"the player's name", true, false, [] { Multiplayer::PlayerName = Status::PlayerSide; }, PlayerKeeps},

        {"the colours", false, false, nullptr, "the program's settings, from config.json and the palette files"},
        {"the control options and the window bounds", false, false, nullptr,
         "the program's settings, from config.json"},
        {"the unit type lists", false, false, nullptr, "the program's vocabulary, filled once when the window opens"},
        {"the symbol set", false, false, nullptr, "the player's display choice, kept from one scenario to the next"},
        {"the turn interval", false, false, nullptr, "every new scenario and every document set it"},
        {"the move speed chosen", false, false, nullptr, "the movement panel's choice, kept from one move to the next"},
        {"the convoy records", false, false, nullptr, "the convoy dialog's own list: nothing reads it back"},
        {"the open-window flags of the waypoint and formation editors, the import, the new-scenario dialog and the "
         "orders export",
         false, false, nullptr,
         "the windows that own them clear them when they close; a reset closes the formation editor"},
        {"the replay's turn index", false, false, nullptr, "every document read sets it"},
        {"the type of game and the integer-file flag", false, false, nullptr,
         "every document read sets them; the type of game is written back as it was read"},
        {"the ruler's measurements", false, false, nullptr, "the user's marks on the canvas, not the scenario's"},
        {"the canvas size the view centres on", false, false, nullptr, "the canvas keeps it as it is laid out"},
        {"the log and the program's pictures", false, false, nullptr, "kept for the whole run"},
        {"the game folder and the map folder", false, false, nullptr,
         "kept for the whole run, so the next dialog opens where the last scenario was"},
    };
    return table;
}

void ResetMaps()
{
    Map::Reset();
    NewMap::Reset();
}

void ClearScenario()
{
    for (const ResetRow& row : ResetTable())
        if (row.SideFileClearing)
            row.Clear();
    Shell::Changes::Get().ScenarioReset();
}

void Reset()
{
    for (const ResetRow& row : ResetTable())
        if (row.WholeReset)
            row.Clear();
    Shell::Changes::Get().ScenarioReset();
}

} // namespace Game
