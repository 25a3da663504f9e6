// The NTDS symbol set (Game::CurrentSymbolSet 3): one sheet, the row the side the unit is shown as (a second
// row for identities ending in "X"), the column a coarse category of the unit's own type.
#pragma once

#include "model/Unit.h"

#include <QPainter>

namespace Game::SymbolGenerator {
class UnitView;
}

namespace Game::SymbolGenerator::Symbols {

void DrawUnitNtds(QPainter& g, const Unit::UnitPtr& unit);
void DrawUnitNtds(QPainter& g, const UnitView& view);

// The cell's row (0 to 7) and column (0 to 11); a row of -1 when the side shown has no record of the unit.
int NtdsRow(const UnitView& view);
int NtdsColumn(const Unit::CUnit& unit);

} // namespace Game::SymbolGenerator::Symbols
