// Taking units out of the scenario entirely, as the undo of a move does with the units created at its end: they
// leave the unit list, and nothing keeps naming them (bearings held on them or by them, formation memberships,
// the selection and the copied unit), so no later paint, move or paste reaches a unit that is gone.
#pragma once

#include "model/Game.h"
#include "shell/GameTime.h"

#include <vector>

namespace Game {

// Removes those units and every reference to them; the other units keep their order. Failures pass to the
// caller.
void RemoveUnits(const std::vector<UnitPtr>& units);
// The units of the list created exactly at that time, removed as above; gives how many.
std::size_t RemoveUnitsCreatedAt(const Shell::GameTime& time);

} // namespace Game
