/*
 * Each answer is worked out afresh from the status flags and the phase, and nothing is kept here,
 * so a caller has to ask again after a change. Whether a panel can be used and what its buttons
 * offer are separate questions: the functions that fill in buttons do not test usability
 * themselves.
 */
#include "movement/ControlPanels.h"

#include "formations/Formation.h"
#include "model/Game.h"
#include "model/Status.h"
#include "movement/MoveTimer.h"
#include "movement/TurnInterval.h"

namespace Game::Controls {

bool ControlPanelsUsable()
{
    using namespace Status;
    return IsScenarioLoaded && IsRefereeMode && !IsReplayMode && !IsUnitWindowOpen && !IsWaypointWindowOpen &&
           !IsExportOrdersOpen && !Formations::IsFormationWindowOpen;
}

bool MovementPanelUsable()
{
    using namespace Status;
    if (ControlPanelsUsable())
        return true;
    // Reached only when the common test failed. With the unit editor open, a running move still
    // passes; in the plotting phase the panel is refused.
    const bool heldByUnitEditorAlone = IsUnitWindowOpen && !IsWaypointWindowOpen && !Formations::IsFormationWindowOpen;
    return heldByUnitEditorAlone && Phase == MovementPhase && IsScenarioLoaded && IsRefereeMode && !IsReplayMode;
}

bool CanStartMove()
{
    return Status::Phase == Status::PlottingPhase && Turn::IsIntervalEntryUsable() &&
           Status::CurrentTurnInterval.Clamped().TotalSeconds() > 0;
}

std::optional<MovementControls> MovementPanel()
{
    MovementControls c;
    // Set before the phase is looked at, so every phase that returns controls carries the current
    // speed row and pause state.
    c.SpeedRow = Movement::LastSpeedRow;
    c.Paused = Movement::IsPaused;
    switch (Status::Phase) {
    case Status::PlottingPhase:
        c.DoEnabled = CanStartMove();
        c.SpeedEnabled = true;
        return c;
    case Status::MovementPhase:
        c.DoEnabled = c.DoCancels = true;
        c.PauseEnabled = true;
        c.SpeedEnabled = !Status::IsUnitWindowOpen;
        return c;
    case Status::PostMovementPhase:
        c.UndoEnabled = true;
        return c;
    default: return std::nullopt;
    }
}

std::optional<TurnControls> TurnPanel()
{
    switch (Status::Phase) {
    // Undo needs two entries in the turn list: with one, both buttons are off.
    case Status::PlottingPhase: return TurnControls{false, TurnArray.size() >= 2};
    case Status::MovementPhase: return TurnControls{false, false};
    case Status::PostMovementPhase: return TurnControls{true, false};
    default: return std::nullopt;
    }
}

std::optional<bool> IntervalSelector()
{
    switch (Status::Phase) {
    case Status::PlottingPhase: return true;
    case Status::MovementPhase:
    case Status::PostMovementPhase: return false;
    default: return std::nullopt;
    }
}

} // namespace Game::Controls
