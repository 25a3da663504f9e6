#include "view/BandedFill.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Game::Sensing {
namespace {

// Rows per band: a shape has at most two spans on a row, so a band stays under the hand-off's ninety-six.
constexpr double Rows = 45;
// Past this many bands (a huge shape on a transformed painter) one call is cheaper than the bands.
constexpr double MostBands = 200;
// Coordinates this far out are past where the painter walks edges in whole-number steps of its own.
constexpr double MostCoordinate = 4e6;

// The polygon with each run of points that lie all above or all below the rows [top, bottom] cut to the run's
// first and last point: the edges that cross those rows keep their very ends, so the painter fills the rows as
// it fills them for the whole polygon, and the edges it drops crossed none of them.
QPolygonF KeptFor(const QPolygonF& polygon, double top, double bottom)
{
    const auto side = [&](const QPointF& p) { return p.y() < top ? -1 : p.y() > bottom ? 1 : 0; };
    const qsizetype n = polygon.size();
    QPolygonF kept;
    kept.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const int here = side(polygon.at(i));
        if (here != 0 && side(polygon.at(i == 0 ? n - 1 : i - 1)) == here && side(polygon.at(i == n - 1 ? 0 : i + 1)) == here)
            continue;
        kept.append(polygon.at(i));
    }
    return kept;
}

} // namespace

void FillInBands(QPainter& g, const QPolygonF& polygon, const std::optional<QRectF>& reach)
{
    // A shape with a point that is no number has no inside (the painter would fill a made-up one). The extent
    // is taken from the points, not as a corner and a size, which lose the far side of a shape that spans more
    // than a double can.
    if (polygon.isEmpty())
        return;
    double left = polygon.first().x(), right = left, top = polygon.first().y(), bottom = top;
    for (const QPointF& p : polygon) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return;
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    // Far beyond any picture the painter cuts the shape in its own way: it gets the shape whole.
    const bool far = !(std::max({-left, right, -top, bottom}) < MostCoordinate);
    top = std::floor(top);
    bottom = std::ceil(bottom);
    if (reach) {
        if (!reach->isValid() || !std::isfinite(reach->top()) || !std::isfinite(reach->bottom()))
            return;
        top = std::max(top, std::floor(reach->top()));
        bottom = std::min(bottom, std::ceil(reach->bottom()));
    }
    if (!(top < bottom))
        return;
    const double bands = std::ceil((bottom - top) / Rows);
    if (far || bands > MostBands || bands <= 1) {
        g.drawPolygon(polygon, Qt::OddEvenFill);
        return;
    }
    // Each band is the painter's own fill of the shape cut to whole rows of it, so every pixel is filled once and
    // as one call fills it; the painter is handed only the edges near the band.
    const double x = std::floor(left) - 1, width = std::ceil(right) + 1 - x;
    for (int k = 0; k < int(bands); ++k) {
        const double y = top + k * Rows;
        g.save();
        g.setClipRect(QRectF(x, y, width, std::min(y + Rows, bottom) - y), Qt::IntersectClip);
        const QPolygonF kept = KeptFor(polygon, y, y + Rows);
        if (kept.size() >= 3)
            g.drawPolygon(kept, Qt::OddEvenFill);
        g.restore();
    }
}

} // namespace Game::Sensing
