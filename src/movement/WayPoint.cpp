// The waypoint record, the recording of a unit's state and the waypoint copy.
#include "movement/WayPoint.h"

#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Failure.h"

namespace Game::WayPoint {

CWayPoint::CWayPoint() : CWayPoint(Status::CurrentPositionTime) {}

CWayPoint::CWayPoint(std::optional<Shell::GameTime> time) : PositionTime(std::move(time)) {}

namespace {

// The unit's present state as a record at the movement clock, with the course and speed given.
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

// A record of the unit's state at the clock, or only the Number brought up to date on the point that already ends
// the track at the clock; at a move's start a record of the move that ended there is followed, not merged.
void AddStateRecord(Unit::CMovableUnit& unit, bool afterMoveEnd)
{
    const Shell::GameTime clock = Status::CurrentPositionTime;
    if (!unit.PastWaypoints.empty()) {
        auto& last = unit.PastWaypoints.back();
        Shell::Check(last != nullptr, "missing past waypoint");
        if (last->PositionTime == clock && !(afterMoveEnd && last->IsTurnTime)) {
            last->Number = unit.Number;
            return;
        }
    }
    // Without a route the caller's kept values describe the leg that was sailed.
    const bool noRoute = unit.FutureWaypoints.empty();
    unit.PastWaypoints.push_back(
        StateRecord(unit, noRoute ? unit.OldSpeed : unit.Speed, noRoute ? unit.OldCourse : unit.Course));
}

} // namespace

void CreateWaypoint(Unit::CMovableUnit& unit)
{
    Shell::Guarded("Game.WayPoint.CreateWaypoint", [&] { AddStateRecord(unit, false); });
}

void RecordMoveStart(Unit::CMovableUnit& unit)
{
    Shell::Guarded("Game.WayPoint.CreateWaypoint", [&] { AddStateRecord(unit, true); });
}

void RecordMoveEnd(Unit::CMovableUnit& unit)
{
    Shell::Guarded("Game.WayPoint.RecordMoveEnd", [&] {
        auto& track = unit.PastWaypoints;
        if (track.empty())
            return;
        Shell::Check(track.back() != nullptr, "missing past waypoint");
        const auto& last = track.back()->PositionTime;
        if (!last || *last < Status::CurrentTurnTime || *last >= Status::CurrentPositionTime)
            return;
        track.push_back(StateRecord(unit, unit.Speed, unit.Course));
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
