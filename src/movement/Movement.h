// Passing a movable unit's next planned waypoint and the question at its final one. The one-second step calls
// them while checking the route, and the end of a move for the waypoint that falls on its last second.
#pragma once

#include "movement/WayPoint.h"
#include "shell/GameTime.h"

namespace Game::Unit {
class CMovableUnit;
}

namespace Game::Movement {

// Whether the waypoint's time has come: at or before the clock. A waypoint without a time is never due. Inline:
// the one-second step asks it of every unit's next waypoint every second.
inline bool IsDue(const WayPoint::CWayPoint& point, const Shell::GameTime& clock)
{
    return point.PositionTime && *point.PositionTime <= clock;
}

// When the first future waypoint's time has come, the unit is put onto it and it moves to the end of the track,
// holding the unit's altitude or depth and Number of that moment; when the track already ends at that time it is
// only dropped from the route, unless its time has gone by: then it is reached at the clock. A waypoint without a
// time is never due. A next waypoint timed before the end of the unit's track has its route timed again from the
// unit's position first (WayPoint::RetimeRoute), and so has the next leg after the advance. Expects a route that
// is not empty; failures pass to the caller.
void AdvanceWaypoint(Unit::CMovableUnit& unit);

// A next waypoint timed before the end of the unit's track (before the clock for a unit without one) was never
// met: orders written some turns ago, a file edited by hand. Nor was one timed after the track's end but before
// the clock, nor one due now where the track ends in a stand: the unit did not step toward it, as one stopped on
// its route stands until a formation steps it. Counted as reached, it would make the unit jump and its track run
// back in time; instead the route is timed again from where the unit is now, so the unit sails there at its
// speed. A waypoint timed at the track's end of a unit under way, as one closing a leg of no length is, is
// reached.
void RetimeWhenBehindTrack(Unit::CMovableUnit& unit);

// The unit takes the course, speed and (aircraft, subsurface units) assigned altitude or depth and rates of the
// leg to its first future waypoint, and its move vector with them. Expects a route that is not empty; failures
// pass to the caller.
void TakeLegAhead(Unit::CMovableUnit& unit);

// Asks what to do with a unit that has reached its final waypoint: go on, delete it or stop it.
// Failures are logged.
void NoFutureWaypoints(Unit::CMovableUnit& unit);

} // namespace Game::Movement
