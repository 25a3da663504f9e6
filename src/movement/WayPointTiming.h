// Waypoint timing: the course of every leg of a unit's route and the arrival time at every waypoint, counted
// from where the unit stands at the movement clock.
#pragma once

#include "movement/WayPoint.h"

namespace Game::WayPoint {

// Gives every future waypoint the course of the leg ending at it and its arrival time, and the unit the course
// and speed of its first leg; an empty route changes nothing. Failures are logged.
void RecalcWaypoints(Unit::CMovableUnit& unit);

// The arrival at the waypoint leaving the unit's position at the movement clock; none at speed 0.
std::optional<Shell::GameTime> CalcArriveTime(const Unit::CMovableUnit& unit, const CWayPoint& waypoint);
// The arrival at the waypoint leaving the previous one at its own arrival; none when either speed is 0 or the
// previous waypoint has no time.
std::optional<Shell::GameTime> CalcArriveTime(const CWayPoint& previous, const CWayPoint& waypoint);

} // namespace Game::WayPoint
