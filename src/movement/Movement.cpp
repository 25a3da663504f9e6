// Waypoint advance and the final-waypoint question.
#include "movement/Movement.h"

#include "model/MovingUnitQuestion.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Failure.h"

namespace Game::Movement {

using WayPoint::CWayPoint;
using WayPoint::WayPointPtr;

void AdvanceWaypoint(Unit::CMovableUnit& unit)
{
    Shell::Check(!unit.FutureWaypoints.empty(), "no future waypoint");
    const CWayPoint* next = unit.FutureWaypoints.front().get();
    Shell::Check(next != nullptr, "missing future waypoint");
    // A waypoint without a time cannot be reached: it is never due, and nothing is wrong with that. A time
    // already behind the clock counts as reached, or the unit would head for it for ever.
    if (!IsDue(*next, Status::CurrentPositionTime))
        return;
    auto& past = unit.PastWaypoints;
    Shell::Check(past.empty() || past.back() != nullptr, "missing past waypoint");
    // A unit created while a move was paused has no track yet: it is simply put on the waypoint.
    const bool trackEndsThere = !past.empty() && past.back()->PositionTime == next->PositionTime;
    WayPointPtr reached = std::move(unit.FutureWaypoints.front());
    unit.FutureWaypoints.erase(unit.FutureWaypoints.begin());
    if (trackEndsThere)
        return;
    unit.Location = reached->Location;
    past.push_back(std::move(reached));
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
