// The unit editor of a unit that holds 50 sensor arcs, 50 weapon arcs and 100 passive bearings, 1,000 units loaded:
// opened on it, every panel built and filled and the window shown and painted once, and closed again, its
// panels writing what they hold and the window deleted. Kind by kind; each within one frame. The posted events a
// running event loop would deliver are delivered in each step, as its cost.
#include "model/Perception.h"
#include "sensing/Arc.h"
#include "sensing/Bearing.h"
#include "support/EditorUnits.h"
#include "ui/editors/WindowUnit.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Game::Unit::Kind;

// The unit of the kind in a referee scenario, given 50 sensor and 50 weapon arcs, 100 bearings on units of the
// other side and a perception of each side.
Game::UnitPtr Load(Kind kind)
{
    const Game::UnitPtr edited = Bench::LoadEditorUnits(kind, QStringLiteral("Blue"));
    Game::Status::IsScenarioLoaded = Game::Status::IsRefereeMode = true;
    Game::Status::PlayerSide = QStringLiteral("Referee");
    for (auto* arcs : {&edited->SensorArray, &edited->WeaponArray})
        for (int i = 0; i < 50; ++i) {
            auto arc = std::make_shared<Game::RangeGraphics::CArc>();
            arc->Label = QStringLiteral("Arc %1").arg(i);
            arc->MaxRange = 10 + i;
            arc->ArcAngle = 90;
            arcs->push_back(arc);
        }
    for (int i = 0, emitter = 0; i < 100; ++emitter) {
        const Game::UnitPtr& other = Game::UnitArray[std::size_t(emitter)];
        if (other->Side == edited->Side)
            continue;
        auto bearing = std::make_shared<Game::PassiveBearings::CBearing>();
        bearing->Observer = edited;
        bearing->Emitter = other;
        bearing->Type = i % 2 ? QStringLiteral("ES") : QStringLiteral("Sonar");
        bearing->Label = QStringLiteral("Bearing %1").arg(i);
        bearing->ShowAsSide = QStringLiteral("Hostile");
        bearing->BeamWidth = 5;
        bearing->PositionTimeStart = Game::Status::CurrentPositionTime;
        bearing->PositionTimeEnd = Game::Status::CurrentPositionTime.AddSeconds(3600);
        edited->BearingArray.push_back(bearing);
        ++i;
    }
    for (const char* side : {"Blue", "Red"}) {
        auto perception = std::make_shared<Game::Perception::CPerception>(QString::fromLatin1(side));
        perception->PositionTimeStart = Game::Status::CurrentPositionTime;
        perception->PositionTimeEnd = Game::Status::CurrentPositionTime.AddSeconds(3600);
        edited->PerceptionArray.push_back(perception);
    }
    return edited;
}

double Seconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

void BM_UnitEditor(benchmark::State& state, Kind kind, bool opening)
{
    const Game::UnitPtr unit = Load(kind);
    for (auto _ : state) {
        Game::Status::SelectedUnit = unit;
        const auto start = std::chrono::steady_clock::now();
        WindowUnit* editor = WindowUnit::Get();
        if (!editor) {
            state.SkipWithError("no editor opened");
            break;
        }
        // What the event loop would do before the next frame: the posted layouts and polish, then the paint.
        QApplication::sendPostedEvents();
        editor->repaint();
        const auto opened = std::chrono::steady_clock::now();
        editor->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::sendPostedEvents();
        const auto closed = std::chrono::steady_clock::now();
        state.SetIterationTime(Seconds(opening ? opened - start : closed - opened));
    }
    Game::ClearScenario();
}

void Register()
{
    for (const auto& info : Game::Unit::Kinds())
        for (bool opening : {true, false})
            benchmark::RegisterBenchmark((std::string(opening ? "UnitEditorOpen/" : "UnitEditorClose/") +
                                          info.defaultType).c_str(),
                                         [kind = info.kind, opening](benchmark::State& state) {
                                             BM_UnitEditor(state, kind, opening);
                                         })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
}

const int registered = (Register(), 0);

} // namespace
