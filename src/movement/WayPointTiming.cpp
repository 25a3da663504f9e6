#include "movement/WayPointTiming.h"

#include "model/RangeBearing.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Failure.h"

#include <cmath>

namespace Game::WayPoint {
namespace {

// A leg of `distance` nautical miles at `speed` knots, as whole days, hours, minutes and seconds each cut down,
// so an arrival falls on the whole second at or before the exact one.
std::int64_t LegSeconds(double distance, double speed)
{
    double hours = distance / speed;
    Shell::Check(std::isfinite(hours) && hours >= 0 && hours < 1.0e12, "leg time out of range");
    std::int64_t days = 0;
    if (hours > 24) {
        days = static_cast<std::int64_t>(std::floor(hours / 24));
        hours -= static_cast<double>(days) * 24;
    }
    const auto wholeHours = static_cast<std::int64_t>(std::floor(hours));
    const double minutes = (hours - static_cast<double>(wholeHours)) * 60;
    const auto wholeMinutes = static_cast<std::int64_t>(std::floor(minutes));
    const auto seconds = static_cast<std::int64_t>(std::floor((minutes - static_cast<double>(wholeMinutes)) * 60));
    return ((days * 24 + wholeHours) * 60 + wholeMinutes) * 60 + seconds;
}

double Distance(QPointF from, QPointF to)
{
    return std::hypot(to.x() - from.x(), to.y() - from.y());
}

} // namespace

std::optional<Shell::GameTime> CalcArriveTime(const Unit::CMovableUnit& unit, const CWayPoint& waypoint)
{
    return Shell::Guarded("Game.WayPoint.CalcArriveTime", [&]() -> std::optional<Shell::GameTime> {
        if (waypoint.Speed == 0)
            return std::nullopt;
        return Status::CurrentPositionTime.AddSeconds(
            LegSeconds(Distance(unit.Location, waypoint.Location), waypoint.Speed));
    });
}

std::optional<Shell::GameTime> CalcArriveTime(const CWayPoint& previous, const CWayPoint& waypoint)
{
    return Shell::Guarded("Game.WayPoint.CalcArriveTime", [&]() -> std::optional<Shell::GameTime> {
        if (previous.Speed == 0 || !previous.PositionTime || waypoint.Speed == 0)
            return std::nullopt;
        return previous.PositionTime->AddSeconds(
            LegSeconds(Distance(previous.Location, waypoint.Location), waypoint.Speed));
    });
}

void RecalcWaypoints(Unit::CMovableUnit& unit)
{
    Shell::Guarded("Game.WayPoint.RecalcWaypoints", [&] {
        const auto& route = unit.FutureWaypoints;
        for (std::size_t k = 0; k < route.size(); ++k) {
            CWayPoint& waypoint = *(Shell::Check(route[k] != nullptr, "missing waypoint"), route[k]);
            if (k == 0) {
                waypoint.Course = CalcBearing(unit.Location, waypoint.Location);
                unit.Course = waypoint.Course;
                unit.Speed = waypoint.Speed;
                waypoint.PositionTime = CalcArriveTime(unit, waypoint);
            } else {
                const CWayPoint& previous = *(Shell::Check(route[k - 1] != nullptr, "missing waypoint"), route[k - 1]);
                waypoint.Course = CalcBearing(previous.Location, waypoint.Location);
                waypoint.PositionTime = CalcArriveTime(previous, waypoint);
            }
        }
    });
}

} // namespace Game::WayPoint
