// One repaint of the bearing and arc rows of the canvas layer table with their labels over the sensing scene
// (tests/sensing/SensingScene.h): 200 wedges and 200 arcs, every one labelled, on a 1920 x 1080 canvas. The first
// argument times the whole pass (0), the wedges and arcs alone (1) or the labels alone (2, after one untimed paint of
// the wedges); the second is the zoom, which sets how many pixels the translucent fills cover.
#include "../tests/symbology/SensingRows.h"
#include "../tests/symbology/SensingScene.h"

#include "model/Game.h"
#include "scenario/GameReset.h"
#include "shell/RepeatingFailures.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void BuildScenario(int zoom)
{
    Game::ClearScenario();
    Game::Display::Reset();
    Game::Display::Colors::Reset();
    Testing::SensingScene::Build(zoom);
}

void Paint(benchmark::State& state)
{
    BuildScenario(int(state.range(1)));
    const auto part = state.range(0);
    QImage canvas(Testing::SensingScene::Canvas, QImage::Format_ARGB32_Premultiplied);
    if (part == 2) {
        // Bearing labels lie along the centre lines the wedges store: without one paint of the wedges they would
        // all be searched for along north, a search the whole pass never makes.
        QPainter painter(&canvas);
        Testing::SensingRows::Paint(painter, Testing::SensingRows::Rows::BearingsAndArcs);
    }
    for (auto _ : state) {
        state.PauseTiming();
        canvas.fill(QColor(0x46, 0x46, 0x46));
        state.ResumeTiming();
        QPainter painter(&canvas);
        const auto frame = Game::Display::FrameSnapshot::Take(canvas.size());
        if (part != 2)
            Testing::SensingRows::Paint(painter, frame, Testing::SensingRows::Rows::BearingsAndArcs);
        if (part == 0 || part == 2)
            Testing::SensingRows::Paint(painter, frame, Testing::SensingRows::Rows::Labels);
        painter.end();
        Shell::PaintFailures().EndPass();
    }
    Game::ClearScenario();
}

} // namespace

BENCHMARK(Paint)->ArgsProduct({{0, 1, 2}, {1, 2, 4}})->Unit(benchmark::kMillisecond);
