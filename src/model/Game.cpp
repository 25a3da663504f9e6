// The clearing before a side file and the existence test.
#include "model/Game.h"

#include "formations/Formation.h"
#include "model/GameReset.h"
#include "model/Multiplayer.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitNumbers.h"
#include "shell/Failure.h"

namespace Game {

void ClearScenario()
{
    Unit::ResetNumbers();
    Status::Reset();
    Status::SelectedUnit.reset();
    Status::SelectedWaypoint.reset();
    // Nothing may point into the scenario that is going: the copied unit and the formations name its units,
    // and a side file brings its own formations and units under control.
    CopiedUnit.reset();
    TurnArray.clear();
    UnitArray.clear();
    Formations::ClearFormations();
    ResetMaps();
    Multiplayer::UnitsUnderControl.clear();
}

bool IsUnitActive(const Unit::CUnit& unit)
{
    const auto& clock = Status::CurrentPositionTime;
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
