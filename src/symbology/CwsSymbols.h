// The three CWS symbol sets (0 colour filled, 1 colour unfilled, 2 mono filled): each unit is one cell of the
// sheet of the side it is shown as; the row is its kind, the column its (true or perceived) type.
#pragma once

#include "model/Unit.h"

#include <QImage>
#include <QPainter>

namespace Game::SymbolGenerator {
class UnitView;
}

namespace Game::SymbolGenerator::CwsSymbols {

void Draw(QPainter& g, const Unit::UnitPtr& unit);
void Draw(QPainter& g, const UnitView& view);

// The sheet to cut from, or nullptr when the unit is not to be drawn (no record, a side outside the four, another
// set, or a sheet that did not open).
const QImage* GetSymbolSet(const Unit::UnitPtr& unit);
const QImage* GetSymbolSet(const UnitView& view);

// Pixel top of the unit's row: 65 x row by its kind.
int GetDomain(const Unit::CUnit& unit);

// Pixel left of the unit's column: 65 x the type's place in its kind's list (sonobuoys from column 13); -65 when
// the type is not in the list.
int GetUnitType(const Unit::UnitPtr& unit);
int GetUnitType(const UnitView& view);

// The unit as a filled dot in its colour (white for reference points).
void DrawDots(QPainter& g, const Unit::UnitPtr& unit);
void DrawDots(QPainter& g, const UnitView& view);

} // namespace Game::SymbolGenerator::CwsSymbols
