// The WW2 symbol set (Game::CurrentSymbolSet 4): surface ships as small ship pictures turned to their course,
// the convoy commodore with his pennant; the pictures carry no side. Every other kind, having no picture, is
// drawn as a dot.
#pragma once

#include "model/Unit.h"

#include <QPainter>

namespace Game::SymbolGenerator {
class UnitView;
}

namespace Game::SymbolGenerator::WW2Symbols {

void Draw(QPainter& g, const Unit::UnitPtr& unit);
void Draw(QPainter& g, const UnitView& view);

void DrawDots(QPainter& g, const Unit::UnitPtr& unit);
void DrawDots(QPainter& g, const UnitView& view);

} // namespace Game::SymbolGenerator::WW2Symbols
