// The one-second step. The lists are walked by index with their length read again before each entry: a
// question asked inside a unit's step may run the event loop.
#include "movement/MoveStep.h"

#include "formations/FormationMovement.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "shell/RepeatingFailures.h"

namespace Game::Movement {
namespace {

// A unit moved by its formation, not yet created, already deleted or stopped does not step.
bool StepsByItself(const Unit::CMovableUnit& unit)
{
    return !unit.FormationMovement && IsUnitActive(unit) && unit.Speed > 0;
}

void StepUnits()
{
    for (std::size_t i = 0; i < UnitArray.size(); ++i) {
        // A raw pointer: the list owns the unit, and a deleted unit stays in it.
        Unit::CUnit* unit = UnitArray[i].get();
        if (!unit || !Unit::IsMovable(unit->GetKind()))
            continue;
        auto* movable = static_cast<Unit::CMovableUnit*>(unit);
        if (StepsByItself(*movable))
            movable->Move();
    }
}

// Every bearing of every unit, whether its observer exists at the clock or not.
void FollowBearings()
{
    for (std::size_t i = 0; i < UnitArray.size(); ++i) {
        const Unit::CUnit* unit = UnitArray[i].get();
        if (!unit)
            continue;
        for (std::size_t b = 0; b < unit->BearingArray.size(); ++b) {
            if (auto* bearing = unit->BearingArray[b].get())
                bearing->CalcBearing();
        }
    }
}

} // namespace

void StepOneSecond()
{
    for (std::size_t i = 0; i < Formations::FormationArray.size(); ++i) {
        const Formations::FormationPtr formation = Formations::FormationArray[i];
        Formations::Move(formation);
    }
    StepUnits();
    Status::CurrentPositionTime = Status::CurrentPositionTime.AddSeconds(Status::OneSecond);
    FollowBearings();
    Shell::TickFailures().EndPass();
}

} // namespace Game::Movement
