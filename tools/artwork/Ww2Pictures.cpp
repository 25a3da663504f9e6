// The WW2 pictures: a merchant vessel seen from above, heading east (bow to the right), and the convoy commodore's
// two versions flying the commodore's broad pennant on the port or the starboard side, so that once the picture
// is turned to the ship's course the pennant stands on the upper side of the screen either way.
#include "Artwork.h"
#include "SymbolFrames.h"

#include <QPainterPath>
#include <QPolygonF>

namespace Artwork {
namespace {

using Frames::Cell;

const QColor Outline(36, 40, 46);
const QColor Hull(142, 148, 156);
const QColor Deck(196, 186, 160);
const QColor Works(226, 228, 230);

void PaintVessel(QPainter& painter)
{
    QPainterPath hull;
    hull.moveTo(62, 32.5);
    hull.cubicTo(54, 24, 44, 24.5, 36, 24.5);
    hull.lineTo(12, 24.5);
    hull.cubicTo(4, 24.5, 3, 27, 3, 32.5);
    hull.cubicTo(3, 38, 4, 40.5, 12, 40.5);
    hull.lineTo(36, 40.5);
    hull.cubicTo(44, 40.5, 54, 41, 62, 32.5);
    painter.setPen(Frames::Pen(Outline, 2));
    painter.setBrush(Hull);
    painter.drawPath(hull);

    painter.setPen(Frames::Pen(Outline, 1));
    painter.setBrush(Deck);
    painter.drawRect(QRectF(40, 28.5, 8, 8));  // forward hatch
    painter.drawRect(QRectF(11, 28.5, 8, 8));  // after hatch
    painter.setBrush(Works);
    painter.drawRect(QRectF(22, 27, 14, 11));  // bridge and midships house
    painter.setBrush(Outline);
    painter.drawEllipse(QPointF(27, 32.5), 3, 3); // funnel
}

// The commodore's broad pennant: swallow-tailed, white with a red cross, on a staff from the bridge.
void PaintPennant(QPainter& painter)
{
    painter.setPen(Frames::Pen(Outline, 1.5));
    painter.drawLine(QPointF(31, 27), QPointF(31, 9));
    QPolygonF flag;
    flag << QPointF(31, 4) << QPointF(52, 4) << QPointF(45, 10) << QPointF(52, 16) << QPointF(31, 16);
    painter.setBrush(Qt::white);
    painter.drawPolygon(flag);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawRect(QRectF(31, 8.5, 17, 3));
    painter.drawRect(QRectF(37.5, 4, 3, 12));
}

void PaintCommodore(QPainter& painter, bool starboard)
{
    PaintVessel(painter);
    painter.save();
    if (starboard) {
        // Mirrored across the ship's centre line: the starboard side is the lower half of the picture.
        painter.translate(0, Cell);
        painter.scale(1, -1);
    }
    PaintPennant(painter);
    painter.restore();
}

} // namespace

bool DrawWw2Pictures(const QString& folder)
{
    using Frames::WritePicture;
    bool ok = WritePicture(folder, QStringLiteral("ww2.png"), Cell, Cell, PaintVessel);
    ok = WritePicture(folder, QStringLiteral("commodore_port.png"), Cell, Cell,
                      [](QPainter& painter) { PaintCommodore(painter, false); }) &&
         ok;
    ok = WritePicture(folder, QStringLiteral("commodore_starboard.png"), Cell, Cell,
                      [](QPainter& painter) { PaintCommodore(painter, true); }) &&
         ok;
    return ok;
}

} // namespace Artwork
