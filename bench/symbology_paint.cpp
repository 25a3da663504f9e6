// One repaint of the unit layers over the units scene (tests/symbology/UnitsScene.h): 1,000 units of mixed kinds
// and sides, each with a four-line tag, ten turns of track and its leaders, on a 1920 x 1080 canvas.
#include "../tests/symbology/UnitsScene.h"

#include "model/UnitTypes.h"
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

} // namespace

// The argument is the symbol set: 0 CWS colour filled, 3 NTDS, 4 WW2.
BENCHMARK(Paint)->Arg(0)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);
