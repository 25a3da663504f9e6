// What the symbol sets share: the unit's whole-pixel screen point, a sheet cell drawn centred on it, and the
// filled dot of the smallest symbol size.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>

namespace Game::Unit {
class CUnit;
}

namespace Game::SymbolGenerator {

class UnitView;

// GetScreenX and GetScreenY of the unit's location.
QPoint ScreenPointOf(const Unit::CUnit& unit);

// Draws the 65-pixel cell of the sheet whose top left corner is (left, top), SymbolSize x SymbolScale pixels
// across, centred on the unit; at half strength for a unit shown as sunk after its deletion.
void PaintSheetCell(QPainter& g, const UnitView& view, const QImage& sheet, int left, int top);

struct DotStyle {
    bool whiteReferencePoints = true; // reference points of every side are white dots
    bool dimSunk = true;              // half strength for a unit shown as sunk after its deletion
    int size = 0;                     // nominal size; 0 takes SymbolSize
};

// A filled dot SymbolSize x SymbolScale pixels across (cut to whole pixels), centred on the unit, in the unit's
// colour. Leaves the painter opaque.
void PaintDot(QPainter& g, const UnitView& view, const DotStyle& style);

} // namespace Game::SymbolGenerator
