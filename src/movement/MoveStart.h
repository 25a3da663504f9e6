// Starting the move of a turn and taking it back. The start records where every unit stood, with which course,
// speed, altitude or depth and range, after which past waypoint and with which route, and what a deletion would
// end, so that cancelling the move under way or undoing the finished one gives each unit back exactly that: only
// the waypoints of this move go back onto its route, and a unit the move deleted comes back whole.
#pragma once

namespace Game::Unit {
class CUnit;
class CMovableUnit;
} // namespace Game::Unit

namespace Game::Movement {

// From the plotting phase: the movement phase, the end of the move, the formations prepared, a start waypoint
// and a move vector for every unit that will step by itself, and the move timer started (single for an
// instant move, repeating for a smooth one). Failures are logged.
void StartMove();

// The do-move button: in the plotting phase, with an interval to run, it offers the set-up file before the first
// move of an unsaved scenario and starts the move; with a move under way it cancels it. Failures are logged.
void DoMove();

// Stops the move under way or paused and puts the clock, the phase and the units back at the turn's start.
void CancelMove();
// The same for a finished move, from the post-movement phase; the units made at the move's end leave the
// scenario with every reference to them.
void UndoMove();

// Brings one unit back to where it stood at the start of the turn (Game::Status::CurrentTurnTime): from what the
// start of the move recorded when it still fits the unit's track, else from the times of its track. Failures pass
// to the caller. The formations bring their units back through it too, so every unit comes back by one rule.
void TakeBackUnit(Unit::CMovableUnit& unit);

// Brings a unit back to what the start of the move recorded of it (place; for a movable unit course, speed,
// altitude or depth with its leg's values, and range), its track untouched: the station formations bring their
// members back so, on their stations or off them. False when the start recorded nothing of it for this turn.
bool TakeBackPlace(Unit::CUnit& unit);

// Forgets where the units began the last move (the resets: its units are gone; a take-back: it is spent).
void ForgetMoveStart();

} // namespace Game::Movement
