// One second of game time in a move: the formations move, then every movable unit that steps by itself, then
// the movement clock advances, then every passive bearing follows its units. The move timer, the turn replay, the
// tests and the benchmarks all run a second through this one function.
#pragma once

namespace Game::Movement {

// Who keeps the in-formation flags that make the unit pass leave a formation's members to it. A live move sets
// them when it is prepared and clears them when it ends; a replayed second has no preparation, so each formation
// flags its members once it has moved them and the second clears every flag as it ends, also after a failure.
enum class FormationFlags { KeptByTheMove, SetEachSecond };

// The one-second step. Failures of one formation, unit or bearing are logged once while they repeat, and the
// step goes on with the next; each call ends one pass of Shell::TickFailures().
void StepOneSecond(FormationFlags flags = FormationFlags::KeptByTheMove);

// Every passive bearing of every unit follows its units, whether the observer exists at the clock or not.
void FollowBearings();

} // namespace Game::Movement
