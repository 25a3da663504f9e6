// The scenario's collections and file flags (module Game), the clearing before a side file is read into a
// loaded scenario, and the one test of whether a unit exists at the movement clock.
#pragma once

#include "model/Turn.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Game::Unit {
class CUnit;
}

namespace Game {

using UnitPtr = std::shared_ptr<Unit::CUnit>;

// The turns in order; the last is the current turn.
inline std::vector<Turn::CTurn> TurnArray;
// The turn that the turn replay shows; set by the loader, kept by the resets.
inline std::int64_t TurnIndex = 0;
// Every unit in creation order, deleted ones included. The list owns the units.
inline std::vector<UnitPtr> UnitArray;
// The source of Paste: the unit itself, not a snapshot.
inline UnitPtr CopiedUnit;
// 0 "CWS Color Filled", 1 "CWS Color Unfilled", 2 "CWS Mono Filled", 3 "NTDS", 4 "WW2".
inline std::int64_t CurrentSymbolSet = 0;
inline bool IsIntegerFile = false;
inline std::int64_t TypeOfGame = 0;

// Whether the unit exists at the movement clock: created at or before it and deleted after it.
// Throws Shell::CheckFailed for a missing unit.
bool IsUnitActive(const Unit::CUnit& unit);
bool IsUnitActive(const UnitPtr& unit);

} // namespace Game
