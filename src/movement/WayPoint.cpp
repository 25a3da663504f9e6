// The waypoint record, the recording of a unit's state and the waypoint copy.
#include "movement/WayPoint.h"

#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Failure.h"

namespace Game::WayPoint {

CWayPoint::CWayPoint() : CWayPoint(Status::CurrentPositionTime) {}

CWayPoint::CWayPoint(std::optional<Shell::GameTime> time) : PositionTime(std::move(time)) {}

WayPointPtr StateRecord(Unit::CMovableUnit& unit, double speed, double course)
{
    auto point = std::make_shared<CWayPoint>();
    point->Location = unit.Location;
    point->Speed = speed;
    point->Course = course;
    if (auto vertical = unit.Vertical()) {
        point->AltitudeDepth = *vertical->Value;
        point->AssignedAltitudeDepth = *vertical->Assigned;
        point->Ascent = *vertical->RateUp;
        point->Descent = *vertical->RateDown;
    }
    point->PositionTime = Status::CurrentPositionTime;
    point->Number = unit.Number;
    point->IsTurnTime = true;
    return point;
}

void CreateWaypoint(Unit::CMovableUnit& unit)
{
    Shell::Guarded("Game.WayPoint.CreateWaypoint", [&] {
        if (!unit.PastWaypoints.empty()) {
            auto& last = unit.PastWaypoints.back();
            Shell::Check(last != nullptr, "missing past waypoint");
            if (last->PositionTime == Status::CurrentPositionTime) {
                last->Number = unit.Number;
                return;
            }
        }
        // Without a route the caller's kept values describe the leg that was sailed.
        const bool noRoute = unit.FutureWaypoints.empty();
        unit.PastWaypoints.push_back(
            StateRecord(unit, noRoute ? unit.OldSpeed : unit.Speed, noRoute ? unit.OldCourse : unit.Course));
    });
}

void CreateWaypoint(const std::shared_ptr<Unit::CMovableUnit>& unit)
{
    if (!unit) {
        Shell::LogException(QStringLiteral("Game.WayPoint.CreateWaypoint"));
        return;
    }
    CreateWaypoint(*unit);
}

WayPointPtr CopyWayPoint(const WayPointPtr& source)
{
    if (!source) {
        Shell::LogException(QStringLiteral("Game.WayPoint.CopyWayPoint"));
        return nullptr;
    }
    return std::make_shared<CWayPoint>(*source);
}

} // namespace Game::WayPoint
