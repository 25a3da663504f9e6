// The Position tab of a unit editor for a newly selected unit, with 1,000 units loaded: its position panel (the
// picker listing the other 999) and the kind's range, altitude or depth panels built and filled from the unit,
// kind by kind, for the referee and for a player whose picker asks what his side sees; and the tab shown and
// painted once.
#include "editors/MotionFields.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/UnitKinds.h"
#include "model/UnitTypes.h"
#include "scenario/GameReset.h"
#include "ui/editors/MotionFieldPanel.h"
#include "ui/editors/PositionPanel.h"
#include "ui/editors/UnitPanelHost.h"
#include "view/DisplaySettings.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using Game::Unit::Kind;

struct Host : UnitPanelHost {
    void ResetSide() override {}
};

// 1,000 units of the eight kinds in turn, every other eight Red with a Blue record; gives the last of the kind, as
// the selection the editor opens for.
Game::UnitPtr Load(Kind kind, const QString& playerSide)
{
    Game::ClearScenario();
    if (Game::Unit::AirTypes.isEmpty())
        Game::Unit::InitAllTypes();
    Game::Status::PlayerSide = playerSide;
    Game::Display::ShowSide = playerSide == QLatin1String("Referee") ? QStringLiteral("All") : playerSide;
    Game::UnitPtr last;
    const auto& kinds = Game::Unit::Kinds();
    for (int i = 0; i < 1000; ++i) {
        Game::UnitPtr unit = Game::Unit::MakeUnit(kinds[i % kinds.size()].kind);
        unit->Side = (i / 8) % 2 ? QStringLiteral("Blue") : QStringLiteral("Red");
        unit->Name = QStringLiteral("Unit %1").arg(i);
        unit->UnitClass = QStringLiteral("Class %1").arg(i % 7);
        unit->Location = QPointF(i, -i);
        if ((i / 8) % 2 == 0)
            unit->PerceptionArray.push_back(std::make_shared<Game::Perception::CPerception>(QStringLiteral("Blue")));
        Game::UnitArray.push_back(unit);
        if (unit->GetKind() == kind && unit->Side == QLatin1String("Blue"))
            last = unit;
    }
    Game::Status::SelectedUnit = last;
    return last;
}

void BM_PositionTab(benchmark::State& state, Kind kind, const QString& playerSide, bool shown)
{
    const Game::UnitPtr unit = Load(kind, playerSide);
    Host host;
    for (auto _ : state) {
        QWidget page;
        page.resize(700, 345);
        (new PositionPanel(host, unit, &page))->move(20, 38);
        for (const Editors::MotionFieldRow* row : Editors::MotionFieldsOf(kind))
            (new MotionFieldPanel(host, unit, row->field, &page))
                ->move(Editors::MotionValueOf(*row, kind).place.topLeft());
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
        for (const char* side : {"Referee", "Blue"})
            for (bool shown : {false, true})
                benchmark::RegisterBenchmark((std::string(shown ? "PositionTabShown/" : "PositionTabBuilt/") + side +
                                              "/" + info.defaultType).c_str(),
                                             [kind = info.kind, side = QString::fromLatin1(side), shown](
                                                 benchmark::State& state) { BM_PositionTab(state, kind, side, shown); })
                    ->Unit(benchmark::kMicrosecond);
}

const int registered = (Register(), 0);

} // namespace
