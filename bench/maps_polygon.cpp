// The real Europe polygon map (about 87,000 vertices) on a 1920 x 1080 canvas, at zoom 1, 4 and 8: the map
// frame rendered at a new view on every iteration, as a user panning sees it, against a bare QPainter fill of
// the depth and land polygons in view at the same views in the same run; and a repaint with nothing changed.
#include "maps/Map.h"
#include "maps/MercatorPolygon.h"
#include "shell/SaveFile.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>

namespace {

const QSize Canvas(1920, 1080);

void LoadEurope()
{
    static bool loaded = false;
    if (!loaded) {
        const QByteArray text = Shell::ReadWholeFile(QStringLiteral(KORVANE_MAPS_DIR "/europe_10m.json"));
        Game::Map::MercatorPolygon::LoadMapData(Shell::Json::Parse(text.left(text.indexOf('\n'))));
        loaded = true;
    }
    Game::Display::Reset();
    Game::Display::Colors::Reset();
    Game::Map::ResizePicture(Canvas.width(), Canvas.height());
    Game::Map::TypeOfMap = Game::Map::PolygonMap; // the display reset puts the kind back to none
}

// The world point at the canvas centre for each zoom: the whole map, Denmark's coasts, Scotland's.
QPointF Centre(int zoom)
{
    return zoom >= 8 ? QPointF(-420, 320) : zoom >= 4 ? QPointF(70, 380) : QPointF(0, 0);
}

// The view of one iteration: the zoom's centre panned round a circle of 40 pixels in 16 steps.
void PanTo(int zoom, std::int64_t iteration)
{
    const double turn = double(iteration % 16) / 16 * 6.283185307179586;
    const QPointF centre = Centre(zoom);
    Game::Display::ZoomScale = zoom;
    Game::Display::OffsetX = int(Canvas.width() / 2 - centre.x() * zoom + std::lround(40 * std::cos(turn)));
    Game::Display::OffsetY = int(Canvas.height() / 2 + centre.y() * zoom + std::lround(40 * std::sin(turn)));
}

// A canvas the map was painted on at every view of the zoom's pan, as it is by the time a user pans there: the
// names are laid out and their glyphs made, the areas' extents known.
QImage NewCanvas(int zoom)
{
    QImage canvas(Canvas, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Game::Display::Colors::BackgroundColor.ToQColor());
    for (int view = 0; view < 16; ++view) {
        PanTo(zoom, view);
        QPainter painter(&canvas);
        Game::Map::Draw(painter);
    }
    return canvas;
}

void ZoomArguments(benchmark::internal::Benchmark* b)
{
    b->ArgName("zoom")->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
}

// The map frame, its picture rendered anew for the new view, with the 78 country names.
void BM_PolygonMapRender(benchmark::State& state)
{
    LoadEurope();
    QImage canvas = NewCanvas(int(state.range(0)));
    std::int64_t iteration = 0;
    for (auto _ : state) {
        PanTo(int(state.range(0)), iteration++);
        QPainter painter(&canvas);
        Game::Map::Draw(painter);
    }
}
BENCHMARK(BM_PolygonMapRender)->Apply(ZoomArguments);

// The same without names.
void BM_PolygonMapRenderWithoutNames(benchmark::State& state)
{
    LoadEurope();
    Game::Display::ShowCountries = false;
    QImage canvas = NewCanvas(int(state.range(0)));
    std::int64_t iteration = 0;
    for (auto _ : state) {
        PanTo(int(state.range(0)), iteration++);
        QPainter painter(&canvas);
        Game::Map::Draw(painter);
    }
}
BENCHMARK(BM_PolygonMapRenderWithoutNames)->Apply(ZoomArguments);

// The bare minimum the render is measured against: the depth and land polygons in view filled once through
// QPainter, without outlines, borders or names. A polygon's extent in world miles is known before the run, as a
// plain program would keep it; only those whose extent meets the canvas are turned into screen points and filled.
struct Area {
    const std::vector<double>* Locations;
    QRectF Extent; // world miles, y up
    bool IsLand;
};

std::vector<Area> Areas()
{
    std::vector<Area> areas;
    const auto add = [&](const std::vector<double>& locations, bool land) {
        double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
        for (std::size_t k = 0; k + 1 < locations.size(); k += 2) {
            left = std::min(left, locations[k]), right = std::max(right, locations[k]);
            bottom = std::min(bottom, locations[k + 1]), top = std::max(top, locations[k + 1]);
        }
        areas.push_back({&locations, QRectF(QPointF(left, bottom), QPointF(right, top)), land});
    };
    for (const auto& area : Game::Map::DepthPolygons)
        add(area.Locations, false);
    for (const auto& area : Game::Map::LandPolygons)
        add(area.Locations, true);
    return areas;
}

[[gnu::noinline]] void BareFill(QPainter& painter, const std::vector<Area>& areas) // kept whole for counts
{
    // The canvas in world miles, from its corners.
    const QPointF a = Game::Display::CalcWorldPoint(QPointF(0, 0));
    const QPointF b = Game::Display::CalcWorldPoint(QPointF(Canvas.width(), Canvas.height()));
    const QRectF view = QRectF(a, b).normalized();
    const QColor depth = Game::Display::Colors::Depth4Color.ToQColor();
    const QColor land = Game::Display::Colors::MapLandColor.ToQColor();
    painter.setPen(Qt::NoPen);
    QPolygonF polygon;
    for (const Area& area : areas) {
        if (!area.Extent.intersects(view) && !view.contains(area.Extent.topLeft()))
            continue;
        polygon.clear();
        const std::vector<double>& locations = *area.Locations;
        for (std::size_t k = 0; k + 1 < locations.size(); k += 2)
            polygon << Game::Display::CalcScreenPoint(QPointF(locations[k], locations[k + 1]));
        painter.setBrush(area.IsLand ? land : depth);
        painter.drawPolygon(polygon);
    }
}

void BM_BarePolygonFill(benchmark::State& state)
{
    LoadEurope();
    QImage canvas = NewCanvas(int(state.range(0)));
    const std::vector<Area> areas = Areas();
    std::int64_t iteration = 0;
    for (auto _ : state) {
        PanTo(int(state.range(0)), iteration++);
        QPainter painter(&canvas);
        BareFill(painter, areas);
    }
}
BENCHMARK(BM_BarePolygonFill)->Apply(ZoomArguments);

// A repaint with nothing changed.
void BM_PolygonMapRepaint(benchmark::State& state)
{
    LoadEurope();
    QImage canvas = NewCanvas(1);
    PanTo(1, 0);
    for (auto _ : state) {
        QPainter painter(&canvas);
        Game::Map::Draw(painter);
    }
}
BENCHMARK(BM_PolygonMapRepaint)->Unit(benchmark::kMillisecond);

} // namespace
