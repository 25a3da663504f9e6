/*
 * Moves the scenario between its plotting and post-movement phases, keeping the turn clock, the
 * interval in force and the end of TurnArray in step; each direction accepts only the phase the
 * other leaves.
 */
#include "movement/TurnCycle.h"

#include "model/Edits.h"
#include "model/Game.h"
#include "model/Status.h"
#include "movement/TurnSaves.h"
#include "shell/Changes.h"

namespace Game::Turn {
namespace {

void ClearSelection()
{
    Status::SelectedUnit.reset();
    Status::SelectedWaypoint.reset();
    emit Shell::Changes::Get().SelectionChanged();
}

} // namespace

bool NextTurn()
{
    if (Status::Phase != Status::PostMovementPhase)
        return false;
    ClearSelection();
    Status::Phase = Status::PlottingPhase;
    const DateInterval interval = Status::CurrentTurnInterval.Clamped();
    // A turn begun at 12:00:00 with an interval of 30 minutes is followed by one at 12:30:00.
    Status::CurrentTurnTime = Status::CurrentTurnTime.AddSeconds(interval.TotalSeconds());
    TurnArray.push_back(CTurn{Status::CurrentTurnTime, interval});
    // The save holds the new turn in its plotting phase and is named after its start.
    Movement::SaveTurnAutomatically();
    MarkEdited();
    return true;
}

bool UndoTurn()
{
    if (Status::Phase != Status::PlottingPhase || TurnArray.size() < 2)
        return false;
    ClearSelection();
    TurnArray.pop_back();
    Status::Phase = Status::PostMovementPhase;
    // The guard asked for two turns or more, so one is left to read after the removal.
    Status::CurrentTurnTime = TurnArray.back().TurnTime;
    Status::CurrentTurnInterval = TurnArray.back().TurnInterval;
    MarkEdited();
    return true;
}

} // namespace Game::Turn
