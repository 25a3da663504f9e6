// Preparing the formations for a move: their current members are flagged so the single-unit passes leave them to
// their formation; the centre of a station formation, and a column's lead and followers, record where they start
// and get their move vectors; each column follower's route rejoins the lead's track and then takes its route.
#include "formations/FormationMovement.h"

#include "formations/StationKeeping.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "movement/Movement.h"
#include "movement/TrackRecords.h"
#include "movement/WayPointTiming.h"
#include "shell/Failure.h"

#include <algorithm>

namespace Formations {
namespace {

using Game::Unit::CMovableUnit;
using Game::WayPoint::WayPointPtr;

// A unit with a route heads along its leg ahead from the move's start, as its first step would set it on it: its
// formation steps it even at rest. A member made the centre or lead keeps the route it had as a member, timed
// for then, and one stopped on its route stands there; each shows its stand or its formation's motion. The start
// shows, and records, the motion the move sails, with the route timed from here where that step would time it.
void HeadAlongRoute(CMovableUnit& unit)
{
    const auto& route = unit.FutureWaypoints;
    if (route.empty())
        return;
    Game::Movement::RetimeWhenBehindTrack(unit);
    Shell::Check(route.front() != nullptr, "missing future waypoint");
    if (!Game::Movement::IsDue(*route.front(), Game::Status::CurrentPositionTime))
        Game::Movement::TakeLegAhead(unit);
}

// The kept course and speed are what a deletion during the move records of a unit without a route.
void PrepareUnit(CMovableUnit& unit)
{
    HeadAlongRoute(unit);
    unit.OldSpeed = unit.Speed;
    unit.OldCourse = unit.Course;
    Game::WayPoint::RecordMoveStart(unit);
    unit.CalcMoveVector();
}

WayPointPtr Copy(const WayPointPtr& waypoint)
{
    Shell::Check(waypoint != nullptr, "missing waypoint");
    return Game::WayPoint::CopyWayPoint(waypoint);
}

bool SamePlace(const Game::WayPoint::CWayPoint& a, const Game::WayPoint::CWayPoint& b)
{
    return a.Location.x() == b.Location.x() && a.Location.y() == b.Location.y(); // exact, no tolerance
}

// A follower still holding the lead's previous point P keeps its route up to it; any other route is replaced.
// Either way it then heads for the lead's start N. A lead with no point before N (its first move) leaves nothing
// to rejoin: the route is replaced.
void RejoinLeadTrack(CMovableUnit& follower, const WayPointPtr& previous, const WayPointPtr& start)
{
    auto& route = follower.FutureWaypoints;
    auto at = route.end();
    if (previous)
        at = std::find_if(route.begin(), route.end(), [&](const WayPointPtr& waypoint) {
            Shell::Check(waypoint != nullptr, "missing waypoint");
            return SamePlace(*waypoint, *previous);
        });
    if (at == route.end())
        route.clear();
    else
        route.erase(at + 1, route.end());
    // A point of the follower's route now, no record of where a unit stood at a turn's start.
    auto rejoin = Copy(start);
    rejoin->IsTurnTime = false;
    route.push_back(std::move(rejoin));
}

// The lead's point before its start: the record of how its last move ended, which stands just before the start
// at the same time and place, is passed over.
WayPointPtr PointBeforeStart(const std::vector<WayPointPtr>& track)
{
    const WayPointPtr& start = track.back();
    for (std::size_t i = track.size() - 1; i-- > 0;) {
        const WayPointPtr& point = track[i];
        if (!point || !point->IsTurnTime || point->PositionTime != start->PositionTime)
            return point;
    }
    return nullptr;
}

void PrepareFollower(CMovableUnit& follower, const CMovableUnit& lead)
{
    if (!lead.FutureWaypoints.empty()) {
        const auto& track = lead.PastWaypoints;
        const WayPointPtr previous = PointBeforeStart(track);
        RejoinLeadTrack(follower, previous, track.back());
        for (const auto& waypoint : lead.FutureWaypoints)
            follower.FutureWaypoints.push_back(Copy(waypoint));
    }
    Game::WayPoint::RecalcWaypoints(follower);
    PrepareUnit(follower);
}

} // namespace

void PrepareForMovement()
{
    Shell::Guarded("Formations.PrepareForMovement", [] { Movement::DoPrepare(); });
}

namespace Movement {

void DoPrepare()
{
    Shell::Guarded("Formations.Movement.DoPrepare", [] {
        const auto clock = Game::Status::CurrentPositionTime;
        for (const auto& formation : FormationArray) {
            if (!(Records::Stamp(Records::Present(formation)->PositionTimeDeleted) > clock))
                continue;
            SetUnitFormationFlag(formation, true);
            if (formation->FormationType == FormationTypes::Column) {
                PrepareColumnFormation(formation);
                continue;
            }
            // The other members are set down from the centre each second: they get nothing but their flag.
            if (auto centre = std::dynamic_pointer_cast<CMovableUnit>(GetCurrentCenterUnit(formation)))
                PrepareUnit(*centre);
        }
    });
}

void PrepareColumnFormation(const FormationPtr& formation)
{
    Shell::Guarded("Formations.Movement.PrepareColumnFormation", [&] {
        const auto roster = RosterAt(*Records::Present(formation), Game::Status::CurrentPositionTime);
        const auto lead = Stations::MovableCentre(*roster);
        if (!lead)
            return;
        PrepareUnit(*lead);
        Shell::Check(!lead->PastWaypoints.empty() && lead->PastWaypoints.back(), "lead without a start waypoint");
        for (const auto& entry : roster->Entries) {
            const auto follower = std::dynamic_pointer_cast<CMovableUnit>(entry.Member->Unit.lock());
            if (follower && follower != lead)
                PrepareFollower(*follower, *lead);
        }
    });
}

} // namespace Movement
} // namespace Formations
