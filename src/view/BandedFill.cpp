#include "view/BandedFill.h"

#include <algorithm>
#include <cmath>

namespace Game::Sensing {
namespace {

// Rows per band: a shape has at most two spans on a row, so a band stays under the hand-off's ninety-six.
constexpr double Rows = 45;
// Past this many bands (a huge shape on a transformed painter) one call is cheaper than the bands.
constexpr double MostBands = 200;

// The part of the polygon on one side of the horizontal line y: below it (y growing down) or above it.
QPolygonF ClipAt(const QPolygonF& polygon, double y, bool keepBelow)
{
    const auto inside = [&](const QPointF& p) { return keepBelow ? p.y() >= y : p.y() <= y; };
    const auto crossing = [&](const QPointF& a, const QPointF& b) {
        const double t = (y - a.y()) / (b.y() - a.y());
        return QPointF(a.x() + t * (b.x() - a.x()), y);
    };
    QPolygonF out;
    out.reserve(polygon.size() + 4);
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF& previous = polygon.at(i == 0 ? polygon.size() - 1 : i - 1);
        const QPointF& point = polygon.at(i);
        if (inside(point)) {
            if (!inside(previous))
                out.append(crossing(previous, point));
            out.append(point);
        } else if (inside(previous)) {
            out.append(crossing(previous, point));
        }
    }
    return out;
}

} // namespace

void FillInBands(QPainter& g, const QPolygonF& polygon, const std::optional<QRectF>& reach)
{
    const QRectF box = polygon.boundingRect();
    double top = std::floor(box.top()), bottom = std::ceil(box.bottom());
    if (reach) {
        top = std::max(top, std::floor(reach->top()));
        bottom = std::min(bottom, std::ceil(reach->bottom()));
    }
    if (!(top < bottom))
        return;
    if ((bottom - top) / Rows > MostBands || bottom - top <= Rows) {
        g.drawPolygon(polygon, Qt::OddEvenFill);
        return;
    }
    // Bands meet on whole rows, where no pixel centre lies, so each pixel is filled by exactly one band.
    for (double y = top; y < bottom; y += Rows) {
        const QPolygonF band = ClipAt(ClipAt(polygon, y, true), std::min(y + Rows, bottom), false);
        if (band.size() >= 3)
            g.drawPolygon(band, Qt::OddEvenFill);
    }
}

} // namespace Game::Sensing
