// Frames of the main window's map canvas itself, as the program paints them, over the canvas scene
// (support/CanvasScene.h): what a user waits for on each second of a move, the units drawn again over the kept
// map picture and the frame laid onto the window.
#include "support/CanvasScene.h"

#include "scenario/GameReset.h"
#include "ui/main/CanvasMap.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

// The argument is the number of units, all on the canvas: the frame grows with them, its CPU counted on every
// thread the frame uses.
void BM_CanvasFrameWhileUnitsMove(benchmark::State& state)
{
    Bench::CanvasScene::Build(int(state.range(0)));
    CanvasMap canvas;
    canvas.resize(Bench::CanvasScene::Canvas);
    canvas.show();
    canvas.Settle();
    QApplication::processEvents();
    // The first frame after a load also lays out and rasterises every tag.
    QElapsedTimer first;
    first.start();
    canvas.repaint();
    state.counters["first_frame_ms"] = double(first.nsecsElapsed()) / 1e6;
    for (auto _ : state) {
        canvas.UnitsChanged();
        canvas.repaint();
    }
    state.counters["unit pictures"] = canvas.Caches().UnitRenders();
    Game::ClearScenario();
}
BENCHMARK(BM_CanvasFrameWhileUnitsMove)
    ->ArgName("units")
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
