// The Perception tab of a unit editor, with 1,000 units loaded and the edited unit holding 10,000 perception
// records of both sides (a long history of three-minute versions, the two in force last): the panel of each kind
// built and filled from the records, built and painted once, and one versioned edit (a detail box pressed a
// second after the record in force began).
#include "support/EditorUnits.h"
#include "ui/editors/PerceptionPanel.h"
#include "ui/editors/PressCheckBox.h"
#include "ui/editors/UnitPanelHost.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

using Game::Unit::Kind;

struct Host : UnitPanelHost {
    void ResetSide() override {}
};

constexpr int Records = 10000;

// The thousand units; the last Blue one of the kind gets the records, Blue and Red by turns, and is selected.
Game::UnitPtr Load(Kind kind)
{
    const Game::UnitPtr last = Bench::LoadEditorUnits(kind, QStringLiteral("Blue"));
    const auto clock = Game::Status::CurrentPositionTime;
    const int versions = Records / 2;
    for (int i = 0; i < Records; ++i) {
        const int version = i / 2;
        auto record = std::make_shared<Game::Perception::CPerception>(i % 2 ? QStringLiteral("Red")
                                                                            : QStringLiteral("Blue"));
        record->PositionTimeStart = clock.AddSeconds(-180 * std::int64_t(versions - version));
        record->PositionTimeEnd = version + 1 == versions ? record->PositionTimeStart.AddYears(1)
                                                          : record->PositionTimeStart.AddSeconds(180);
        record->ShowAsSide = QStringLiteral("Blue");
        record->ShowAsType = Game::Unit::TypeList(kind).last();
        last->PerceptionArray.push_back(record);
    }
    return last;
}

void BM_PerceptionTabOpen(benchmark::State& state, Kind kind, bool shown)
{
    const Game::UnitPtr unit = Load(kind);
    Host host;
    for (auto _ : state) {
        QWidget page;
        page.resize(700, 345);
        (new PerceptionPanel(host, unit, &page))->move(20, 38);
        if (shown) {
            page.show();
            page.repaint();
        }
    }
    Game::ClearScenario();
}

// Each press comes a second after the last, so each ends the record in force and appends its next version.
void BM_PerceptionVersionedEdit(benchmark::State& state, Kind kind)
{
    const Game::UnitPtr unit = Load(kind);
    Host host;
    QWidget page;
    page.resize(700, 345);
    auto* panel = new PerceptionPanel(host, unit, &page);
    panel->move(20, 38);
    page.show();
    const auto& detail = *panel->Row().details.front();
    PressCheckBox* box = panel->Check(QStringLiteral("CheckRed") + QString::fromLatin1(detail.role));
    const QPointF at(5, 10);
    for (auto _ : state) {
        Game::Status::CurrentPositionTime = Game::Status::CurrentPositionTime.AddSeconds(1);
        QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(box, &press);
    }
    const std::size_t made = unit->PerceptionArray.size() - Records;
    if (made != std::size_t(state.iterations()))
        state.SkipWithError("a press made no version");
    Game::ClearScenario();
}

void Register()
{
    for (const auto& info : Game::Unit::Kinds()) {
        if (info.kind == Kind::ReferencePoint)
            continue; // its editor has no Perception tab
        const std::string kind = info.defaultType;
        for (bool shown : {false, true})
            benchmark::RegisterBenchmark(
                (std::string(shown ? "PerceptionTabShown/" : "PerceptionTabBuilt/") + kind).c_str(),
                [kind = info.kind, shown](benchmark::State& state) { BM_PerceptionTabOpen(state, kind, shown); })
                ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("PerceptionVersionedEdit/" + kind).c_str(),
                                     [kind = info.kind](benchmark::State& state) {
                                         BM_PerceptionVersionedEdit(state, kind);
                                     })
            ->Unit(benchmark::kMicrosecond);
    }
}

const int registered = (Register(), 0);

} // namespace
