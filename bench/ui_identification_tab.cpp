// The Identification tab of a unit editor for a newly selected unit, with 1,000 units loaded: its identification
// and text-tag panels built and filled from the unit, kind by kind, and the same tab shown and painted once.
#include "model/Game.h"
#include "model/Status.h"
#include "model/UnitKinds.h"
#include "model/UnitTypes.h"
#include "scenario/GameReset.h"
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

// 1,000 units of the eight kinds in turn; gives the last of the kind, as the selection the editor opens for.
Game::UnitPtr Load(Kind kind)
{
    Game::ClearScenario();
    if (Game::Unit::AirTypes.isEmpty())
        Game::Unit::InitAllTypes();
    Game::UnitPtr last;
    const auto& kinds = Game::Unit::Kinds();
    for (int i = 0; i < 1000; ++i) {
        Game::UnitPtr unit = Game::Unit::MakeUnit(kinds[i % kinds.size()].kind);
        unit->Side = i % 2 ? QStringLiteral("Blue") : QStringLiteral("Red");
        unit->Name = QStringLiteral("Unit %1").arg(i);
        unit->UnitClass = QStringLiteral("Class %1").arg(i % 7);
        Game::UnitArray.push_back(unit);
        if (unit->GetKind() == kind)
            last = unit;
    }
    Game::Status::SelectedUnit = last;
    return last;
}

void BM_IdentificationTab(benchmark::State& state, Kind kind, bool shown)
{
    const Game::UnitPtr unit = Load(kind);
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
