// The real Europe polygon map (about 87,000 vertices) on a 1920 x 1080 canvas: a render of the map picture
// from scratch (with its 78 country names, and without), a repaint with nothing changed (one blit), and a bare
// QPainter fill of the same polygons.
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
    Game::Display::ZoomScale = 1;
    Game::Display::OffsetX = Canvas.width() / 2;
    Game::Display::OffsetY = Canvas.height() / 2;
    Game::Map::ResizePicture(Canvas.width(), Canvas.height());
    Game::Map::TypeOfMap = Game::Map::PolygonMap; // the display reset puts the kind back to none
}

QImage NewCanvas()
{
    QImage canvas(Canvas, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Game::Display::Colors::BackgroundColor.ToQColor());
    return canvas;
}

// The map frame with its picture rendered anew every time (the map data marked changed).
void BM_PolygonMapRender(benchmark::State& state)
{
    LoadEurope();
    QImage canvas = NewCanvas();
    for (auto _ : state) {
        Game::Map::DataChanged();
        QPainter painter(&canvas);
        Game::Map::Draw(painter);
    }
}
BENCHMARK(BM_PolygonMapRender)->Unit(benchmark::kMillisecond);

// The same without names: the off-screen picture rendered anew and laid onto the canvas.
void BM_PolygonMapRenderWithoutNames(benchmark::State& state)
{
    LoadEurope();
    Game::Display::ShowCountries = false;
    QImage canvas = NewCanvas();
    for (auto _ : state) {
        Game::Map::DataChanged();
        QPainter painter(&canvas);
        Game::Map::Draw(painter);
    }
}
BENCHMARK(BM_PolygonMapRenderWithoutNames)->Unit(benchmark::kMillisecond);

// A repaint with nothing changed: the picture is laid onto the canvas as it is, then the names.
void BM_PolygonMapRepaint(benchmark::State& state)
{
    LoadEurope();
    QImage canvas = NewCanvas();
    {
        QPainter painter(&canvas);
        Game::Map::Draw(painter);
    }
    for (auto _ : state) {
        QPainter painter(&canvas);
        Game::Map::Draw(painter);
    }
}
BENCHMARK(BM_PolygonMapRepaint)->Unit(benchmark::kMillisecond);

// The bare minimum: every depth and land polygon filled once, without outlines, borders or names.
void BM_BarePolygonFill(benchmark::State& state)
{
    LoadEurope();
    QImage canvas = NewCanvas();
    const QColor land = Game::Display::Colors::MapLandColor.ToQColor();
    const QColor depth = Game::Display::Colors::Depth4Color.ToQColor();
    const auto fill = [](QPainter& painter, const std::vector<double>& locations) {
        QPolygonF polygon;
        polygon.reserve(qsizetype(locations.size() / 2));
        for (std::size_t k = 0; k + 1 < locations.size(); k += 2)
            polygon << Game::Display::CalcScreenPoint(QPointF(locations[k], locations[k + 1]));
        painter.drawPolygon(polygon);
    };
    for (auto _ : state) {
        QPainter painter(&canvas);
        painter.setPen(Qt::NoPen);
        painter.setBrush(depth);
        for (const auto& area : Game::Map::DepthPolygons)
            fill(painter, area.Locations);
        painter.setBrush(land);
        for (const auto& area : Game::Map::LandPolygons)
            fill(painter, area.Locations);
    }
}
BENCHMARK(BM_BarePolygonFill)->Unit(benchmark::kMillisecond);

} // namespace
