// Pictograms for symbol cells, each fitted to the label box it is given.
#include "SymbolGlyphs.h"

#include "SymbolFrames.h"

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace Artwork {
namespace {

// Scales a drawing made for a 30 x 20 box (centred on the origin) into the given box, keeping its proportions.
void FitTo(QPainter& painter, const QRectF& box)
{
    // The smaller ratio wins so the drawing fits both ways: a 60 x 20 box gives min(2, 1) = 1,
    // leaving spare room at the left and right.
    const double scale = std::min(box.width() / 30.0, box.height() / 20.0);
    // The move comes before the scaling, so the centre is taken in the box's own units; in the
    // other order it would be multiplied by the scale.
    painter.translate(box.center());
    painter.scale(scale, scale);
}

void Torpedo(QPainter& painter, const QColor& color)
{
    QPainterPath body;
    // The radius is half the height of 7, which makes both ends semicircles. The fins' tip at x =
    // -10 lies inside the body, so the two fills join without a gap.
    body.addRoundedRect(QRectF(-12, -3.5, 22, 7), 3.5, 3.5);
    QPolygonF fins;
    fins << QPointF(-10, 0) << QPointF(-15, -6) << QPointF(-15, 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(body);
    painter.drawPolygon(fins);
}

void Fish(QPainter& painter, const QColor& color)
{
    QPolygonF tail;
    tail << QPointF(-6, 0) << QPointF(-14, -7) << QPointF(-14, 7);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QPointF(2, 0), 11, 6);
    painter.drawPolygon(tail);
}

void Mine(QPainter& painter, const QColor& color, double width)
{
    painter.setPen(Frames::Pen(color, width));
    // Four full diameters at 45 degree steps give eight spikes. The disc of radius 6.5 is painted
    // last to cover their crossing, leaving 3.5 units of each spike showing.
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 4;
        painter.drawLine(QPointF(-10 * std::cos(a), -10 * std::sin(a)), QPointF(10 * std::cos(a), 10 * std::sin(a)));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QPointF(0, 0), 6.5, 6.5);
}

} // namespace

void PaintGlyph(QPainter& painter, Glyph glyph, const QRectF& box, const QColor& color, double width)
{
    // Pairs with the restore at the end, which undoes the pen, the brush and FitTo's transform for
    // the caller. Cases must therefore break, not return.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Frames::Pen(color, width));
    switch (glyph) {
    case Glyph::None: break;
    case Glyph::Infantry:
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.bottomLeft(), box.topRight());
        break;
    case Glyph::Armor: {
        // Insets of a tenth and a fifth per side turn a 30 x 20 box into a 24 x 12 oval, whose
        // corner radius of 6 rounds the ends fully.
        const QRectF oval = box.adjusted(box.width() * 0.1, box.height() * 0.2, -box.width() * 0.1,
                                         -box.height() * 0.2);
        painter.drawRoundedRect(oval, oval.height() / 2, oval.height() / 2);
        break;
    }
    case Glyph::Runway:
        painter.drawLine(box.bottomLeft(), box.topRight());
        break;
    default:
        // Only from here on are coordinates in the 30 x 20 space. The cases above use the box's
        // own corners, so they stretch with it and must run untransformed.
        FitTo(painter, box);
        switch (glyph) {
        case Glyph::Cross:
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawRect(QRectF(-9, -3, 18, 6));
            painter.drawRect(QRectF(-3, -9, 6, 18));
            break;
        case Glyph::Mine: Mine(painter, color, width); break;
        case Glyph::Torpedo: Torpedo(painter, color); break;
        case Glyph::Fish: Fish(painter, color); break;
        case Glyph::Crosshair:
            painter.drawEllipse(QPointF(0, 0), 5, 5);
            painter.drawLine(QPointF(-12, 0), QPointF(12, 0));
            painter.drawLine(QPointF(0, -10), QPointF(0, 10));
            break;
        case Glyph::FlightDeck:
            painter.setPen(Frames::Pen(color, width * 1.6));
            painter.drawLine(QPointF(-12, 0), QPointF(12, 0));
            break;
        case Glyph::Rotor:
            painter.drawLine(QPointF(-12, -6), QPointF(12, -6));
            painter.drawLine(QPointF(0, -6), QPointF(0, 6));
            break;
        case Glyph::Missile:
            painter.drawLine(QPointF(0, 9), QPointF(0, -9));
            painter.drawLine(QPointF(-5, -3), QPointF(0, -9));
            painter.drawLine(QPointF(5, -3), QPointF(0, -9));
            break;
        case Glyph::TorpedoRun:
            painter.drawLine(QPointF(-12, 0), QPointF(12, 0));
            painter.drawLine(QPointF(6, -5), QPointF(12, 0));
            painter.drawLine(QPointF(6, 5), QPointF(12, 0));
            break;
        case Glyph::Buoy:
        case Glyph::Pinger:
            painter.setBrush(color);
            painter.drawEllipse(QPointF(0, 0), 3.5, 3.5);
            if (glyph == Glyph::Pinger) {
                painter.setBrush(Qt::NoBrush);
                // Qt counts arc angles in sixteenths of a degree, anticlockwise from three
                // o'clock: this arc spans 30 to 150 degrees above the dot, the next 210 to 330
                // below it.
                painter.drawArc(QRectF(-9, -9, 18, 18), 30 * 16, 120 * 16);
                painter.drawArc(QRectF(-9, -9, 18, 18), 210 * 16, 120 * 16);
            }
            break;
        default: break;
        }
    }
    painter.restore();
}

} // namespace Artwork
