// One move of a turn for many movable units, second by second through the move timer's one-second step. Units
// carry routes, ranges, climbs and perception records, as in a scenario.
#include "support/Movers.h"

#include "model/Game.h"
#include "model/Perception.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitNumbers.h"
#include "movement/MoveStep.h"
#include "movement/TrackRecords.h"
#include "movement/WayPoint.h"
#include "scenario/GameReset.h"
#include "shell/App.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Game;

Unit::MovableUnitPtr MakeMover(int index)
{
    auto unit = Bench::NewMover(index, QPointF(index % 50, index / 50));
    unit->Range = index % 2 ? -1 : 10000;
    for (const char* side : {"Blue", "Red"})
        unit->PerceptionArray.push_back(std::make_shared<Perception::CPerception>(QString::fromLatin1(side)));
    // Legs every 45 s and one beyond the move.
    Bench::AddRoute(*unit, index, 45, QPointF(0.1, 0.05));
    return unit;
}

// A fresh scenario of `units` movers at the start of a move, as the do-move button leaves it.
void PrepareMove(int units)
{
    ClearScenario();
    Status::CurrentPositionTime = Bench::MoveStart;
    for (int i = 0; i < units; ++i) {
        auto unit = MakeMover(i);
        WayPoint::CreateWaypoint(*unit);
        unit->CalcMoveVector();
        UnitArray.push_back(unit);
    }
}

void RunMove(int seconds)
{
    for (int s = 0; s < seconds; ++s)
        Movement::StepOneSecond();
}

void BM_MoveTurn(benchmark::State& state)
{
    const int units = int(state.range(0));
    const int seconds = int(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        PrepareMove(units);
        state.ResumeTiming();
        RunMove(seconds);
        benchmark::ClobberMemory();
    }
    if (!App::ErrorLog().isEmpty())
        state.SkipWithError("the move logged a failure");
    state.counters["unit_seconds"] =
        benchmark::Counter(double(units) * seconds, benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
    ClearScenario();
}

BENCHMARK(BM_MoveTurn)
    ->ArgsProduct({{250, 500, 1000}, {60, 180}})
    ->ArgNames({"units", "seconds"})
    ->Unit(benchmark::kMillisecond);

} // namespace
