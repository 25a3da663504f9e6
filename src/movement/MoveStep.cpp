// The one-second step. The lists are walked by index with their length read again before each entry: a
// question asked inside a unit's step may run the event loop.
#include "movement/MoveStep.h"

#include "formations/FormationMovement.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "shell/RepeatingFailures.h"

#include <utility>
#include <vector>

namespace Game::Movement {
namespace {

// A unit moved by its formation, not yet created, already deleted or stopped does not step.
bool StepsByItself(const Unit::CMovableUnit& unit)
{
    return !unit.FormationMovement && IsUnitActive(unit) && unit.Speed > 0;
}

// The units lie apart in memory and a step reads a few hundred bytes of each: fetching those of a unit a
// little ahead while this one steps hides most of the wait for them. The lines are listed out, not looped over:
// the loop took about a third of the instructions of a unit's whole step.
template <std::size_t... Line> void PrefetchLines(const char* bytes, std::index_sequence<Line...>)
{
    (__builtin_prefetch(bytes + 64 * Line), ...);
}

void Prefetch(const Unit::CUnit* unit)
{
    constexpr std::size_t lines = (sizeof(Unit::CSurfaceUnit) + 63) / 64;
    PrefetchLines(reinterpret_cast<const char*>(unit), std::make_index_sequence<lines>{});
}

// The units that hold bearings, noted while the units pass by anyway, so the bearings need no second walk over
// every unit. User-interface thread only.
std::vector<const Unit::CUnit*>& Observers()
{
    static std::vector<const Unit::CUnit*> observers;
    return observers;
}

void StepUnits()
{
    auto& observers = Observers();
    observers.clear();
    for (std::size_t i = 0; i < UnitArray.size(); ++i) {
        if (i + 2 < UnitArray.size())
            Prefetch(UnitArray[i + 2].get());
        // A raw pointer: the list owns the unit, and a deleted unit stays in it.
        Unit::CUnit* unit = UnitArray[i].get();
        if (!unit)
            continue;
        if (!unit->BearingArray.empty())
            observers.push_back(unit);
        if (!Unit::IsMovable(unit->GetKind()))
            continue;
        auto* movable = static_cast<Unit::CMovableUnit*>(unit);
        if (StepsByItself(*movable))
            movable->Move();
    }
}

// Every bearing of every unit, whether its observer exists at the clock or not.
void FollowBearings()
{
    for (const Unit::CUnit* unit : Observers()) {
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
