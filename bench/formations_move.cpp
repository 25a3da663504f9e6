// The move of one turn for a formation of twelve ships: a new formation, and one whose stations were changed
// and a member swapped out every turn for 100 turns. The per-second lookups of the centre, the members and their
// stations must cost the same for both; the plain walk of the whole history is timed beside them.
#include "formations/FormationMovement.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "scenario/GameReset.h"
#include "shell/App.h"
#include "shell/RepeatingFailures.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Formations;

constexpr int Escorts = 11;
constexpr int TurnSeconds = 180;
const Shell::GameTime GameStart = Shell::GameTime::FromFields(2024, 5, 6, 12, 0, 0).value();

Shell::GameTime TurnStart(int turn) { return GameStart.AddSeconds(std::int64_t(turn) * TurnSeconds); }

// The formation as the editor leaves it after `editedTurns` turns, the clock at the start of the turn after them.
FormationPtr Build(FormationTypes type, int editedTurns)
{
    Game::ClearScenario();
    Game::Status::CurrentPositionTime = GameStart;
    auto formation = NewFormation();
    formation->FormationType = type;
    auto centre = std::make_shared<Game::Unit::CSurfaceUnit>();
    centre->Course = 30;
    centre->Speed = 18;
    Game::UnitArray.push_back(centre);
    auto lead = NewMember(centre);
    lead->Positions.push_back(NewStation(0, 0, true));
    formation->Members.push_back(lead);
    std::vector<MemberPtr> current; // each escort's membership in force
    for (int i = 0; i < Escorts; ++i) {
        auto ship = std::make_shared<Game::Unit::CSurfaceUnit>();
        Game::UnitArray.push_back(ship);
        auto member = NewMember(ship);
        member->Positions.push_back(NewStation(i * 30.0, 1 + i % 3, false));
        formation->Members.push_back(member);
        current.push_back(member);
    }
    for (int turn = 1; turn <= editedTurns; ++turn) {
        Game::Status::CurrentPositionTime = TurnStart(turn);
        // Every escort gets a new station; one of them leaves and joins again as a new membership.
        for (std::size_t i = 0; i < current.size(); ++i) {
            current[i]->Positions.back()->PositionTimeStop = Game::Status::CurrentPositionTime;
            current[i]->Positions.push_back(NewStation((turn * 7 + i * 30) % 360, 1 + (turn + i) % 3, false));
        }
        auto& swapped = current[turn % Escorts];
        swapped->PositionTimeRemoved = Game::Status::CurrentPositionTime;
        auto again = NewMember(swapped->Unit.lock());
        again->Positions.push_back(NewStation(turn % 360, 2, false));
        formation->Members.push_back(again);
        swapped = again;
        MarkEdited(*formation);
    }
    Game::Status::CurrentPositionTime = Game::Status::CurrentTurnTime = TurnStart(editedTurns + 1);
    FormationArray.push_back(formation);
    return formation;
}

void BM_FormationMove(benchmark::State& state)
{
    const auto type = static_cast<FormationTypes>(state.range(0));
    const auto formation = Build(type, int(state.range(1)));
    const Shell::GameTime moveStart = Game::Status::CurrentPositionTime;
    PrepareForMovement();
    for (auto _ : state) {
        // The same move again: the clock back at its start, the units wherever the last one left them.
        Game::Status::CurrentPositionTime = moveStart;
        for (int s = 0; s < TurnSeconds; ++s) {
            Move(formation);
            Game::Status::CurrentPositionTime = Game::Status::CurrentPositionTime.AddSeconds(1);
            Shell::TickFailures().EndPass();
        }
        benchmark::ClobberMemory();
    }
    if (!App::ErrorLog().isEmpty())
        state.SkipWithError("the move logged a failure");
    state.counters["per_second"] =
        benchmark::Counter(TurnSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Game::ClearScenario();
}

// What each second would cost walking every record: the current members, each one's station, the centre.
void BM_WholeHistoryWalk(benchmark::State& state)
{
    const auto formation = Build(FormationTypes::RelativeToCourse, int(state.range(0)));
    for (auto _ : state) {
        const auto members = GetCurrentMembers(formation->Members);
        for (const auto& member : *members)
            benchmark::DoNotOptimize(GetCurrentPosition(member->Positions));
    }
    Game::ClearScenario();
}

BENCHMARK(BM_FormationMove)
    ->ArgsProduct({{int(FormationTypes::RelativeToCourse), int(FormationTypes::Column)}, {0, 100}})
    ->ArgNames({"type", "edited_turns"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeHistoryWalk)->Arg(0)->Arg(100)->ArgName("edited_turns")->Unit(benchmark::kMicrosecond);

} // namespace
