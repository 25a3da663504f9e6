// Arrival times along a route: each leg runs at the speed of the waypoint that ends it, from the unit's own
// position at the movement clock, every leg's span cut down to the whole second on its own.
#pragma once

#include "movement/WayPoint.h"

#include <optional>
#include <vector>

namespace Game::WayPoint {

// Gives every waypoint of the unit's route the bearing of the leg ending at it and its arrival time (none when
// a speed of 0 on the way makes it unreachable), and the unit the course and speed of its first leg. A
// failure is logged and leaves the waypoints not yet reached with their old values.
void RecalcWaypoints(Unit::CMovableUnit& unit);

// Times the route again as RecalcWaypoints does, from the unit's position at the movement clock, its legs'
// bearings with it, but leaves the unit's own course and speed to the route's next step. Failures pass to the
// caller.
void RetimeRoute(Unit::CMovableUnit& unit);

// A unit put down at a new place (relocated on the map, its position typed) would sail its later legs at their old
// times and jump onto a waypoint: the route is timed again from there as RetimeRoute times it, and the unit heads
// for its first waypoint at the speed it has. Failures pass to the caller.
void RetimeRouteFromNewPlace(Unit::CMovableUnit& unit);

// The bearings and times of a unit's route and the unit's own course and speed, noted before the route is timed
// again: a route that already led from where the unit is comes out the same, and then keeps what it held, to the
// last digit. Throws CheckFailed for a route with a missing waypoint.
class RouteTiming {
public:
    explicit RouteTiming(const Unit::CMovableUnit& unit);
    // Whether the route's times differ from those noted, or its bearings as the files write them.
    bool Changed(const Unit::CMovableUnit& unit) const;
    // Puts back the noted bearings and the unit's course and speed.
    void Restore(Unit::CMovableUnit& unit) const;

private:
    struct Leg {
        double course;
        std::optional<Shell::GameTime> time;
    };
    std::vector<Leg> legs_;
    double course_;
    double speed_;
};

// A route planned at another place or time (orders written some turns ago, a file edited by hand) would have its
// unit sail an old bearing and jump onto a waypoint: it is timed again (RetimeRoute), whatever its times. One that
// already leads from where the unit is at the movement clock keeps every stored value. True when it changed.
// Failures pass to the caller.
bool RetimeRouteFromUnit(Unit::CMovableUnit& unit);

// Arrival at the waypoint leaving the unit's position at the movement clock; none at a speed of 0 or below (a
// file may hold one: no arrival may fall before its leg starts) or on a failure (logged).
std::optional<Shell::GameTime> CalcArriveTime(const Unit::CMovableUnit& unit, const CWayPoint& waypoint);
// Arrival at the waypoint leaving the previous one at its own arrival time; none when either speed is 0 or
// below, the previous waypoint has no time, or on a failure (logged).
std::optional<Shell::GameTime> CalcArriveTime(const CWayPoint& previous, const CWayPoint& waypoint);

// The point at a distance (nautical miles) and bearing (degrees clockwise from north) from another.
QPointF CalcLocationOfWaypoint(QPointF from, double distance, double bearing);

} // namespace Game::WayPoint
