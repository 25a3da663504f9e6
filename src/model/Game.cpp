// The existence test.
#include "model/Game.h"

#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Changes.h"
#include "shell/Failure.h"

namespace Game {

bool IsUnitActive(const Unit::CUnit& unit)
{
    const auto& clock = Status::CurrentPositionTime;
    // Created at 10:00:00 and deleted at 10:05:00, a unit exists from 10:00:00 up to 10:04:59, and
    // no longer at 10:05:00 itself.
    if (!(unit.PositionTimeCreated <= clock))
        return false;
    return clock < unit.PositionTimeDeleted;
}

bool IsUnitActive(const UnitPtr& unit)
{
    Shell::Check(unit != nullptr, "no unit");
    return IsUnitActive(*unit);
}

} // namespace Game
