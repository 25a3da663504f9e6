// Waypoint advance and the final-waypoint question.
#include "movement/Movement.h"

#include "model/MovingUnitQuestion.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Failure.h"

namespace Game::Movement {

void AdvanceWaypoint(Unit::CMovableUnit& unit)
{
    Shell::Check(!unit.FutureWaypoints.empty(), "no future waypoint");
    const auto next = unit.FutureWaypoints.front();
    Shell::Check(next != nullptr, "missing future waypoint");
    Shell::Check(next->PositionTime.has_value(), "future waypoint without a time");
    // A time already behind the clock counts as reached, or the unit would head for it for ever.
    if (*next->PositionTime > Status::CurrentPositionTime)
        return;
    const auto& past = unit.PastWaypoints;
    Shell::Check(past.empty() || past.back() != nullptr, "missing past waypoint");
    const bool trackEndsThere = !past.empty() && past.back()->PositionTime == next->PositionTime;
    unit.FutureWaypoints.erase(unit.FutureWaypoints.begin());
    if (trackEndsThere)
        return;
    unit.Location = next->Location;
    unit.PastWaypoints.push_back(next);
}

void NoFutureWaypoints(Unit::CMovableUnit& unit)
{
    Shell::Guarded("Game.Movement.NoFutureWaypoints", [&] {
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
