// The writer of a scenario document's "Units" section: every unit of the list, of every side and kind, deleted
// and sunk ones included, in the integer form, with positional waypoints. What a side may see is decided when
// drawing, so the referee file and both side files carry the same section.
#pragma once

#include "model/Game.h"
#include "shell/Json.h"

#include <vector>

namespace Game::File::Referee {

// One unit's entry: the common keys, its kind's keys, the movement keys of a movable unit, then its text tag and
// the lists that are not empty. Throws when the unit or one of its records cannot be written: Shell::Explained,
// naming the unit and the field ("Unit S2 (track number 1001) has a Speed that cannot be written: 1e+300."),
// for a value or record with no form in the file.
Shell::Json::Value UnitToJson(const Unit::CUnit& unit, bool saveMovementTracks);

// The section, one entry per unit in list order; past waypoints only while saveMovementTracks is on. Throws when
// any entry cannot be written: a save never stores a unit with records missing.
Shell::Json::Value SaveUnits(const std::vector<UnitPtr>& units, bool saveMovementTracks);

} // namespace Game::File::Referee
