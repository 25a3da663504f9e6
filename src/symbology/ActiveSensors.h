// Active-emitter marks: "R" for an active radar and "S" for an active sonar, one above the other when both are
// on, written to the left of the unit's symbol.
#pragma once

#include "model/Unit.h"

#include <QPainter>

namespace Game::SymbolGenerator {
class UnitView;
}

namespace Game::SymbolGenerator::ActiveSensors {

void Draw(QPainter& g, const Unit::UnitPtr& unit);
void Draw(QPainter& g, const UnitView& view);

} // namespace Game::SymbolGenerator::ActiveSensors
