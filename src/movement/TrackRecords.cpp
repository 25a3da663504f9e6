#include "movement/TrackRecords.h"

#include "formations/Formation.h"
#include "formations/StationKeeping.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "movement/WayPoint.h"
#include "shell/Failure.h"

namespace Game::WayPoint {
namespace {

// Exact: a record is made from the unit's own values, so a state nothing changed compares equal.
bool SameState(const CWayPoint& a, const CWayPoint& b)
{
    return a.Location == b.Location && a.Course == b.Course && a.Speed == b.Speed &&
           a.AltitudeDepth == b.AltitudeDepth && a.AssignedAltitudeDepth == b.AssignedAltitudeDepth &&
           a.Ascent == b.Ascent && a.Descent == b.Descent && a.Number == b.Number;
}

// What a replay takes from a point for the seconds before it.
bool SameLeg(const CWayPoint& a, const CWayPoint& b)
{
    return a.Course == b.Course && a.Speed == b.Speed && a.AssignedAltitudeDepth == b.AssignedAltitudeDepth &&
           a.Ascent == b.Ascent && a.Descent == b.Descent;
}

const WayPointPtr& LastPoint(const Unit::CMovableUnit& unit)
{
    const WayPointPtr& last = unit.PastWaypoints.back();
    Shell::Check(last != nullptr, "missing past waypoint");
    return last;
}

// The unit stood at its last point from then until the clock: that point's state at the clock, at rest.
WayPointPtr Stand(const CWayPoint& last)
{
    auto stand = std::make_shared<CWayPoint>(last);
    stand->Name.clear();
    stand->Speed = 0;
    stand->PositionTime = Status::CurrentPositionTime;
    stand->IsTurnTime = true;
    return stand;
}

void AddStartRecord(Unit::CMovableUnit& unit, WayPointPtr record)
{
    auto& track = unit.PastWaypoints;
    const Shell::GameTime clock = Status::CurrentPositionTime;
    WayPointPtr stand;
    if (track.empty()) {
        // It stood where it is since it came into being.
        if (unit.PositionTimeCreated < clock)
            stand = Stand(*record);
    } else if (const WayPointPtr& last = LastPoint(unit); last->PositionTime == clock) {
        if (!last->IsTurnTime)
            last->Number = unit.Number;
        if (!last->IsTurnTime || SameState(*last, *record))
            return;
    } else if (last->PositionTime && *last->PositionTime < clock &&
               !Formations::WasMemberBetween(unit, *last->PositionTime, clock)) {
        stand = Stand(*last);
    }
    if (stand && !SameLeg(*stand, *record))
        track.push_back(std::move(stand));
    track.push_back(std::move(record));
}

} // namespace

void RecordMoveStart(Unit::CMovableUnit& unit)
{
    Shell::Guarded("Game.WayPoint.CreateWaypoint",
                   [&] { AddStartRecord(unit, StateRecord(unit, unit.Speed, unit.Course)); });
}

void RecordChangeAtStart(Unit::CMovableUnit& unit)
{
    Shell::Guarded("Game.WayPoint.CreateWaypoint", [&] {
        if (unit.PastWaypoints.empty())
            return;
        WayPointPtr record = StateRecord(unit, unit.Speed, unit.Course);
        if (!SameState(*LastPoint(unit), *record))
            AddStartRecord(unit, std::move(record));
    });
}

void RecordMoveEnd(Unit::CMovableUnit& unit)
{
    Shell::Guarded("Game.WayPoint.RecordMoveEnd", [&] {
        if (unit.PastWaypoints.empty())
            return;
        const WayPointPtr& lastPoint = LastPoint(unit);
        const auto& last = lastPoint->PositionTime;
        if (!last || *last < Status::CurrentTurnTime || *last >= Status::CurrentPositionTime ||
            Formations::Stations::IsSetDown(unit, Status::CurrentTurnTime))
            return;
        WayPointPtr record = StateRecord(unit, unit.Speed, unit.Course);
        if (!SameState(*lastPoint, *record))
            unit.PastWaypoints.push_back(std::move(record));
    });
}

} // namespace Game::WayPoint
