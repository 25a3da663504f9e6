// Frames of the map canvas through its layer table on a 1920 x 1080 canvas: the Europe polygon map with its names
// and the grid, and 1,000 units with four-line tags, ten turns of track and leaders, viewed as Blue. A frame after
// a change of view draws everything; a frame while units move reuses the map picture; a frame while the cursor or
// a ruler is dragged over a standing view reuses both pictures. The units are those of the symbology benchmark's
// scene (tests/symbology/UnitsScene.h).
#include "../tests/symbology/UnitsScene.h"

#include "maps/Map.h"
#include "maps/MercatorPolygon.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/UnitTypes.h"
#include "shell/RepeatingFailures.h"
#include "shell/SaveFile.h"
#include "view/CanvasLayers.h"
#include "view/Colors.h"
#include "view/Cursor.h"
#include "view/DisplaySettings.h"
#include "view/FrameSnapshot.h"
#include "view/Grid.h"
#include "view/ScreenTransform.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

namespace D = Game::Display;

const QSize Canvas = Testing::UnitsScene::Canvas;

void LoadEurope()
{
    static bool loaded = false;
    if (loaded)
        return;
    const QByteArray text = Shell::ReadWholeFile(QStringLiteral(KORVANE_MAPS_DIR "/europe_10m.json"));
    Game::Map::MercatorPolygon::LoadMapData(Shell::Json::Parse(text.left(text.indexOf('\n'))));
    loaded = true;
}

void BuildScenario()
{
    Game::ClearScenario();
    if (Game::Unit::AirTypes.isEmpty())
        Game::Unit::InitAllTypes();
    D::CanvasSize = Canvas;
    D::Reset();
    D::SetGridLines();
    D::Colors::Reset();
    LoadEurope();
    Game::Map::TypeOfMap = Game::Map::PolygonMap;
    Game::Map::ResizePicture(Canvas.width(), Canvas.height());
    const auto clock = Shell::GameTime::ParseSql(QStringLiteral("2024-05-06 12:00:00"));
    Game::Status::CurrentPositionTime = clock;
    Game::Status::IsScenarioLoaded = true;
    Game::Status::PlayerSide = QStringLiteral("Referee");
    D::ShowSide = QStringLiteral("Blue");
    D::ShowTracks = D::ShowSpeedLeaders = D::ShowTextTags = D::ShowGrid = true;
    D::ZoomScale = 2;
    D::OffsetX = Canvas.width() / 2;
    D::OffsetY = Canvas.height() / 2;
    D::GridLineIndex = D::GridIndexForZoom(D::ZoomScale);
    // Twice as far apart at half the zoom: on the canvas the units lie where the symbology benchmark has them.
    Testing::UnitsScene::AddUnits(clock, 2);
}

struct Frames {
    QImage canvas{Canvas, QImage::Format_ARGB32_Premultiplied};
    D::CanvasCaches caches;

    void Paint()
    {
        {
            QPainter painter(&canvas);
            D::PaintFrame(painter, D::FrameSnapshot::Take(Canvas), caches);
        }
        Shell::PaintFailures().EndPass();
    }
};

void Report(benchmark::State& state, const Frames& frames)
{
    state.counters["map pictures"] = frames.caches.MapRenders();
    state.counters["unit pictures"] = frames.caches.UnitRenders();
}

// A pan or a zoom: every layer is drawn again.
void BM_FrameAfterViewChange(benchmark::State& state)
{
    BuildScenario();
    Frames frames;
    int step = 0;
    for (auto _ : state) {
        D::OffsetX += (++step % 2) ? 100 : -100;
        frames.Paint();
    }
    Report(state, frames);
    Game::ClearScenario();
}
BENCHMARK(BM_FrameAfterViewChange)->Unit(benchmark::kMillisecond);

// A second of a move: the units are drawn again over the kept map picture.
void BM_FrameWhileUnitsMove(benchmark::State& state)
{
    BuildScenario();
    Frames frames;
    frames.Paint();
    for (auto _ : state) {
        frames.caches.UnitsChanged();
        frames.Paint();
    }
    Report(state, frames);
    Game::ClearScenario();
}
BENCHMARK(BM_FrameWhileUnitsMove)->Unit(benchmark::kMillisecond);

// A drag over a standing view (the cursor point, a ruler, a relocation's pointer before it moves anything):
// both pictures are laid down as they are, the cursor drawn over them.
void BM_FrameWhileDragging(benchmark::State& state)
{
    BuildScenario();
    D::ShowCursor = true;
    Frames frames;
    frames.Paint();
    int x = 100;
    for (auto _ : state) {
        D::Cursor::SetPoints(x = (x + 7) % 1800, 500);
        frames.Paint();
    }
    Report(state, frames);
    Game::ClearScenario();
}
BENCHMARK(BM_FrameWhileDragging)->Unit(benchmark::kMillisecond);

} // namespace
