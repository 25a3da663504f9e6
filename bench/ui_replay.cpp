// One replayed second with its frame, as the user waits for it at "60x": the tick of the replay over the played
// history of the replay scene (support/ReplayScene.h) on the Europe map, the main window's refreshes that follow
// its announcement, and the map canvas painted anew, on a canvas of 1920 x 1080. It must fit the 16 ms between
// two ticks.
#include "support/ReplayScene.h"

#include "movement/TurnReplay.h"
#include "scenario/GameReset.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/WindowMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using Game::Replay::TurnReplay;

void BM_ReplayedSecondWithItsFrame(benchmark::State& state)
{
    WindowMain& window = WindowMain::Get();
    window.resize(window.size() + (QSize(1920, 1080) - window.Canvas()->size()));
    QApplication::processEvents();
    Bench::ReplayScene::Install(10, true);
    window.Canvas()->Settle();
    QApplication::processEvents();
    TurnReplay replay;
    replay.Open();
    replay.PlayOrPause();
    for (auto _ : state) {
        replay.Tick();
        window.Canvas()->repaint();
        QApplication::processEvents();
        if (replay.IsPaused()) {
            state.PauseTiming();
            replay.PlayOrPause();
            state.ResumeTiming();
        }
    }
    state.counters["canvas width"] = window.Canvas()->width();
    replay.Close(false);
    Game::ClearScenario();
    QApplication::processEvents();
}
BENCHMARK(BM_ReplayedSecondWithItsFrame)->Unit(benchmark::kMillisecond);

} // namespace
