// The NTDS sheet: 12 shape columns by 8 rows, two rows per side (the second for units whose identity ends in
// "X", drawn with a broken outline). Line symbols in the side's colour, as on a tactical display.
#include "Artwork.h"
#include "SymbolFrames.h"

#include <vector>

namespace Artwork {
namespace {

using namespace Frames;

constexpr int Columns = 12;
constexpr int Rows = 8;

// The shape of each column, from the carrier at column 0 to the reference point at column 11.
const std::vector<Symbol>& Shapes()
{
    static const std::vector<Symbol> shapes = {
        {Domain::Surface, 1.0, Decoration::None, Glyph::FlightDeck, {}},
        {Domain::Surface, 1.0, Decoration::None, Glyph::None, {}},
        {Domain::Air, 1.0, Decoration::None, Glyph::None, {}},
        {Domain::Air, 1.0, Decoration::None, Glyph::Rotor, {}},
        {Domain::Air, 0.85, Decoration::None, Glyph::Missile, {}},
        {Domain::Subsurface, 1.0, Decoration::None, Glyph::None, {}},
        {Domain::Subsurface, 1.0, Decoration::None, Glyph::TorpedoRun, {}},
        {Domain::Land, 0.85, Decoration::InstallationBar, Glyph::None, {}},
        {Domain::Land, 0.85, Decoration::InstallationBar, Glyph::Runway, {}},
        {Domain::Subsurface, 0.75, Decoration::None, Glyph::Buoy, {}},
        {Domain::Subsurface, 0.75, Decoration::None, Glyph::Pinger, {}},
        {Domain::Surface, 0.6, Decoration::None, Glyph::Crosshair, {}},
    };
    return shapes;
}

void PaintSheet(QPainter& painter)
{
    const Side sides[] = {Side::Friend, Side::Hostile, Side::Neutral, Side::Unknown};
    for (int row = 0; row < Rows; ++row) {
        const Side side = sides[row / 2];
        Ink ink;
        ink.line = ink.mark = SideColor(side);
        ink.width = 4;
        if (row % 2 == 1)
            ink.style = Qt::DashLine;
        for (int column = 0; column < Columns; ++column) {
            painter.save();
            painter.translate(Cell * column, Cell * row);
            PaintSymbolCell(painter, side, Shapes()[size_t(column)], ink);
            painter.restore();
        }
    }
}

} // namespace

bool DrawNtdsSheet(const QString& folder)
{
    return WritePicture(folder, QStringLiteral("modern_ntds_symbols.png"), Columns * Cell, Rows * Cell, PaintSheet);
}

} // namespace Artwork
