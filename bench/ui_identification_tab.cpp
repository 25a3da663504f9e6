// The Identification tab of a unit editor for a newly selected unit, with 1,000 units loaded: its identification
// and text-tag panels built and filled from the unit, kind by kind, and the same tab shown and painted once.
#include "support/EditorUnits.h"
#include "ui/editors/IdentificationPanel.h"
#include "ui/editors/TextTagPanel.h"
#include "ui/editors/UnitPanelHost.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using Game::Unit::Kind;

struct Host : UnitPanelHost {
    void ResetSide() override {}
};

void BM_IdentificationTab(benchmark::State& state, Kind kind, bool shown)
{
    const Game::UnitPtr unit = Bench::LoadEditorUnits(kind, QStringLiteral("Blue"));
    Host host;
    for (auto _ : state) {
        QWidget page;
        page.resize(700, 345);
        new IdentificationPanel(host, unit, &page);
        (new TextTagPanel(host, unit, &page))->move(282, 38);
        if (shown) {
            page.show();
            page.repaint();
        }
    }
    Game::ClearScenario();
}

void Register()
{
    for (const auto& info : Game::Unit::Kinds())
        for (bool shown : {false, true})
            benchmark::RegisterBenchmark((std::string(shown ? "IdentificationTabShown/" : "IdentificationTabBuilt/") +
                                          info.defaultType).c_str(),
                                         [kind = info.kind, shown](benchmark::State& state) {
                                             BM_IdentificationTab(state, kind, shown);
                                         })
                ->Unit(benchmark::kMicrosecond);
}

const int registered = (Register(), 0);

} // namespace
