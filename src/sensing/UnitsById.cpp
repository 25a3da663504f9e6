/*
 * Indexes units by IdNum in a hash for repeated lookups.
 */
#include "sensing/UnitsById.h"

#include "model/Unit.h"

namespace Game::PassiveBearings {

UnitsById::UnitsById(const std::vector<std::shared_ptr<Unit::CUnit>>& units)
{
    units_.reserve(qsizetype(units.size()));
    // Insert would replace an earlier entry, hence the contains test; units without an identity
    // are left out.
    for (const auto& unit : units)
        if (unit && !unit->IdNum.isEmpty() && !units_.contains(unit->IdNum))
            units_.insert(unit->IdNum, unit);
}

std::shared_ptr<Unit::CUnit> UnitsById::Find(const QString& idNum) const
{
    return units_.value(idNum);
}

} // namespace Game::PassiveBearings
