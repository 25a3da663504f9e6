// One move of a turn for many movable units, second by second through the move timer's one-second step. Units
// carry routes, ranges, climbs and perception records, as in a scenario.
#include "model/Game.h"
#include "model/Perception.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitNumbers.h"
#include "movement/MoveStep.h"
#include "movement/WayPoint.h"
#include "shell/App.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Game;

const Shell::GameTime MoveStart = Shell::GameTime::FromFields(2024, 5, 6, 12, 0, 0).value();

Unit::MovableUnitPtr MakeMover(int index)
{
    Unit::MovableUnitPtr unit;
    switch (index % 3) {
    case 0: unit = std::make_shared<Unit::CSurfaceUnit>(); break;
    case 1: {
        auto plane = std::make_shared<Unit::CAirUnit>();
        plane->Altitude = 1000;
        plane->RateOfClimb = 900;
        unit = plane;
        break;
    }
    default: {
        auto boat = std::make_shared<Unit::CSubsurfaceUnit>();
        boat->RateOfAscent = 360;
        unit = boat;
        break;
    }
    }
    unit->Location = QPointF(index % 50, index / 50);
    unit->Speed = 10 + index % 20;
    unit->Course = (index * 37) % 360;
    unit->Range = index % 2 ? -1 : 10000;
    for (const char* side : {"Blue", "Red"})
        unit->PerceptionArray.push_back(std::make_shared<Perception::CPerception>(QString::fromLatin1(side)));
    // Legs every 45 s and one beyond the move, so the route lasts and no final-waypoint question is asked.
    for (int leg = 1; leg <= 8; ++leg) {
        auto point = std::make_shared<WayPoint::CWayPoint>();
        point->PositionTime = MoveStart.AddSeconds(45 * leg + index % 7);
        point->Location = unit->Location + QPointF(leg * 0.1, leg * 0.05);
        point->Course = (unit->Course + 30 * leg) - 360 * ((int(unit->Course) + 30 * leg) / 360);
        point->Speed = unit->Speed + leg % 3;
        point->AssignedAltitudeDepth = 500 * leg;
        point->Ascent = 600;
        point->Descent = 600;
        unit->FutureWaypoints.push_back(point);
    }
    return unit;
}

// A fresh scenario of `units` movers at the start of a move, as the do-move button leaves it.
void PrepareMove(int units)
{
    ClearScenario();
    Status::CurrentPositionTime = MoveStart;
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
