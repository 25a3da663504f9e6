// Warfighting symbol frames shared by the CWS and NTDS sheets: the frame's outline tells the side (friend circle
// or rectangle, hostile diamond, neutral square, unknown quatrefoil) and the domain (air open at the bottom,
// subsurface open at the top, surface and land whole), with the labels and glyphs drawn inside it.
#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>

#include "SymbolGlyphs.h"

namespace Artwork::Frames {

// Every sheet cell and symbol picture measures this many pixels square.
inline constexpr int Cell = 65;

enum class Side { Friend, Hostile, Neutral, Unknown };
enum class Domain { Air, Surface, Subsurface, Land };

// The colours of the four sides, as the program draws them by default.
QColor SideColor(Side side);

// How a frame is painted: its inside, its outline, and the ink of what is drawn inside it.
struct Ink {
    QBrush fill = Qt::NoBrush;
    QColor line;
    double width = 3;
    Qt::PenStyle style = Qt::SolidLine;
    QColor mark;
};

// Where a painted frame lies, in the painter's coordinates.
struct Placed {
    QRectF labelBox; // room for a label or glyph
    double top = 0;
    double bottom = 0;
    double halfWidth = 0;
};

// Paints the frame centred (by its height) on the painter's origin, at the given scale.
Placed PaintFrame(QPainter& painter, Side side, Domain domain, const Ink& ink, double scale = 1.0);

// Signs outside the frame: installations carry a bar on top, vehicles a pair of wheels underneath.
enum class Decoration { None, InstallationBar, Wheels };

// How far down a decorated frame sits from the cell's centre, so that frame and sign together fill the cell.
double DecorationShift(Decoration decoration);
void PaintDecoration(QPainter& painter, Decoration decoration, const Placed& placed, const Ink& ink);

// A short text in bold, as large as fits in the box.
void PaintLabel(QPainter& painter, const QString& text, const QRectF& box, const QColor& color);

// One cell's symbol: a frame of the domain, its sign outside, and a glyph and/or label inside.
struct Symbol {
    Domain domain = Domain::Surface;
    double scale = 1.0;
    Decoration decoration = Decoration::None;
    Glyph glyph = Glyph::None;
    QString label;
};

// Paints the symbol into the 65-pixel cell whose top left corner is the painter's origin.
void PaintSymbolCell(QPainter& painter, Side side, const Symbol& symbol, const Ink& ink);

QPen Pen(const QColor& color, double width, Qt::PenStyle style = Qt::SolidLine);

// A transparent picture of w x h pixels, painted antialiased, saved as PNG into the folder.
bool WritePicture(const QString& folder, const QString& fileName, int width, int height,
                  const std::function<void(QPainter&)>& paint);

} // namespace Artwork::Frames
