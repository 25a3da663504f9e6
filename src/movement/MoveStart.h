// Starting the move of a turn and taking it back. The start records where every unit stood, with which course
// and speed and after which past waypoint, so that cancelling the move under way or undoing the finished one
// gives each unit back exactly that, and only the waypoints of this move go back onto its route.
#pragma once

namespace Game::Unit {
class CMovableUnit;
}

namespace Game::Movement {

// From the plotting phase: the movement phase, the end of the move, the formations prepared, a start waypoint
// and a move vector for every unit that will step by itself, and the move timer started (single for an
// instant move, repeating for a smooth one). Failures are logged.
void StartMove();

// Stops the move under way or paused and puts the clock, the phase and the units back at the turn's start.
void CancelMove();
// The same for a finished move, from the post-movement phase.
void UndoMove();

// Brings one unit back to where it stood at the start of the turn (Game::Status::CurrentTurnTime): from what the
// start of the move recorded when it still fits the unit's track, else from the times of its track. Failures pass
// to the caller. The formations bring their units back through it too, so every unit comes back by one rule.
void TakeBackUnit(Unit::CMovableUnit& unit);

// Forgets where the units began the last move (the resets: its units are gone).
void ForgetMoveStart();

} // namespace Game::Movement
