// Small pictograms drawn inside a symbol frame where a picture tells the type better than letters.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace Artwork {

enum class Glyph {
    None,
    Cross,      // hospital ship
    Mine,
    Torpedo,
    Fish,
    Infantry,   // crossed diagonals
    Armor,      // track oval
    Crosshair,  // reference point
    FlightDeck, // carrier
    Rotor,      // helicopter
    Missile,    // upward arrow
    TorpedoRun, // arrow to the right
    Buoy,       // passive sonobuoy
    Pinger,     // active sonobuoy
    Runway,     // airfield
};

// Paints the glyph centred in the box, in the colour at the given stroke width.
void PaintGlyph(QPainter& painter, Glyph glyph, const QRectF& box, const QColor& color, double width);

} // namespace Artwork
