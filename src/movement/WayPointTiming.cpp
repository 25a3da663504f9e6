// Leg spans and the recomputation of a route's courses and times.
#include "movement/WayPointTiming.h"

#include "model/RangeBearing.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "movement/WayPointJson.h"
#include "shell/Failure.h"

#include <cmath>

namespace Game::WayPoint {
namespace {

// Far beyond any scenario (some 100,000 years), but small enough that the seconds fit any clock value.
constexpr double LongestLegHours = 1e9;
// The last second whose date the files hold in four digits, 9999-12-31 23:59:59: a later arrival, written, could
// not be read back.
constexpr Shell::GameTime LastArrival = Shell::GameTime::FromSeconds(253402300799);

// Days, hours, minutes and seconds of the leg, each cut down; a leg of exactly 24 hours stays 24 hours.
std::int64_t LegSeconds(QPointF from, QPointF to, double speed)
{
    double h = CalcRange(from.x(), from.y(), to.x(), to.y()) / speed;
    Shell::Check(std::isfinite(h) && std::fabs(h) < LongestLegHours, "leg cannot be timed");
    std::int64_t days = 0;
    if (h > 24) {
        days = static_cast<std::int64_t>(std::floor(h / 24));
        h -= static_cast<double>(days) * 24;
    }
    const double hours = std::floor(h);
    const double m = (h - hours) * 60;
    const double minutes = std::floor(m);
    const double seconds = std::floor((m - minutes) * 60);
    return days * 86400 + static_cast<std::int64_t>(hours) * 3600 + static_cast<std::int64_t>(minutes) * 60 +
           static_cast<std::int64_t>(seconds);
}

std::optional<Shell::GameTime> Arrival(QPointF from, Shell::GameTime leaving, const CWayPoint& waypoint)
{
    return Shell::Guarded("Game.WayPoint.CalcArriveTime", [&]() -> std::optional<Shell::GameTime> {
        const Shell::GameTime arrival = leaving.AddSeconds(LegSeconds(from, waypoint.Location, waypoint.Speed));
        Shell::Check(arrival <= LastArrival, "arrival beyond the dates the files hold");
        return arrival;
    });
}

// Only a speed above 0 gets anywhere; a speed that is no number does not either.
bool Moves(double speed)
{
    return speed > 0;
}

} // namespace

std::optional<Shell::GameTime> CalcArriveTime(const Unit::CMovableUnit& unit, const CWayPoint& waypoint)
{
    if (!Moves(waypoint.Speed))
        return std::nullopt;
    return Arrival(unit.Location, Status::CurrentPositionTime, waypoint);
}

std::optional<Shell::GameTime> CalcArriveTime(const CWayPoint& previous, const CWayPoint& waypoint)
{
    if (!Moves(previous.Speed) || !previous.PositionTime || !Moves(waypoint.Speed))
        return std::nullopt;
    return Arrival(previous.Location, *previous.PositionTime, waypoint);
}

QPointF CalcLocationOfWaypoint(QPointF from, double distance, double bearing)
{
    const double theta = DegreesToRadians(bearing);
    return from + QPointF(distance * std::sin(theta), distance * std::cos(theta));
}

namespace {

// What the unit takes of its first leg when its route is timed.
enum class FirstLeg { Nothing, Course, CourseAndSpeed };

// Bearings and arrival times along the route from the unit's position at the movement clock, one pass (the
// previous point is the one before in the loop). Failures pass to the caller.
void TimeRoute(Unit::CMovableUnit& unit, FirstLeg takes)
{
    auto& route = unit.FutureWaypoints;
    for (std::size_t k = 0; k < route.size(); ++k) {
        CWayPoint* point = route[k].get();
        Shell::Check(point != nullptr, "missing future waypoint");
        if (k == 0) {
            point->Course = CalcBearing(unit.Location, point->Location);
            if (takes != FirstLeg::Nothing)
                unit.Course = point->Course;
            if (takes == FirstLeg::CourseAndSpeed)
                unit.Speed = point->Speed;
            point->PositionTime = CalcArriveTime(unit, *point);
            continue;
        }
        const CWayPoint* previous = route[k - 1].get();
        point->Course = CalcBearing(previous->Location, point->Location);
        point->PositionTime = CalcArriveTime(*previous, *point);
    }
}

} // namespace

void RecalcWaypoints(Unit::CMovableUnit& unit)
{
    Shell::Guarded("Game.WayPoint.RecalcWaypoints", [&] { TimeRoute(unit, FirstLeg::CourseAndSpeed); });
}

void RetimeRoute(Unit::CMovableUnit& unit)
{
    TimeRoute(unit, FirstLeg::Nothing);
}

void RetimeRouteFromNewPlace(Unit::CMovableUnit& unit)
{
    TimeRoute(unit, FirstLeg::Course);
}

RouteTiming::RouteTiming(const Unit::CMovableUnit& unit) : course_(unit.Course), speed_(unit.Speed)
{
    legs_.reserve(unit.FutureWaypoints.size());
    for (const WayPointPtr& point : unit.FutureWaypoints) {
        Shell::Check(point != nullptr, "missing future waypoint");
        legs_.push_back({point->Course, point->PositionTime});
    }
}

bool RouteTiming::Changed(const Unit::CMovableUnit& unit) const
{
    const auto& route = unit.FutureWaypoints;
    if (route.size() != legs_.size())
        return true;
    for (std::size_t k = 0; k < route.size(); ++k)
        if (!WrittenAlike(route[k]->Course, legs_[k].course) || route[k]->PositionTime != legs_[k].time)
            return true;
    return false;
}

void RouteTiming::Restore(Unit::CMovableUnit& unit) const
{
    const auto& route = unit.FutureWaypoints;
    for (std::size_t k = 0; k < route.size() && k < legs_.size(); ++k)
        route[k]->Course = legs_[k].course;
    unit.Course = course_;
    unit.Speed = speed_;
}

bool RetimeRouteFromUnit(Unit::CMovableUnit& unit)
{
    const RouteTiming before(unit);
    RetimeRoute(unit);
    if (before.Changed(unit))
        return true;
    before.Restore(unit);
    return false;
}

} // namespace Game::WayPoint
