#include "movement/TrackRecords.h"

#include "formations/Formation.h"
#include "formations/StationKeeping.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "movement/WayPoint.h"
#include "shell/Failure.h"

#include <cmath>

namespace Game::WayPoint {
namespace {

// Exact: a record is made from the unit's own values, so a state nothing changed compares equal.
bool SameState(const CWayPoint& a, const CWayPoint& b)
{
    return a.Location == b.Location && a.Course == b.Course && a.Speed == b.Speed &&
           a.AltitudeDepth == b.AltitudeDepth && a.AssignedAltitudeDepth == b.AssignedAltitudeDepth &&
           a.Ascent == b.Ascent && a.Descent == b.Descent && a.Number == b.Number;
}

const WayPointPtr& LastPoint(const Unit::CMovableUnit& unit)
{
    const WayPointPtr& last = unit.PastWaypoints.back();
    Shell::Check(last != nullptr, "missing past waypoint");
    return last;
}

// The unit stood where the point is from its time until the clock: its state at the clock, at rest.
WayPointPtr Stand(const CWayPoint& point)
{
    auto stand = std::make_shared<CWayPoint>(point);
    stand->Name.clear();
    stand->Speed = 0;
    stand->PositionTime = Status::CurrentPositionTime;
    stand->IsTurnTime = true;
    return stand;
}

// Within what a file holds of a member's place on its station (the station's distance to 1e-3 nm): a game loaded
// sets its members down a little off, which is no move of theirs.
bool IsOnPlace(const QPointF& place, const QPointF& station)
{
    constexpr double Near = 1e-3;
    return std::abs(place.x() - station.x()) <= Near && std::abs(place.y() - station.y()) <= Near;
}

void AddStartRecord(Unit::CMovableUnit& unit, WayPointPtr record)
{
    auto& track = unit.PastWaypoints;
    WayPointPtr stand;
    if (track.empty()) {
        // It stood where it is since it came into being.
        if (unit.PositionTimeCreated < Status::CurrentPositionTime && !(record->Speed == 0))
            stand = Stand(*record);
    } else if (const WayPointPtr& last = LastPoint(unit); last->PositionTime == Status::CurrentPositionTime) {
        // A waypoint of the route reached then takes the unit's Number; the record follows it, as it follows the
        // end of the move before, only where the unit's state is another.
        if (!last->IsTurnTime)
            last->Number = unit.Number;
        if (SameState(*last, *record))
            return;
    } else if (IsRestRecord(*last) && SameState(*last, *record)) {
        return; // a replay holds a stand until the next point: standing on as it stood needs no other record
    }
    if (stand)
        track.push_back(std::move(stand));
    track.push_back(std::move(record));
}

} // namespace

void CreateWaypoint(Unit::CMovableUnit& unit)
{
    Shell::Guarded("Game.WayPoint.CreateWaypoint", [&] {
        auto& track = unit.PastWaypoints;
        if (!track.empty() && LastPoint(unit)->PositionTime == Status::CurrentPositionTime) {
            track.back()->Number = unit.Number;
            return;
        }
        const bool noRoute = unit.FutureWaypoints.empty();
        WayPointPtr record =
            StateRecord(unit, noRoute ? unit.OldSpeed : unit.Speed, noRoute ? unit.OldCourse : unit.Course);
        track.push_back(std::move(record));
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

void RecordMoveStart(Unit::CMovableUnit& unit)
{
    Shell::Guarded("Game.WayPoint.CreateWaypoint",
                   [&] { AddStartRecord(unit, StateRecord(unit, unit.Speed, unit.Course)); });
}

void RecordChangeAtStart(Unit::CMovableUnit& unit)
{
    Shell::Guarded("Game.WayPoint.CreateWaypoint", [&] {
        WayPointPtr record = StateRecord(unit, unit.Speed, unit.Course);
        // A unit's first move records it even at rest: what the referee changes of it later, its track must hold
        // what it was before.
        if (unit.PastWaypoints.empty())
            unit.PastWaypoints.push_back(std::move(record));
        else if (!SameState(*LastPoint(unit), *record))
            AddStartRecord(unit, std::move(record));
    });
}

void RecordOwnValues(Unit::CMovableUnit& unit, const std::optional<QPointF>& station, double course, double speed)
{
    Shell::Guarded("Game.WayPoint.CreateWaypoint", [&] {
        WayPointPtr record = StateRecord(unit, unit.Speed, unit.Course);
        if (!unit.PastWaypoints.empty()) {
            const CWayPoint& last = *LastPoint(unit);
            const bool lastAtClock = last.PositionTime == Status::CurrentPositionTime;
            const QPointF shown = lastAtClock ? last.Location : station.value_or(unit.Location);
            const bool sameMotion = lastAtClock ? last.Course == unit.Course && last.Speed == unit.Speed
                                                : course == unit.Course && speed == unit.Speed;
            if (last.Number == record->Number && last.AltitudeDepth == record->AltitudeDepth &&
                IsOnPlace(unit.Location, shown) && sameMotion)
                return;
        }
        unit.PastWaypoints.push_back(std::move(record));
    });
}

void RecordSetOff(Unit::CMovableUnit& unit)
{
    Shell::Guarded("Game.WayPoint.CreateWaypoint",
                   [&] { unit.PastWaypoints.push_back(StateRecord(unit, unit.Speed, unit.Course)); });
}

void RecordMoveEnds()
{
    const auto setDown = Shell::Guarded("Game.WayPoint.RecordMoveEnd", [] {
        return Formations::Stations::SetDownUnits(Status::CurrentTurnTime);
    });
    for (std::size_t i = 0; i < UnitArray.size(); ++i) {
        Unit::CMovableUnit* unit = Unit::AsMovable(UnitArray[i].get());
        // A member its formation's end left to sail on by itself is no longer flagged.
        if (!unit || !IsUnitActive(*unit) || unit->PastWaypoints.empty() ||
            (setDown.contains(unit) && unit->FormationMovement))
            continue;
        Shell::Guarded("Game.WayPoint.RecordMoveEnd", [&] {
            const WayPointPtr& lastPoint = LastPoint(*unit);
            const auto& last = lastPoint->PositionTime;
            if (!last || *last < Status::CurrentTurnTime || *last >= Status::CurrentPositionTime)
                return;
            WayPointPtr record = StateRecord(*unit, unit->Speed, unit->Course);
            if (!SameState(*lastPoint, *record))
                unit->PastWaypoints.push_back(std::move(record));
        });
    }
}

} // namespace Game::WayPoint
