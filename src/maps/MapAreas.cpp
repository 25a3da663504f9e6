// Land, border and depth areas of the polygon map (Game::Map) and of the layered map (NewMap): one painter of
// a vertex list, and per kind the record test and the colours.
#include "maps/MapPaint.h"
#include "maps/NewMap.h"
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"
#include "shell/SameText.h"
#include "view/Colors.h"
#include "view/MapText.h"
#include "view/ScreenTransform.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>

namespace Maps {
namespace {

namespace C = Game::Display::Colors;

enum class Outline { None, Closed, Open };

// The outline pen: pixel widths, never scaled, so the raster engine's fast line path draws it.
QPen LinePen(const C::Color& color)
{
    QPen pen(color.ToQColor(), LineWidth());
    pen.setCosmetic(true);
    return pen;
}

// One record: the fill (when a colour is given) under the outline. A record wholly off the picture was left out
// by its extent (PaintList); a fill reaching past the picture is clipped by the painter.
void PaintArea(QPainter& g, const std::vector<double>& locations, const C::Color* fill, const C::Color* line,
               Outline outline)
{
    const QPolygon& polygon = ScreenPolygon(locations);
    if (polygon.isEmpty())
        return;
    if (fill) {
        g.setPen(Qt::NoPen);
        g.setBrush(fill->ToQColor());
        const QRect seen = SeenArea(g, 2);
        g.drawPolygon(seen.isEmpty() ? polygon : FillPolygonWithin(polygon, seen));
    }
    if (outline != Outline::None)
        DrawOutline(g, polygon, outline == Outline::Closed, LinePen(*line));
}

// The colour of a polygon map's band name ("Depth1" to "Depth5", any case); nothing for another name.
const C::Color* BandColor(const QString& id)
{
    for (int band = 1; band <= 5; ++band)
        if (Shell::SameText(id, QStringLiteral("Depth%1").arg(band)))
            return C::DepthColor(band);
    return nullptr;
}

// World extents of the records of one list, made again whenever a map is read or reset or the list or a
// record's vertex list is replaced (records never change once read); a record whose extent lies off the
// picture is passed over before its vertices are transformed.
class Extents {
public:
    template <class Records> const std::vector<QRectF>& Of(const Records& records)
    {
        std::size_t key = std::hash<const void*>()(records.data()) ^ records.size() ^ Game::Map::DataGeneration();
        for (const auto& r : records)
            key = key * 1099511628211u ^ std::hash<const void*>()(r.Locations.data()) ^ r.Locations.size();
        if (key != key_ || boxes_.size() != records.size()) {
            key_ = key;
            boxes_.clear();
            for (const auto& r : records)
                boxes_.push_back(ExtentOf(r.Locations));
        }
        return boxes_;
    }

private:
    // Lists the painter must reach whatever the view (an odd count fails there; a number that is no pixel is
    // logged there) get an unbounded extent.
    static QRectF ExtentOf(const std::vector<double>& v)
    {
        constexpr double Huge = 1e300;
        if (v.size() % 2 != 0)
            return QRectF(-Huge, -Huge, 2 * Huge, 2 * Huge);
        double left = Huge, right = -Huge, bottom = Huge, top = -Huge;
        for (std::size_t k = 0; k < v.size(); k += 2) {
            if (!std::isfinite(v[k]) || !std::isfinite(v[k + 1]))
                return QRectF(-Huge, -Huge, 2 * Huge, 2 * Huge);
            left = std::min(left, v[k]);
            right = std::max(right, v[k]);
            bottom = std::min(bottom, v[k + 1]);
            top = std::max(top, v[k + 1]);
        }
        return v.empty() ? QRectF() : QRectF(left, bottom, right - left, top - bottom);
    }

