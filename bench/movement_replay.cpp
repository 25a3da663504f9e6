// The turn replay of a played history (support/ReplayScene.h): one replayed second, as each tick of the replay
// timer runs it, for histories of 10, 100 and 1,000 turns (a second must cost the same however long the history),
// a jump to the first turn's start (1,000 units, 100 turns: 0.20 ms with each member's track searched from its end,
// 0.16 ms halved), and opening and closing the replay, which archives and restores every unit.
#include "support/ReplayScene.h"

#include "movement/TurnReplay.h"
#include "scenario/GameReset.h"
#include "shell/App.h"

#include <benchmark/benchmark.h>

namespace {

using Game::Replay::TurnReplay;

// From the start of the last turn, where a walk of each track from its oldest point would cost the most.
void PlayLastTurn(TurnReplay& replay)
{
    replay.BackTurn();
    replay.PlayOrPause();
}

void BM_ReplayedSecond(benchmark::State& state)
{
    const int turns = int(state.range(0));
    Bench::ReplayScene::Install(turns, false);
    TurnReplay replay;
    replay.Open();
    PlayLastTurn(replay);
    for (auto _ : state) {
        replay.Tick();
        if (replay.IsPaused()) {
            state.PauseTiming();
            PlayLastTurn(replay);
            state.ResumeTiming();
        }
    }
    replay.Close(false);
    if (!App::ErrorLog().isEmpty())
        state.SkipWithError("the replay logged a failure");
    Game::ClearScenario();
}
BENCHMARK(BM_ReplayedSecond)->Arg(10)->Arg(100)->Arg(1000)->ArgName("turns")->Unit(benchmark::kMillisecond);

// A jump to the first turn's start from the end of the history puts every unit and formation member onto its
// track there: it must not cost more the longer the history after that start.
void BM_JumpToTheFirstTurn(benchmark::State& state)
{
    Bench::ReplayScene::Install(int(state.range(0)), false);
    TurnReplay replay;
    replay.Open();
    for (auto _ : state) {
        state.PauseTiming();
        replay.LastTurn();
        state.ResumeTiming();
        replay.FirstTurn();
    }
    replay.Close(false);
    if (!App::ErrorLog().isEmpty())
        state.SkipWithError("the replay logged a failure");
    Game::ClearScenario();
}
BENCHMARK(BM_JumpToTheFirstTurn)->Arg(10)->Arg(100)->ArgName("turns")->Unit(benchmark::kMillisecond);

void BM_OpenAndCloseTheReplay(benchmark::State& state)
{
    Bench::ReplayScene::Install(10, false);
    for (auto _ : state) {
        TurnReplay replay;
        replay.Open();
        replay.Close(false);
    }
    Game::ClearScenario();
}
BENCHMARK(BM_OpenAndCloseTheReplay)->Unit(benchmark::kMillisecond);

} // namespace
