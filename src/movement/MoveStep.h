// One second of game time in a move: the formations move, then every movable unit that steps by itself, then
// the movement clock advances, then every passive bearing follows its units. The move timer, the tests and the
// benchmarks all run a move through this one function.
#pragma once

namespace Game::Movement {

// The one-second step. Failures of one formation, unit or bearing are logged once while they repeat, and the
// step goes on with the next; each call ends one pass of Shell::TickFailures().
void StepOneSecond();

} // namespace Game::Movement