    std::size_t key_ = 0;
    std::vector<QRectF> boxes_;
};

// The world rectangle that shows on the painter, widened by a few pixels; empty when nothing may be left out.
QRectF SeenWorld(const QPainter& g)
{
    const QRect seen = SeenArea(g, LineWidth() + 4);
    if (seen.isEmpty())
        return QRectF();
    const QPointF a = Game::Display::CalcWorldPoint(seen.topLeft());
    const QPointF b = Game::Display::CalcWorldPoint(seen.bottomRight() + QPoint(1, 1));
    return QRectF(a, b).normalized();
}

template <class Records, class Paint>
void PaintList(QPainter& g, const char* where, const Records& records, Extents& extents, Paint&& paint)
{
    Shell::PaintFailures().Guard(where, [&] {
        Game::Display::SavedPainter saved(g);
        const QRectF world = SeenWorld(g);
        const std::vector<QRectF>& boxes = extents.Of(records);
        for (std::size_t i = 0; i < records.size(); ++i) {
            const QRectF& box = boxes[i];
            const bool off = !world.isEmpty() && (box.right() < world.left() || box.left() > world.right() ||
                                                  box.bottom() < world.top() || box.top() > world.bottom());
            if (!off)
                paint(records[i]);
        }
    });
}

// Whether the screen polygon is a rectangle whose fill covers every pixel of the area, with a pixel to spare.
bool RectangleCovers(const QPolygon& polygon, const QRect& area)
{
    qsizetype n = polygon.size();
    if (n == 5 && polygon.first() == polygon.last())
        n = 4;
    if (n != 4)
        return false;
    for (qsizetype i = 0; i < n; ++i) {
        const QPoint& a = polygon[i];
        const QPoint& b = polygon[(i + 1) % n];
        if (a.x() != b.x() && a.y() != b.y())
            return false;
    }
    const QRect box = polygon.boundingRect();
    return box.left() < area.left() && box.right() > area.right() + 1 && box.top() < area.top() &&
           box.bottom() > area.bottom() + 1;
}

} // namespace

bool PolygonDepthsCover(const QRect& area)
{
    for (const Game::Map::CDepthPolygon& r : Game::Map::DepthPolygons) {
        const std::vector<double>& v = r.Locations;
        const C::Color* color = BandColor(r.Id);
        if (!color || color->ToQColor().alpha() != 255 || v.size() > 10 || v.size() % 2 != 0 ||
            !std::all_of(v.begin(), v.end(), [](double d) { return std::isfinite(d); }))
            continue;
        if (RectangleCovers(ScreenPolygon(v), area))
            return true;
    }
    return false;
}

} // namespace Maps

namespace Game::Map {

using Maps::Outline;
using Maps::PaintArea;

void DrawLandPolys(QPainter& g)
{
    static Maps::Extents extents;
    Maps::PaintList(g, "Game.Map.DrawLandPolys", LandPolygons, extents, [&](const CLandPolygon& r) {
        PaintArea(g, r.Locations, &Display::Colors::MapLandColor, &Display::Colors::MapCoastColor,
                  Outline::Closed);
    });
}

void DrawBorderPolys(QPainter& g)
{
    static Maps::Extents extents;
    Maps::PaintList(g, "Game.Map.DrawBorderPolys", BorderPolylines, extents, [&](const CBorderPolyline& r) {
        PaintArea(g, r.Locations, nullptr, &Display::Colors::MapBorderColor, Outline::Open);
    });
}

void DrawDepthPolys(QPainter& g)
{
    static Maps::Extents extents;
    Maps::PaintList(g, "Game.Map.DrawDepthPolys", DepthPolygons, extents, [&](const CDepthPolygon& r) {
        // An area of no known band has no colour to be painted in.
        if (const Display::Colors::Color* color = Maps::BandColor(r.Id))
            PaintArea(g, r.Locations, color, nullptr, Outline::None);
    });
}

} // namespace Game::Map

namespace NewMap {

namespace C = Game::Display::Colors;
using Maps::Outline;
using Maps::PaintArea;

void DrawLandPolys(QPainter& g)
{
    static Maps::Extents extents;
    Maps::PaintList(g, "NewMap.DrawLandPolys", LandPolygons, extents, [&](const cLandPolygon& r) {
        if (r.IsVisible)
            PaintArea(g, r.Locations, r.IsFilled ? &C::MapLandColor : nullptr, &C::MapCoastColor, Outline::Closed);
    });
}

void DrawBorderPolys(QPainter& g)
{
    static Maps::Extents extents;
    Maps::PaintList(g, "NewMap.DrawBorderPolys", BorderPolylines, extents, [&](const cBorderPolyline& r) {
        if (r.IsVisible)
            PaintArea(g, r.Locations, nullptr, &C::MapBorderColor, Outline::Open);
    });
}

void DrawDepthPolys(QPainter& g)
{
    static Maps::Extents extents;
    Maps::PaintList(g, "NewMap.DrawDepthPolys", DepthPolygons, extents, [&](const cDepthPolygon& r) {
        if (!r.IsVisible || !r.IsFilled || r.DepthLevelIndex < 1 || r.DepthLevelIndex > 5)
            return;
        PaintArea(g, r.Locations, C::DepthColor(int(r.DepthLevelIndex)), nullptr, Outline::None);
    });
}

} // namespace NewMap
