#include "movement/ReplayMatch.h"

#include "formations/Formation.h"
#include "formations/FormationRoster.h"
#include "formations/StationKeeping.h"
#include "model/Game.h"
#include "model/RangeBearing.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"

#include <algorithm>
#include <cmath>

namespace Game::Replay {
namespace {

using Formations::FormationTypes;

// Clears every formation's flags when the match ends, also when it fails.
class FlagsCleared {
public:
    FlagsCleared() = default;
    ~FlagsCleared()
    {
        for (std::size_t i = 0; i < Formations::FormationArray.size(); ++i)
            Formations::SetUnitFormationFlag(Formations::FormationArray[i], false);
    }
    FlagsCleared(const FlagsCleared&) = delete;
    FlagsCleared& operator=(const FlagsCleared&) = delete;
};

Unit::CMovableUnit& MovableMember(const std::shared_ptr<Unit::CUnit>& unit)
{
    Unit::CMovableUnit* movable = Unit::AsMovable(unit.get());
    Shell::Check(movable != nullptr, "formation member that is not a movable unit");
    return *movable;
}

using Track = std::vector<WayPoint::WayPointPtr>;

// The track's first point at or after the clock, and its first after it, found by halving (the times never
// decrease); a point without a time counts as before.
Track::const_iterator FirstFrom(const Track& track, const Shell::GameTime& clock)
{
    return std::partition_point(track.begin(), track.end(), [&](const WayPoint::WayPointPtr& point) {
        return point && point->PositionTime && *point->PositionTime < clock;
    });
}

Track::const_iterator FirstAfter(const Track& track, const Shell::GameTime& clock)
{
    return std::partition_point(track.begin(), track.end(), [&](const WayPoint::WayPointPtr& point) {
        return point && point->PositionTime && *point->PositionTime <= clock;
    });
}

// The newest point of the track at or before the clock; nullptr when there is none. The times never decrease, so
// it is found by halving: a jump to an early turn costs the same however long the history after it. A track with
// a point that has no time is walked from its newest point, passing over that one.
const WayPoint::CWayPoint* NewestPointAt(const Unit::CMovableUnit& unit, const Shell::GameTime& clock)
{
    const auto& track = unit.PastWaypoints;
    try {
        const auto after = std::partition_point(track.begin(), track.end(), [&](const WayPoint::WayPointPtr& point) {
            Shell::Check(point && point->PositionTime, "past waypoint without a time");
            return *point->PositionTime <= clock;
        });
        return after == track.begin() ? nullptr : std::prev(after)->get();
    } catch (const Shell::CheckFailed&) {
        for (auto it = track.rbegin(); it != track.rend(); ++it)
            if (*it && (*it)->PositionTime && *(*it)->PositionTime <= clock)
                return it->get();
        return nullptr;
    }
}

// The track's points at the clock, oldest first; empty where none is there.
std::pair<const WayPoint::CWayPoint*, const WayPoint::CWayPoint*> PointsAt(const Unit::CMovableUnit& unit,
                                                                           const Shell::GameTime& clock)
{
    const WayPoint::CWayPoint* newest = NewestPointAt(unit, clock);
    if (!newest || *newest->PositionTime != clock)
        return {nullptr, nullptr};
    const auto& track = unit.PastWaypoints;
    const auto first = FirstFrom(track, clock);
    return {first != track.end() && *first ? first->get() : newest, newest};
}

// The start of the turn before the clock's; nullopt for the first turn.
std::optional<Shell::GameTime> TurnBefore(const Shell::GameTime& clock)
{
    std::optional<Shell::GameTime> before;
    for (const Turn::CTurn& turn : TurnArray)
        if (turn.TurnTime < clock && (!before || *before < turn.TurnTime))
            before = turn.TurnTime;
    return before;
}

// Whether the track's first point at the clock may be the record of how the move before ended: only a unit that
// sailed in that move has one (the track holds a point under way from that move's start on before it).
bool MayEndMoveBefore(const Unit::CMovableUnit& unit, const Shell::GameTime& clock)
{
    const auto& track = unit.PastWaypoints;
    const auto at = FirstFrom(track, clock);
    if (at == track.begin() || !*std::prev(at) || !(*std::prev(at))->PositionTime)
        return false;
    const WayPoint::CWayPoint& before = **std::prev(at);
    const auto turnBefore = TurnBefore(clock);
    return before.Speed > 0 && (!turnBefore || *before.PositionTime >= *turnBefore);
}

// A member set down on its station around the matched centre; a movable one takes the formation's course and
// speed, which the centre's gave it, as the step of play gives them (its move vector follows when it next moves),
// and its Number and altitude or depth from its own track, which holds them as the member had them when it joined
// or since: the formation neither changes them nor records them. `memberBefore`: it was one before the clock.
void Place(Unit::CUnit& member, const Formations::cFormationPosition& station, const Unit::CUnit& centre,
           const Formations::cFormation& formation, const Shell::GameTime& clock, bool memberBefore)
{
    const bool relativeToCourse = formation.FormationType == FormationTypes::RelativeToCourse;
    const Unit::CMovableUnit* centreMovable = Unit::AsMovable(&centre);
    Unit::CMovableUnit* movable = Unit::AsMovable(&member);
    Shell::Check(centreMovable || (!relativeToCourse && !movable), "formation centre that is not a movable unit");
    const double bearing = relativeToCourse ? formation.Course + station.Bearing : station.Bearing;
    const double a = DegreesToRadians(bearing);
    member.Location = QPointF(centre.Location.x() + std::sin(a) * station.Distance,
                              centre.Location.y() + std::cos(a) * station.Distance);
    if (!movable)
        return;
    movable->Course = formation.Course;
    movable->Speed = double(formation.Speed);
    if (const WayPoint::CWayPoint* point = NewestPointAt(*movable, clock)) {
        // A point at the clock is the move's start: the first step had not yet set the member down there. It holds
        // what the plotting left of its course and speed too, unless it is the end of the move before of a unit
        // that sailed free in it and joined at the clock: a record that follows that one holds them then.
        if (point->PositionTime == clock) {
            member.Location = point->Location;
            const auto points = PointsAt(*movable, clock);
            if (memberBefore || points.first != points.second || !MayEndMoveBefore(*movable, clock)) {
                movable->Course = point->Course;
                movable->Speed = point->Speed;
            }
        }
        movable->Number = point->Number;
        if (const auto vertical = movable->Vertical())
            *vertical->Value = point->AltitudeDepth;
    }
}

// The point that holds the course and speed the unit ended the move before the clock with. Its first point at the
// clock records that end, except where the move made no record: a unit that stood, or sailed on as a record from
// before that move's start set it off, has its points at the clock only from the plotting, and that older record
// holds its motion. One with no point at the clock that stands on a record at rest stood so to the end.
const WayPoint::CWayPoint* MoveEndMotion(const Unit::CMovableUnit& unit, const Shell::GameTime& clock)
{
    const WayPoint::CWayPoint* first = PointsAt(unit, clock).first;
    if (!first) {
        const WayPoint::CWayPoint* newest = NewestPointAt(unit, clock);
        return newest && WayPoint::IsRestRecord(*newest) ? newest : nullptr;
    }
    if (!first->IsTurnTime)
        return first;
    // The track's first point at the clock is found by halving, as PointsAt found it; the one before it is older.
    const auto& track = unit.PastWaypoints;
    const auto at = FirstFrom(track, clock);
    if (at == track.begin() || at == track.end() || at->get() != first || !*std::prev(at))
        return first;
    const WayPoint::CWayPoint* before = std::prev(at)->get();
    if (!before->IsTurnTime || !before->PositionTime)
        return first;
    const auto turnBefore = TurnBefore(clock);
    const bool stood = !(before->Speed > 0);
    if (stood || (turnBefore && *before->PositionTime < *turnBefore))
        return before;
    return first;
}

// The track's next point after the clock is the stand the step of the clock stopped the unit in: a record at rest
// from the second after.
bool IsStoppedInTheSecond(const Unit::CMovableUnit& unit, const Shell::GameTime& clock)
{
    const auto& track = unit.PastWaypoints;
    const auto next = FirstAfter(track, clock);
    return next != track.end() && *next && WayPoint::IsRestRecord(**next) &&
           (*next)->PositionTime == clock.AddSeconds(Status::OneSecond);
}

// The unit onto its track at a turn's start. Where its last point there is a waypoint the move before ended at, it
// shows the course and speed of the leg to it, as play did once the move began: it takes up the next leg only in
// the first second, so its move vector is that leg's. Where it is a record of its state, that is what the move
// began with, and so it shows where the unit sails on: a formation's centre or a column's lead, which the move's
// end puts on no waypoint due then, still heads along the leg to it. A unit that stands from there shows its stand
// as the leg after the record gives it: a release before recorded no start of a unit the plotting stopped, so its
// record there may be the end of the move before. A unit deleted there shows what its deletion left. Where the
// first second stopped it (a formation's centre at its last waypoint, due then), the leg to the stand recorded
// after that stands it already: it shows its point there whole. A member deleted within the first second's step
// shows its point there too.
void MatchUnit(Unit::CMovableUnit& unit, const Shell::GameTime& clock)
{
    unit.CheckPastWaypoints();
    const WayPoint::CWayPoint* last = PointsAt(unit, clock).second;
    if (!last)
        return;
    const bool stoppedThen = IsStoppedInTheSecond(unit, clock);
    // One its formation still holds at the second of its deletion went down in that second's step, at a question:
    // the second showed it as the move began, not the stop its deletion left, which its live state holds.
    const bool goesDownInTheStep = unit.PositionTimeDeleted == clock && unit.FormationMovement;
    if (!last->IsTurnTime || stoppedThen || goesDownInTheStep ||
        (unit.Speed > 0 && clock < unit.PositionTimeDeleted)) {
        unit.Course = last->Course;
        unit.Speed = last->Speed;
    }
    if (stoppedThen) {
        unit.Number = last->Number;
        unit.Location = last->Location;
        if (const auto vertical = unit.Vertical())
            *vertical->Value = last->AltitudeDepth;
    }
}

// The centre the formation ended the move before the clock with: the plotting may have set another member as the
// centre since, whose own track holds nothing of the formation's motion then. The centre at the clock where the
// second before had none that moves.
const Unit::CMovableUnit& CentreBefore(const Formations::cFormation& formation, const Shell::GameTime& clock,
                                       const Unit::CMovableUnit& centre)
{
    const auto roster = Formations::RosterAt(formation, clock.AddSeconds(-Status::OneSecond));
    const auto unit = roster->Centre ? roster->Centre->Unit.lock() : nullptr;
    const Unit::CMovableUnit* before = Unit::AsMovable(unit.get());
    return before ? *before : centre;
}

void MatchFormation(const Formations::FormationPtr& formation, const Shell::GameTime& clock)
{
    Formations::SetUnitFormationFlag(formation, true);
    const auto roster = Formations::RosterAt(*Formations::Records::Present(formation), clock);
    const FormationTypes type = formation->FormationType;
    if (type == FormationTypes::Column) {
        for (const auto& entry : roster->Entries)
            if (entry.Station)
                MatchUnit(MovableMember(entry.Member->Unit.lock()), clock);
        return;
    }
    if (type != FormationTypes::RelativeToCompass && type != FormationTypes::RelativeToCourse)
        return;
    // The centre first, so the others are set down around where it stood at the clock.
    for (const auto& entry : roster->Entries)
        if (entry.Station && entry.Station->IsCenterPosition)
            MatchUnit(MovableMember(entry.Member->Unit.lock()), clock);
    const std::shared_ptr<Unit::CUnit> centre = roster->Centre ? roster->Centre->Unit.lock() : nullptr;
    if (const Unit::CMovableUnit* movableCentre = Unit::AsMovable(centre.get())) {
        Formations::Stations::TakeCentreMotion(*formation, *movableCentre);
        // Play sets the members down only as the move steps: once it began they stand on the stations of the
        // course and speed the centre ended the move before with, whatever the plotting changed of the centre
        // since, or which member it set as the centre. A formation founded in that plotting too: the editor set
        // its members down on the stations of the course the centre had then, which the formation keeps, and
        // steering the centre moves none. One read from a file that does not hold it takes the centre's first
        // point there.
        const bool founded = formation->PositionTimeCreated && *formation->PositionTimeCreated == clock;
        const WayPoint::CWayPoint* before =
            founded ? PointsAt(*movableCentre, clock).first
                    : MoveEndMotion(CentreBefore(*formation, clock, *movableCentre), clock);
        if (founded && formation->MotionCreated)
            Formations::Stations::TakeMotion(*formation, formation->MotionCreated->Course,
                                             double(formation->MotionCreated->Speed));
        else if (before)
            Formations::Stations::TakeMotion(*formation, before->Course, before->Speed);
    }
    for (const auto& entry : roster->Entries) {
        if (!entry.Station || entry.Station->IsCenterPosition)
            continue;
        const std::shared_ptr<Unit::CUnit> member = entry.Member->Unit.lock();
        Shell::Check(member != nullptr, "formation member without a unit");
        Shell::Check(centre != nullptr, "formation without a centre unit");
        const auto& added = entry.Member->PositionTimeAdded;
        Place(*member, *entry.Station, *centre, *formation, clock, !added || *added < clock);
    }
}

// Wider than the existence test: a unit deleted exactly at the clock, or earlier but shown sunk, is matched too.
bool IsMatched(const Unit::CMovableUnit& unit, const Shell::GameTime& clock)
{
    return unit.PositionTimeCreated <= clock && (unit.PositionTimeDeleted >= clock || unit.ShowSunk) &&
           !unit.FormationMovement;
}

// The passes of the match; failures pass to the caller.
void MatchAll()
{
    const Shell::GameTime clock = Status::CurrentPositionTime;
    for (std::size_t i = 0; i < Formations::FormationArray.size(); ++i)
        MatchFormation(Formations::FormationArray[i], clock);
    for (std::size_t i = 0; i < UnitArray.size(); ++i) {
        Unit::CMovableUnit* unit = Unit::AsMovable(UnitArray[i].get());
        if (unit && IsMatched(*unit, clock))
            MatchUnit(*unit, clock);
    }
}

} // namespace

void MatchUnitsToWaypoints()
{
    const FlagsCleared cleared;
    Shell::Guarded("WindowTurnReplay.MatchUnitsToWaypoints", [] { MatchAll(); });
}

void MatchTurnStart()
{
    const FlagsCleared cleared;
    Shell::TickFailures().Guard("WindowTurnReplay.MatchUnitsToWaypoints", [] { MatchAll(); });
}

namespace {

bool HasPointAt(const Unit::CMovableUnit& unit, const Shell::GameTime& clock)
{
    const WayPoint::CWayPoint* newest = NewestPointAt(unit, clock);
    return newest && *newest->PositionTime == clock;
}

} // namespace

void MatchNewcomers()
{
    Shell::TickFailures().Guard("WindowTurnReplay.MatchNewcomers", [] {
        const Shell::GameTime clock = Status::CurrentPositionTime;
        const Shell::GameTime secondBefore = clock.AddSeconds(-Status::OneSecond);
        for (std::size_t i = 0; i < UnitArray.size(); ++i) {
            Unit::CMovableUnit* unit = Unit::AsMovable(UnitArray[i].get());
            if (!unit || unit->FormationMovement)
                continue;
            // A unit standing still is not stepped, so nothing else would set it off where its track does; nor
            // would anything stop one deleted the second before, which no step moves again.
            const bool setsOff = !(unit->Speed > 0) && IsUnitActive(*unit) && HasPointAt(*unit, clock);
            const bool sank = unit->PositionTimeDeleted == secondBefore;
            if (unit->PositionTimeCreated == clock || setsOff || sank)
                unit->CheckPastWaypoints();
        }
    });
}

} // namespace Game::Replay
