#include "movement/FormationLeavers.h"

#include "formations/Formation.h"
#include "formations/FormationRoster.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "movement/WayPoint.h"
#include "movement/WayPointTiming.h"
#include "shell/Failure.h"

#include <algorithm>

namespace Game::WayPoint {
namespace {

// The first point of the track at or after the time; the track's end where none is.
std::vector<WayPointPtr>::iterator FirstAtOrAfter(std::vector<WayPointPtr>& track, const Shell::GameTime& time)
{
    return std::find_if(track.begin(), track.end(), [&](const WayPointPtr& point) {
        Shell::Check(point && point->PositionTime, "past waypoint without a time");
        return !(*point->PositionTime < time);
    });
}

// Whether the unit is a member of any formation at some time from `from` up to `until` (none: ever after).
bool IsMemberFrom(const Unit::CUnit& unit, const Shell::GameTime& from, const std::optional<Shell::GameTime>& until)
{
    for (const Formations::FormationPtr& formation : Formations::FormationArray)
        for (const Formations::MemberPtr& member : Formations::Records::Present(formation)->Members) {
            if (Formations::Records::Present(member)->Unit.lock().get() != &unit)
                continue;
            const Shell::GameTime& added = Formations::Records::Stamp(member->PositionTimeAdded);
            const Shell::GameTime& removed = Formations::Records::Stamp(member->PositionTimeRemoved);
            if (from < removed && (!until || added < *until))
                return true;
        }
    return false;
}

// The course of the formation's centre where it stood in the second before the time; none where it did not.
std::optional<double> StoodCourse(const Formations::cFormation& formation, const Shell::GameTime& time)
{
    const Shell::GameTime before = time.AddSeconds(-1);
    const auto roster = Formations::RosterAt(formation, before);
    const auto centre = roster->Centre ? roster->Centre->Unit.lock() : nullptr;
    Unit::CMovableUnit* movable = Unit::AsMovable(centre.get());
    if (!movable)
        return std::nullopt;
    auto& track = movable->PastWaypoints;
    const auto after = FirstAtOrAfter(track, time);
    if (after == track.begin() || !IsRestRecord(**std::prev(after)))
        return std::nullopt;
    return (*std::prev(after))->Course;
}

// The unit's state at the time, sailed on from a record of its state before as that record set it off: none where
// the record is no record of its state (a route's waypoint, after which it took the next leg) or the unit climbed
// or dived on from it, which no record tells where it ended.
WayPointPtr SailedOnTo(Unit::CMovableUnit& unit, const CWayPoint& from, const Shell::GameTime& time)
{
    if (!from.IsTurnTime)
        return nullptr;
    if (unit.Vertical() && from.AssignedAltitudeDepth != from.AltitudeDepth && (from.Ascent > 0 || from.Descent > 0))
        return nullptr;
    auto sailed = std::make_shared<CWayPoint>(from);
    const double hours = double(time.Seconds() - from.PositionTime->Seconds()) / 3600;
    sailed->Location = CalcLocationOfWaypoint(from.Location, from.Speed * hours, from.Course);
    sailed->PositionTime = time;
    return sailed;
}

void RecordStand(const Formations::cFormation& formation, const Formations::cFormationMember& member)
{
    // A removal after the clock is the open end a file gives a membership in force.
    if (!member.PositionTimeRemoved || Status::CurrentPositionTime < *member.PositionTimeRemoved)
        return;
    const Shell::GameTime left = *member.PositionTimeRemoved;
    const auto unit = member.Unit.lock();
    Unit::CMovableUnit* movable = Unit::AsMovable(unit.get());
    if (!movable || !(left < movable->PositionTimeDeleted))
        return;
    auto& track = movable->PastWaypoints;
    const auto next = FirstAtOrAfter(track, left);
    if (next != track.end() && *(*next)->PositionTime == left)
        return;
    const WayPointPtr before = next == track.begin() ? nullptr : *std::prev(next);
    if (before && IsRestRecord(*before))
        return;
    // With no point since, it stands where it is now, at rest: the releases recorded every unit that set off.
    if (next == track.end() && movable->Speed > 0)
        return;
    const std::optional<Shell::GameTime> until =
        next == track.end() ? std::nullopt : std::optional<Shell::GameTime>((*next)->PositionTime);
    if (IsMemberFrom(*unit, left, until))
        return;
    const std::optional<double> course = StoodCourse(formation, left);
    if (!course)
        return;
    // A record from before it joined: it sailed that leg until it joined, which a replay must not take for a
    // stand at the place it left from.
    WayPointPtr sailed;
    if (before && member.PositionTimeAdded && *before->PositionTime < *member.PositionTimeAdded) {
        sailed = SailedOnTo(*movable, *before, *member.PositionTimeAdded);
        if (!sailed)
            return;
    }
    WayPointPtr stand = next == track.end() ? StateRecord(*movable, 0, *course) : std::make_shared<CWayPoint>(**next);
    stand->Name.clear();
    stand->Course = *course;
    stand->Speed = 0;
    stand->PositionTime = left;
    stand->IsTurnTime = true;
    const auto at = track.insert(next, std::move(stand));
    if (sailed)
        track.insert(at, std::move(sailed));
}

} // namespace

void RecordStandsOfLeavers()
{
    for (std::size_t i = 0; i < Formations::FormationArray.size(); ++i) {
        const Formations::FormationPtr formation = Formations::FormationArray[i];
        if (!formation)
            continue;
        for (std::size_t m = 0; m < formation->Members.size(); ++m) {
            const Formations::MemberPtr member = formation->Members[m];
            if (member)
                Shell::Guarded("Game.WayPoint.RecordStandsOfLeavers", [&] { RecordStand(*formation, *member); });
        }
    }
}

} // namespace Game::WayPoint
