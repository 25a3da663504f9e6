// Waypoint advance and the final-waypoint question.
#include "movement/Movement.h"

#include "model/MovingUnitQuestion.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "movement/WayPoint.h"
#include "movement/WayPointTiming.h"
#include "shell/Failure.h"

namespace Game::Movement {

using WayPoint::CWayPoint;
using WayPoint::WayPointPtr;

void RetimeWhenBehindTrack(Unit::CMovableUnit& unit)
{
    if (unit.FutureWaypoints.empty())
        return;
    const CWayPoint* next = unit.FutureWaypoints.front().get();
    Shell::Check(next != nullptr, "missing future waypoint");
    const auto& past = unit.PastWaypoints;
    std::optional<Shell::GameTime> end = Status::CurrentPositionTime;
    if (!past.empty())
        end = past.back() ? past.back()->PositionTime : std::nullopt;
    if (!next->PositionTime || !end)
        return;
    const Shell::GameTime& due = *next->PositionTime;
    const Shell::GameTime& clock = Status::CurrentPositionTime;
    const bool stood = !past.empty() && WayPoint::IsRestRecord(*past.back()) && *end < clock;
    if (due < *end || (due < clock && due != *end) || (stood && due <= clock))
        WayPoint::RetimeRoute(unit);
}

void AdvanceWaypoint(Unit::CMovableUnit& unit)
{
    Shell::Check(!unit.FutureWaypoints.empty(), "no future waypoint");
    RetimeWhenBehindTrack(unit);
    const CWayPoint* next = unit.FutureWaypoints.front().get();
    // A waypoint without a time cannot be reached: it is never due, and nothing is wrong with that.
    if (!IsDue(*next, Status::CurrentPositionTime))
        return;
    auto& past = unit.PastWaypoints;
    Shell::Check(past.empty() || past.back() != nullptr, "missing past waypoint");
    // A unit created while a move was paused has no track yet: it is simply put on the waypoint. One due in a
    // second gone where the track ends was met late: a leg shorter than a second's run ends in the second it
    // starts, whose waypoint took that second, and the unit has sailed toward this one since; so it is reached
    // now, and the track holds it at the second it was.
    const bool late = *next->PositionTime < Status::CurrentPositionTime;
    const bool trackEndsThere = !past.empty() && past.back()->PositionTime == next->PositionTime;
    WayPointPtr reached = std::move(unit.FutureWaypoints.front());
    unit.FutureWaypoints.erase(unit.FutureWaypoints.begin());
    if (trackEndsThere && late)
        reached->PositionTime = Status::CurrentPositionTime;
    if (!trackEndsThere || late) {
        unit.Location = reached->Location;
        // The track holds what the unit was on arrival, so a replay shows it there as the move did: a waypoint
        // made in the editor carries no altitude, depth or Number of its own.
        if (const auto vertical = unit.Vertical())
            reached->AltitudeDepth = *vertical->Value;
        reached->Number = unit.Number;
        past.push_back(std::move(reached));
    }
    // The next leg starts here and now: it too may have been timed before it.
    RetimeWhenBehindTrack(unit);
}

void NoFutureWaypoints(Unit::CMovableUnit& unit)
{
    Shell::Guarded("Game.Movement.NoFutureWaypoints", [&] {
        const Unit::HeldMoveTimer held;
        switch (Unit::AskAboutMovingUnit(unit, QStringLiteral(" has reached its final waypoint."))) {
        case Shell::Answer::Action:
            Unit::AssignFromLastPastWaypoint(unit);
            break;
        case Shell::Answer::Alternate:
            unit.DeleteUnit();
            break;
        case Shell::Answer::Cancel:
            unit.Speed = 0;
            unit.CalcMoveVector();
            Unit::AssignFromLastPastWaypoint(unit);
            break;
        }
    });
}

} // namespace Game::Movement
