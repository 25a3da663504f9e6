// The unit drawing pass: on each repaint of the map canvas, while a scenario is loaded, lays for the units that
// exist at the movement clock and that the side shown may see, from bottom to top: track histories, symbols in the
// chosen set, speed and course leaders, the selected unit's symbol again, text tags, formation names and
// active-emitter marks. It changes no model state.
#pragma once

#include "model/Unit.h"

#include <QPainter>

namespace Game::SymbolGenerator {

class UnitView;

void Draw(QPainter& g);

// The symbol of the current set (0 to 2 CWS, 3 NTDS, 4 WW2; none for any other set).
void DrawSymbol(QPainter& g, const UnitView& view);

} // namespace Game::SymbolGenerator
