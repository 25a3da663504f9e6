// The colour a unit is drawn in for the side shown: the colour of the side as which the viewer sees it.
#pragma once

#include "model/Unit.h"

#include <QColor>

namespace Game::SymbolGenerator {

class UnitView;

// Black (and one log line) when the side shown must see the unit through a record and has none in force.
QColor GetUnitColor(const Unit::UnitPtr& unit);
QColor GetUnitColor(const UnitView& view);

} // namespace Game::SymbolGenerator
