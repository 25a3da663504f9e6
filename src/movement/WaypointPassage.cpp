// Waypoint passage during movement: live, the unit follows its planned route and is asked about it at the
// end; in a replay it follows its recorded track and then resumes the state it had when the replay opened.
// A failure here would come back every second, so it is logged once until a second goes through without it.
#include "model/Status.h"
#include "model/Unit.h"
#include "movement/Movement.h"
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"

#include <algorithm>

namespace Game::Unit {
namespace {

// The leg's course and speed, and a motion vector made from them: a replay takes them so from the track, as only
// the track may decide how a replayed unit moves, never a vector play left with other values (nor none, in a unit
// just loaded: no file holds one).
void TakeRecordedCourseAndSpeed(CMovableUnit& unit, const WayPoint::CWayPoint& point)
{
    unit.Speed = point.Speed;
    unit.Course = point.Course;
    if (unit.MoveVectorSpeed != point.Speed || unit.MoveVectorCourse != point.Course)
        unit.CalcMoveVector();
}

// Live, the leg's values are taken every second: the motion vector is recomputed only when they really change.
void TakeCourseAndSpeed(CMovableUnit& unit, const WayPoint::CWayPoint& point)
{
    if (unit.Speed == point.Speed && unit.Course == point.Course)
        return;
    unit.Speed = point.Speed;
    unit.Course = point.Course;
    unit.CalcMoveVector();
}

// The assigned value and the two rates of the leg that leads to the waypoint.
void TakeVerticalLeg(const std::optional<VerticalFields>& vertical, const WayPoint::CWayPoint& point)
{
    if (vertical) {
        *vertical->Assigned = point.AssignedAltitudeDepth;
        *vertical->RateUp = point.Ascent;
        *vertical->RateDown = point.Descent;
    }
}

void TakeVerticalLeg(CMovableUnit& unit, const WayPoint::CWayPoint& point)
{
    TakeVerticalLeg(unit.Vertical(), point);
}

// Puts the unit exactly into the state recorded at the waypoint.
void TakeWhole(CMovableUnit& unit, const WayPoint::CWayPoint& point)
{
    TakeRecordedCourseAndSpeed(unit, point);
    unit.Number = point.Number;
    unit.Location = point.Location;
    if (const auto vertical = unit.Vertical())
        *vertical->Value = point.AltitudeDepth;
    TakeVerticalLeg(unit, point);
}

// A leg stood still, in the state of the record at rest it starts from: only the referee changes a unit at rest,
// and his changes are recorded where he made them, so the point the leg leads to may hold what the unit became
// only then. A leg that leads to a point of no speed from elsewhere is stood where that point is. Where the step
// goes on with a stand it held the second before, the altitude or depth stays as that second left it: a formation
// steps its units at rest too, and its step climbs or dives them.
void HoldStand(CMovableUnit& unit, const WayPoint::CWayPoint& from, bool goesOn = false)
{
    if (unit.Speed != 0 || unit.Course != from.Course) {
        unit.Speed = 0;
        unit.Course = from.Course;
        unit.CalcMoveVector();
    }
    unit.Number = from.Number;
    unit.Location = from.Location;
    if (const auto vertical = unit.Vertical(); vertical && !goesOn)
        *vertical->Value = from.AltitudeDepth;
    TakeVerticalLeg(unit, from);
}

// A deleted unit's live place, Number and altitude or depth, which nothing changes after its deletion.
void TakeWreck(CMovableUnit& unit, const WayPoint::CWayPoint& archive)
{
    unit.Location = archive.Location;
    unit.Number = archive.Number;
    if (const auto vertical = unit.Vertical())
        *vertical->Value = archive.AltitudeDepth;
}

// The record after a stand is a set-off its step recorded from the second after the clock: its formation steps the
// unit at rest, and in this second its route set it under way, to the record's place.
bool SetsOffInTheSecond(const WayPoint::CWayPoint& stand, const WayPoint::CWayPoint& next, const Shell::GameTime& clock)
{
    return next.IsTurnTime && next.Speed > 0 && next.Location != stand.Location &&
           next.PositionTime == clock.AddSeconds(Status::OneSecond);
}

const Shell::GameTime& TimeOf(const WayPoint::WayPointPtr& point)
{
    Shell::Check(point != nullptr, "missing waypoint");
    Shell::Check(point->PositionTime.has_value(), "waypoint without a time");
    return *point->PositionTime;
}

// Where the walk over the track starts: the first point not before the clock. The times of a track never
// decrease, so it is found by halving rather than by a walk from the oldest point, and a replayed second costs
// the same however long the history. A track with a point that has no time is walked from its oldest point, so
// the walk fails where the damage is, after the points before it had their effect.
std::size_t FirstNotBefore(const std::vector<WayPoint::WayPointPtr>& track, const Shell::GameTime& clock)
{
    try {
        const auto before = [&](const WayPoint::WayPointPtr& point) { return TimeOf(point) < clock; };
        const auto first = std::partition_point(track.begin(), track.end(), before);
        return std::size_t(first - track.begin());
    } catch (const Shell::CheckFailed&) {
        return 0;
    }
}

} // namespace

void CMovableUnit::CheckFutureWaypoints()
{
    FollowFutureWaypoints(Vertical());
}

void CMovableUnit::FollowFutureWaypoints(const std::optional<VerticalFields>& vertical)
{
    Shell::TickFailures().Guard("Game.Unit.CMovableUnit.CheckFutureWaypoints", [&] {
        if (FutureWaypoints.empty())
            return;
        // Most seconds no waypoint is due: the advance is left out until one is (or one is missing).
        const WayPoint::CWayPoint* next = FutureWaypoints.front().get();
        if (!next || Movement::IsDue(*next, Status::CurrentPositionTime)) {
            Movement::AdvanceWaypoint(*this);
            if (FutureWaypoints.empty()) {
                Movement::NoFutureWaypoints(*this);
                return;
            }
            next = FutureWaypoints.front().get();
            Shell::Check(next != nullptr, "missing future waypoint");
        }
        // Every second, not only on arrival: the leg's values win over changes made by other means.
        TakeCourseAndSpeed(*this, *next);
        TakeVerticalLeg(vertical, *next);
    });
}

void CMovableUnit::CheckPastWaypoints()
{
    FollowPastWaypoints(false);
}

bool CMovableUnit::FollowPastWaypoints(bool stepping)
{
    bool standsOn = false;
    Shell::TickFailures().Guard("Game.Unit.CMovableUnit.CheckPastWaypoints", [&] {
        const Shell::GameTime clock = Status::CurrentPositionTime;
        // The step of a unit that stood the second before: only its formation runs that, in play as here.
        const bool stood = stepping && !(Speed > 0);
        const auto standFrom = [&](const WayPoint::CWayPoint& record) {
            standsOn = stood;
            HoldStand(*this, record, stood && record.PositionTime < clock);
        };
        for (std::size_t i = FirstNotBefore(PastWaypoints, clock); i < PastWaypoints.size(); ++i) {
            const WayPoint::WayPointPtr& point = PastWaypoints[i];
            const auto& time = TimeOf(point);
            if (time < clock)
                continue;
            if (time == clock) {
                TakeWhole(*this, *point);
                continue;
            }
            // A leg that starts at a record of the unit at rest, or leads to a point of no speed, was stood still:
            // so a unit the replay comes to from elsewhere (a jump to a turn it stood through) stands as it stood.
            const WayPoint::CWayPoint* from = i > 0 ? PastWaypoints[i - 1].get() : nullptr;
            if (from && WayPoint::IsRestRecord(*from)) {
                standFrom(*from);
                // Its step sails it off there; the second itself, as a match shows it, still showed the stand.
                if (stepping && SetsOffInTheSecond(*from, *point, clock)) {
                    TakeVerticalLeg(*this, *point);
                    TakeRecordedCourseAndSpeed(*this, *point);
                }
                return;
            }
            if (!(point->Speed > 0)) {
                HoldStand(*this, *point);
                return;
            }
            TakeVerticalLeg(*this, *point);
            TakeRecordedCourseAndSpeed(*this, *point);
            return;
        }
        // Past a track that ends at a record of the unit at rest: it stood on so, until a formation took it as a
        // member (which sets it down and records nothing of its motion), so the live state is not yet its own.
        // A deleted unit's last record is no stand: from its deletion on it shows its live state, stopped for good.
        if (clock < PositionTimeDeleted && !PastWaypoints.empty() && PastWaypoints.back() &&
            WayPoint::IsRestRecord(*PastWaypoints.back())) {
            standFrom(*PastWaypoints.back());
            return;
        }
        // Past the recorded track: back to the live state of when the replay opened. The rates stay. A unit
        // deleted before the clock has its live state all through: stopped for good where it went down, with what
        // the plotting that deleted it changed, which its track's last point may not hold.
        TakeRecordedCourseAndSpeed(*this, Archive);
        if (const auto vertical = Vertical())
            *vertical->Assigned = Archive.AssignedAltitudeDepth;
        if (PositionTimeDeleted < clock)
            TakeWreck(*this, Archive);
    });
    return standsOn;
}

} // namespace Game::Unit

namespace Game::Movement {

void TakeLegAhead(Unit::CMovableUnit& unit)
{
    Shell::Check(!unit.FutureWaypoints.empty() && unit.FutureWaypoints.front(), "missing future waypoint");
    const WayPoint::CWayPoint& next = *unit.FutureWaypoints.front();
    Unit::TakeCourseAndSpeed(unit, next);
    Unit::TakeVerticalLeg(unit, next);
}

} // namespace Game::Movement
