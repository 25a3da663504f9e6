// Ending the current turn and taking back the last one. "Next" follows the post-movement phase: the turn clock
// advances by the interval, a new turn of that interval is appended and the plotting phase begins, with the
// automatic save when the option is on. "Undo" in the plotting phase, with two turns or more, removes the last
// turn and returns to the post-movement phase of the one before, whose start and interval are in force again;
// the units stay where they are.
#pragma once

namespace Game::Turn {

// Each does nothing and gives false outside its phase (and the undo with fewer than two turns); the selection is
// cleared first. Both are scenario edits, announced. Failures pass to the caller.
bool NextTurn();
bool UndoTurn();

} // namespace Game::Turn
