// Putting the scenario into the state it had at a moment of play, from what the units and formations recorded:
// each movable unit onto its track (the past waypoints), each formation's members onto their stations around the
// centre. The turn replay calls it whenever its clock jumps to the start of a turn; playing on from there is the
// move's own one-second step with the replay flag set (movement/MoveStep.h).
#pragma once

namespace Game::Replay {

// Every formation and movable unit into its recorded state at the movement clock, in three passes: the formations
// (their members flagged meanwhile), the units the formations did not place, the flags cleared. A unit is matched
// when created at or before the clock and deleted at or after it, or shown sunk. A failure ends the passes with
// "Exception at WindowTurnReplay.MatchUnitsToWaypoints"; what was matched before stays matched, and the flags are
// cleared all the same.
void MatchUnitsToWaypoints();

// The same when playback arrives at a turn's start, so that second shows what play showed once the plotting was
// done and the move begun, as a jump to that start does: each unit's last record there, the formations made or
// left there with their members in place. Failures are logged once while they repeat.
void MatchTurnStart();

// The movable units that come into being at the movement clock, or stand still while their track holds a point
// at it (a unit stopped at a waypoint and sent off again in a later turn), or were deleted the second before it
// (shown sunk, stopped for good from then on), put onto their track: a replayed second that brings the clock there
// would otherwise show them, until a step, where the live game did not have them.
// Failures are logged once while they repeat.
void MatchNewcomers();

} // namespace Game::Replay
