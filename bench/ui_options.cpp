// What one choice in the colour editor or the display options costs on the main window's canvas, over the canvas
// scene (support/CanvasScene.h, the Europe map and 1,000 units): the choice is announced, the canvas follows the
// announcement as the main window has it do, and the next frame draws the map picture and the units again. One
// map picture per choice (the counter) shows that a choice repaints the canvas once. A pan on the same canvas is
// the reference: a frame that draws every layer again, as these do.
#include "support/CanvasScene.h"

#include "scenario/GameReset.h"
#include "shell/Changes.h"
#include "ui/main/CanvasMap.h"
#include "view/ColorRows.h"
#include "view/DisplayChoices.h"
#include "view/DisplaySettings.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

void MeasureChoice(benchmark::State& state, const std::function<void(int)>& choose)
{
    Bench::CanvasScene::Build();
    CanvasMap canvas;
    QObject::connect(&Shell::Changes::Get(), &Shell::Changes::DisplayChanged, &canvas, &CanvasMap::UnitsChanged);
    canvas.resize(Bench::CanvasScene::Canvas);
    canvas.show();
    canvas.Settle();
    QApplication::processEvents();
    canvas.repaint();
    const int before = canvas.Caches().MapRenders();
    int i = 0;
    for (auto _ : state) {
        choose(i++);
        canvas.repaint();
    }
    state.counters["map pictures per choice"] = double(canvas.Caches().MapRenders() - before) / double(i);
    Game::ClearScenario();
    Game::Display::Colors::Reset();
    Game::Display::Choices::Choose(Game::Display::Choices::Popup::SymbolScale, 0);
}

// A land colour picked in the colour editor: the map's land fills change.
void BM_RepaintAfterAColourChange(benchmark::State& state)
{
    using namespace Game::Display::Colors;
    const Color colors[] = {Color::Rgb(0x60, 0x40, 0x30), Color::Rgb(0x55, 0x57, 0x47)};
    MeasureChoice(state, [&](int i) { SetRowColor(9, colors[i % 2]); });
}
BENCHMARK(BM_RepaintAfterAColourChange)->Unit(benchmark::kMillisecond);

// "Large 1.5x" and "Normal 1.0x" in turn: symbols, texts and line widths change size.
void BM_RepaintAfterAScaleChange(benchmark::State& state)
{
    using namespace Game::Display::Choices;
    MeasureChoice(state, [](int i) { Choose(Popup::SymbolScale, i % 2 == 0 ? 1 : 0); });
}
BENCHMARK(BM_RepaintAfterAScaleChange)->Unit(benchmark::kMillisecond);

// The reference: a pan of 100 pixels and back, which draws every layer again on the same canvas.
void BM_RepaintAfterAPan(benchmark::State& state)
{
    MeasureChoice(state, [](int i) {
        Game::Display::OffsetX += i % 2 == 0 ? 100 : -100;
        emit Shell::Changes::Get().DisplayChanged();
    });
}
BENCHMARK(BM_RepaintAfterAPan)->Unit(benchmark::kMillisecond);

} // namespace
