// The waypoint record, a unit's state as a record and the waypoint copy.
#include "movement/WayPoint.h"

#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Failure.h"

namespace Game::WayPoint {

CWayPoint::CWayPoint() : CWayPoint(Status::CurrentPositionTime) {}

CWayPoint::CWayPoint(std::optional<Shell::GameTime> time) : PositionTime(std::move(time)) {}

bool IsRestRecord(const CWayPoint& point)
{
    // Written as "not above 0" so that a speed that is no number counts as rest too.
    return point.IsTurnTime && !(point.Speed > 0);
}

WayPointPtr StateRecord(Unit::CMovableUnit& unit, double speed, double course)
{
    auto point = std::make_shared<CWayPoint>();
    point->Location = unit.Location;
    point->Speed = speed;
    point->Course = course;
    // A unit without vertical settings keeps the record's zeros for altitude, assigned altitude
    // and both rates.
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

void RecordFromNextSecond(Unit::CMovableUnit& unit, double speed)
{
    // The record joins the track as the last step, so a failure before that leaves the track as it
    // was.
    Shell::Guarded("Game.WayPoint.CreateWaypoint", [&unit, speed] {
        WayPointPtr record = StateRecord(unit, speed, unit.Course);
        // With the clock at 12:00:00 the record is timed 12:00:01, and whatever the track already
        // holds for 12:00:00 is untouched.
        record->PositionTime = Status::CurrentPositionTime.AddSeconds(Status::OneSecond);
        unit.PastWaypoints.push_back(std::move(record));
    });
}

WayPointPtr CopyWayPoint(const WayPointPtr& source)
{
    if (!source) {
        Shell::LogException(QStringLiteral("Game.WayPoint.CopyWayPoint"));
        return nullptr;
    }
    // Every field is held by value, so changing the copy's time or place leaves the source's
    // alone.
    return std::make_shared<CWayPoint>(*source);
}

} // namespace Game::WayPoint
