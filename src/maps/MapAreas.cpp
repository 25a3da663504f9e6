// Land, border and depth areas of the polygon map (Game::Map) and of the layered map (NewMap): one painter of
// a vertex list, and per kind the record test and the colours.
#include "maps/MapPaint.h"
#include "maps/NewMap.h"
#include "shell/Failure.h"
#include "view/Colors.h"
#include "view/MapText.h"

#include <QPainter>

namespace Maps {
namespace {

namespace C = Game::Display::Colors;

enum class Outline { None, Closed, Open };

// One record: the fill (when a colour is given) under the outline, both from the same screen polygon.
void PaintArea(QPainter& g, const std::vector<double>& locations, const C::Color* fill, const C::Color* line,
               Outline outline)
{
    const QPolygon& polygon = ScreenPolygon(locations);
    if (polygon.isEmpty())
        return;
    if (outline == Outline::Open) {
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(line->ToQColor(), LineWidth()));
        g.drawPolyline(polygon);
        return;
    }
    g.setBrush(fill ? QBrush(fill->ToQColor()) : QBrush(Qt::NoBrush));
    g.setPen(outline == Outline::Closed ? QPen(line->ToQColor(), LineWidth()) : QPen(Qt::NoPen));
    g.drawPolygon(polygon);
}

// The colour of a polygon map's band name ("Depth1" to "Depth5", any case); nothing for another name.
const C::Color* BandColor(const QString& id)
{
    for (int band = 1; band <= 5; ++band)
        if (SameText(id, QStringLiteral("Depth%1").arg(band)))
            return C::DepthColor(band);
    return nullptr;
}

template <class Records, class Paint>
void PaintList(QPainter& g, const char* where, const Records& records, Paint&& paint)
{
    GuardedPaint(where, [&] {
        Game::Display::SavedPainter saved(g);
        for (std::size_t i = 0; i < records.size(); ++i)
            paint(records[i]);
    });
}

} // namespace
} // namespace Maps

namespace Game::Map {

using Maps::Outline;
using Maps::PaintArea;

void DrawLandPolys(QPainter& g)
{
    Maps::PaintList(g, "Game.Map.DrawLandPolys", LandPolygons, [&](const CLandPolygon& r) {
        PaintArea(g, r.Locations, &Display::Colors::MapLandColor, &Display::Colors::MapCoastColor,
                  Outline::Closed);
    });
}

void DrawBorderPolys(QPainter& g)
{
    Maps::PaintList(g, "Game.Map.DrawBorderPolys", BorderPolylines, [&](const CBorderPolyline& r) {
        PaintArea(g, r.Locations, nullptr, &Display::Colors::MapBorderColor, Outline::Open);
    });
}

void DrawDepthPolys(QPainter& g)
{
    Maps::PaintList(g, "Game.Map.DrawDepthPolys", DepthPolygons, [&](const CDepthPolygon& r) {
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
    Maps::PaintList(g, "NewMap.DrawLandPolys", LandPolygons, [&](const cLandPolygon& r) {
        if (r.IsVisible)
            PaintArea(g, r.Locations, r.IsFilled ? &C::MapLandColor : nullptr, &C::MapCoastColor, Outline::Closed);
    });
}

void DrawBorderPolys(QPainter& g)
{
    Maps::PaintList(g, "NewMap.DrawBorderPolys", BorderPolylines, [&](const cBorderPolyline& r) {
        if (r.IsVisible)
            PaintArea(g, r.Locations, nullptr, &C::MapBorderColor, Outline::Open);
    });
}

void DrawDepthPolys(QPainter& g)
{
    Maps::PaintList(g, "NewMap.DrawDepthPolys", DepthPolygons, [&](const cDepthPolygon& r) {
        if (!r.IsVisible || !r.IsFilled || r.DepthLevelIndex < 1 || r.DepthLevelIndex > 5)
            return;
        PaintArea(g, r.Locations, C::DepthColor(int(r.DepthLevelIndex)), nullptr, Outline::None);
    });
}

} // namespace NewMap
