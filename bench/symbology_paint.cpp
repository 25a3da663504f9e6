// One repaint of the unit layers over the units scene (tests/symbology/UnitsScene.h): 1,000 units of mixed kinds
// and sides, each with a four-line tag, ten turns of track and its leaders, on a 1920 x 1080 canvas. Beside it the
// same scene drawn with plain painter calls (support/PlainUnits.h), the floor the repaint is measured against in
// the same run as the machine's load moves both, and a bare fill of the canvas. Read the medians of a few
// repetitions (--benchmark_repetitions=9).
#include "../tests/symbology/UnitsScene.h"
#include "support/PlainUnits.h"

#include "model/UnitTypes.h"
#include "scenario/GameReset.h"
#include "symbology/SymbolGenerator.h"
#include "view/Colors.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void BuildScenario(std::int64_t symbolSet)
{
    Game::ClearScenario();
    if (Game::Unit::AirTypes.isEmpty())
        Game::Unit::InitAllTypes();
    Game::Display::Reset();
    Game::Display::Colors::Reset();
    Testing::UnitsScene::Build(symbolSet);
}

void Paint(benchmark::State& state)
{
    BuildScenario(state.range(0));
    QImage canvas(Testing::UnitsScene::Canvas, QImage::Format_ARGB32_Premultiplied);
    {
        // The first repaint of a scenario also lays out and rasterises every tag and cuts the symbol sheets: a
        // cost paid once, not on every repaint.
        QPainter painter(&canvas);
        Game::SymbolGenerator::Draw(painter);
    }
    for (auto _ : state) {
        // The map under the units is another layer's work: only the unit pass is timed.
        state.PauseTiming();
        canvas.fill(QColor(0x46, 0x46, 0x46));
        state.ResumeTiming();
        QPainter painter(&canvas);
        Game::SymbolGenerator::Draw(painter);
    }
    Game::ClearScenario();
}

// The same scene drawn with plain painter calls, each unit's picture made once before the run.
void PlainPaint(benchmark::State& state)
{
    BuildScenario(state.range(0));
    QImage canvas(Testing::UnitsScene::Canvas, QImage::Format_ARGB32_Premultiplied);
    const Bench::PlainUnits units;
    for (auto _ : state) {
        state.PauseTiming();
        canvas.fill(QColor(0x46, 0x46, 0x46));
        state.ResumeTiming();
        QPainter painter(&canvas);
        units.Paint(painter);
    }
    Game::ClearScenario();
}

void BareFill(benchmark::State& state)
{
    QImage canvas(Testing::UnitsScene::Canvas, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&canvas);
        painter.fillRect(canvas.rect(), QColor(0x46, 0x46, 0x46));
    }
}

} // namespace

// The argument is the symbol set: 0 CWS colour filled, 3 NTDS, 4 WW2. The processor time is that of every thread,
// the pixel batch's helpers' too.
BENCHMARK(Paint)->Arg(0)->Arg(3)->Arg(4)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PlainPaint)->Arg(0)->Arg(3)->Arg(4)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BareFill)->Unit(benchmark::kMillisecond);
