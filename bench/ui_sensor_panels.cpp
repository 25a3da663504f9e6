// The Sensors and Passive Bearings tabs at scale, with 1,000 units loaded: a bearing list of 1,000 bearings and an
// arc table of 200 arcs built and filled (each under 5 ms), the emitter menu of 1,000 units built (within a 16 ms
// frame), and one keystroke typed into an arc's cell over the real main window, through the unit's edit and the
// window's handling of it up to the repaint it asks for (under 1 ms).
#include "editors/ArcRows.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitTypes.h"
#include "scenario/GameReset.h"
#include "scenario/ScenarioContent.h"
#include "ui/editors/ArcPanel.h"
#include "ui/editors/ArcTableView.h"
#include "ui/editors/BearingListModel.h"
#include "ui/editors/BearingPanel.h"
#include "ui/editors/PanelListView.h"
#include "ui/editors/UnitPanelHost.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/WindowMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

const Shell::GameTime Clock = Shell::GameTime::FromFields(2024, 5, 6, 12, 0, 0).value();

struct Host : UnitPanelHost {
    void ResetSide() override {}
};

// 1,000 surface ships, the first Blue and the others Red, spread over the map; gives the first, whose editor is
// open. It holds `bearings` bearings, one on each of as many others, and `arcs` sensor arcs.
Game::UnitPtr Load(int bearings, int arcs)
{
    if (Game::Unit::AirTypes.isEmpty())
        Game::Unit::InitAllTypes();
    Game::ScenarioContent content;
    content.CurrentTurnTime = content.CurrentPositionTime = content.MovementEndTime = Clock;
    content.Turns.push_back(Game::Turn::CTurn{Clock, Game::DateInterval{3, 0}});
    content.ScenarioName = QStringLiteral("Narrow Seas");
    for (int i = 0; i < 1000; ++i) {
        auto ship = std::make_shared<Game::Unit::CSurfaceUnit>();
        ship->Side = i == 0 ? QStringLiteral("Blue") : QStringLiteral("Red");
        ship->Name = QStringLiteral("Ship %1").arg(i);
        ship->UnitClass = QStringLiteral("Class %1").arg(i % 7);
        ship->Number = 1 + i % 3;
        ship->TrackNumber = 1001 + i;
        ship->Location = QPointF(i % 40 * 5.0, i / 40 * 5.0);
        ship->PositionTimeCreated = Clock;
        ship->PositionTimeDeleted = Clock.AddYears(1);
        content.Units.push_back(ship);
    }
    const Game::UnitPtr observer = content.Units.front();
    for (int i = 0; i < bearings; ++i) {
        auto bearing = std::make_shared<Game::PassiveBearings::CBearing>();
        bearing->Observer = observer;
        bearing->Emitter = content.Units[std::size_t(1 + i % 999)];
        bearing->Type = QStringLiteral("ES");
        bearing->Label = QStringLiteral("Emitter %1").arg(i);
        bearing->ShowAsSide = QStringLiteral("Hostile");
        bearing->BeamWidth = 20;
        bearing->BeamLength = 250;
        bearing->PositionTimeStart = Clock;
        bearing->PositionTimeEnd = Clock.AddYears(1);
        observer->BearingArray.push_back(bearing);
    }
    for (int i = 0; i < arcs; ++i) {
        auto arc = std::make_shared<Game::RangeGraphics::CArc>();
        arc->Label = QStringLiteral("Sensor %1").arg(i);
        arc->MaxRange = 12.5 + i;
        arc->StartAngle = i % 360;
        arc->ArcAngle = 45;
        observer->SensorArray.push_back(arc);
    }
    Game::InstallScenario(std::move(content));
    Game::Status::PlayerSide = QStringLiteral("Referee");
    Game::Status::SelectedUnit = observer;
    return observer;
}

void BM_BearingListOf1000Fills(benchmark::State& state)
{
    const Game::UnitPtr unit = Load(1000, 0);
    Host host;
    for (auto _ : state) {
        BearingPanel panel(host, unit);
        benchmark::DoNotOptimize(panel.Model().rowCount());
    }
    Game::ClearScenario();
}
BENCHMARK(BM_BearingListOf1000Fills)->Unit(benchmark::kMicrosecond);

void BM_EmitterMenuOf1000UnitsBuilds(benchmark::State& state)
{
    const Game::UnitPtr unit = Load(0, 0);
    Host host;
    BearingPanel panel(host, unit);
    panel.resize(700, 320);
    panel.show();
    QApplication::processEvents();
    panel.PushAdd()->click();
    // The blank row's type chosen from its menu, so its emitter cell offers the units.
    const auto typeMenu = panel.ContextualMenu(panel.ListboxBearings()->visualRect(panel.Model().index(0, 0)).center());
    typeMenu->actions().front()->trigger();
    const QPoint emitterCell = panel.ListboxBearings()->visualRect(panel.Model().index(0, 1)).center();
    std::size_t entries = 0;
    for (auto _ : state) {
        const auto menu = panel.ContextualMenu(emitterCell);
        entries = std::size_t(menu->actions().size());
    }
    state.counters["entries"] = double(entries);
    Game::ClearScenario();
}
BENCHMARK(BM_EmitterMenuOf1000UnitsBuilds)->Unit(benchmark::kMillisecond);

void BM_ArcTableOf200Fills(benchmark::State& state)
{
    const Game::UnitPtr unit = Load(0, 200);
    Host host;
    for (auto _ : state) {
        ArcPanel panel(host, unit, Editors::SensorArcRow());
        benchmark::DoNotOptimize(panel.ListboxArcs()->model()->rowCount());
    }
    Game::ClearScenario();
}
BENCHMARK(BM_ArcTableOf200Fills)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeInAnArcCellWith1000Units(benchmark::State& state)
{
    // The window's opening resets the game: the scenario comes after.
    WindowMain& window = WindowMain::Get();
    const Game::UnitPtr unit = Load(0, 20);
    window.show();
    window.Canvas()->Settle();
    QApplication::processEvents();
    Host host;
    ArcPanel panel(host, unit, Editors::SensorArcRow());
    panel.show();
    QApplication::processEvents();
    ArcTableView* list = panel.ListboxArcs();
    list->edit(list->model()->index(0, Editors::ArcName));
    auto* editor = list->viewport()->findChild<QLineEdit*>();
    if (!editor) {
        state.SkipWithError("no cell editor");
        return;
    }
    editor->setFocus();
    bool typing = true;
    for (auto _ : state) {
        // A letter, then its removal: every keystroke changes the label.
        QKeyEvent press(QEvent::KeyPress, typing ? Qt::Key_X : Qt::Key_Backspace, Qt::NoModifier,
                        typing ? QStringLiteral("x") : QString());
        QApplication::sendEvent(editor, &press);
        typing = !typing;
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["label"] = double(unit->SensorArray[0]->Label.size());
    panel.hide();
    Game::Status::IsScenarioSaved = true;
    Game::Reset();
}
BENCHMARK(BM_KeystrokeInAnArcCellWith1000Units)->Unit(benchmark::kMicrosecond);

} // namespace
