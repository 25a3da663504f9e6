// Frames of the main window's map canvas itself, as the program paints them, over the canvas scene
// (support/CanvasScene.h): what a user waits for on each second of a move, the units drawn again over the kept
// map picture and the frame laid onto the window.
#include "support/CanvasScene.h"

#include "scenario/GameReset.h"
#include "ui/main/CanvasMap.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_CanvasFrameWhileUnitsMove(benchmark::State& state)
{
    Bench::CanvasScene::Build();
    CanvasMap canvas;
    canvas.resize(Bench::CanvasScene::Canvas);
    canvas.show();
    canvas.Settle();
    QApplication::processEvents();
    canvas.repaint();
    for (auto _ : state) {
        canvas.UnitsChanged();
        canvas.repaint();
    }
    state.counters["unit pictures"] = canvas.Caches().UnitRenders();
    Game::ClearScenario();
}
BENCHMARK(BM_CanvasFrameWhileUnitsMove)->Unit(benchmark::kMillisecond);

} // namespace
