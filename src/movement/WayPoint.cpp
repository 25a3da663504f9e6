// The waypoint record, the recording of a unit's state and the waypoint copy.
#include "movement/WayPoint.h"

#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Failure.h"

namespace Game::WayPoint {

CWayPoint::CWayPoint() : CWayPoint(Status::CurrentPositionTime) {}

CWayPoint::CWayPoint(std::optional<Shell::GameTime> time) : PositionTime(std::move(time)) {}

void CreateWaypoint(Unit::CMovableUnit& unit)
{
    Shell::Guarded("Game.WayPoint.CreateWaypoint", [&] {
        const Shell::GameTime clock = Status::CurrentPositionTime;
        if (!unit.PastWaypoints.empty()) {
            auto& last = unit.PastWaypoints.back();
            Shell::Check(last != nullptr, "missing past waypoint");
            if (last->PositionTime == clock) {
                last->Number = unit.Number;
                return;
            }
        }
        auto point = std::make_shared<CWayPoint>();
        point->Location = unit.Location;
        // Without a route the caller's kept values describe the leg that was sailed.
        const bool noRoute = unit.FutureWaypoints.empty();
        point->Speed = noRoute ? unit.OldSpeed : unit.Speed;
        point->Course = noRoute ? unit.OldCourse : unit.Course;
        if (auto vertical = unit.Vertical()) {
            point->AltitudeDepth = *vertical->Value;
            point->AssignedAltitudeDepth = *vertical->Assigned;
            point->Ascent = *vertical->RateUp;
            point->Descent = *vertical->RateDown;
        }
        point->PositionTime = clock;
        point->Number = unit.Number;
        point->IsTurnTime = true;
        unit.PastWaypoints.push_back(std::move(point));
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
