// Frames of the map canvas through its layer table, over the canvas scene (support/CanvasScene.h). A frame after
// a change of view draws everything; a frame while units move reuses the map picture; a frame while the cursor or
// a ruler is dragged over a standing view reuses both pictures.
#include "support/CanvasScene.h"

#include "canvas/CanvasLayers.h"
#include "canvas/FrameSnapshot.h"
#include "scenario/GameReset.h"
#include "shell/RepeatingFailures.h"
#include "view/Cursor.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

namespace D = Game::Display;

const QSize Canvas = Bench::CanvasScene::Canvas;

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
    Bench::CanvasScene::Build();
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
    Bench::CanvasScene::Build();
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
    Bench::CanvasScene::Build();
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
