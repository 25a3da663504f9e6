// A game of 200 three-minute turns of 1,000 ships, played by the move itself (StartMove and the instant move, then
// the next turn), saved and loaded as the File menu does: once with ships that stop after the first turn (each at
// the end of its short route, told "Stop Unit") and once with ships that sail on every turn (a steady course, no
// route). What their tracks hold is what the game writes, so the file's size and the times of the save and the
// load follow how many records a track keeps. Beside each, the same game with its tracks as the release before the
// records of a move's end (d932746) kept them: a start record for each ship under way at each move's start and the
// waypoints reached, nothing else; the same source built at d932746 writes files of just those sizes for its own
// play of these games, byte for byte. Both are saved, and loaded, by this release in turns, several rounds, and the
// medians and their ratios reported; the goal holds each ratio to 1.1 at most.
//
// Measured: ships that stop, 1.49 MB beside 1.44 MB (1.04), save 1.02 to 1.05, load 1.01 to 1.05; ships that
// sail, 15.05 MB beside 14.98 MB (1.005), save 1.03 (once in three runs 1.1, with the disk's syncs), load 0.99 to
// 1.01. The release that brought the records of a move's end (7bd08b6) wrote 13.14 MB for the ships that stop
// (9.2, loaded 9.9 and saved 4.7 times slower) and 28.64 MB for the ships that sail (1.9).
#include "files/ScenarioFiles.h"
#include "formations/Formation.h"
#include "model/Game.h"
#include "model/Perception.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "model/UnitTypes.h"
#include "movement/MoveStart.h"
#include "movement/MoveTimer.h"
#include "movement/TurnCycle.h"
#include "movement/WayPointTiming.h"
#include "scenario/GameReset.h"
#include "sensing/Arc.h"
#include "shell/GameFolders.h"
#include "view/MapKind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

using namespace Game;

constexpr double MB = 1 << 20;
constexpr int Units = 1000;
constexpr int Turns = 200;

enum class Ships { StopAfterTheFirstTurn, SailEveryTurn, StandInFormations, StandAlone };

constexpr int FormationSize = 10;

// The game played to the end of its last move, in a game folder with the map it names; its tracks as played, or
// as d932746 kept them.
class PlayedGame {
public:
    explicit PlayedGame(Ships ships)
    {
        QDir::setCurrent(folder_.path());
        Unit::InitAllTypes();
        File::CheckGameFolders();
        QDir(folder_.path()).mkpath(QStringLiteral("Game"));
        QFile::copy(QStringLiteral(KORVANE_MAPS_DIR "/europe_10m.json"), MapPath());
        Build(ships);
        Movement::ChooseMoveSpeed(0); // instant
        for (int turn = 0; turn < Turns; ++turn) {
            if (turn > 0)
                Turn::NextTurn();
            Movement::StartMove();
            Movement::OnMoveTimer();
        }
        for (const UnitPtr& unit : UnitArray) {
            const auto& track = static_cast<Unit::CMovableUnit&>(*unit).PastWaypoints;
            std::vector<WayPoint::WayPointPtr> before;
            std::copy_if(track.begin(), track.end(), std::back_inserter(before), [](const auto& point) {
                return !point->IsTurnTime || (point->Speed > 0 && point->PositionTime != Status::MovementEndTime);
            });
            otherTracks_.push_back(std::move(before));
        }
    }
    // Swaps the tracks in the scenario for the other set.
    void SwapTracks()
    {
        for (std::size_t i = 0; i < UnitArray.size(); ++i)
            std::swap(static_cast<Unit::CMovableUnit&>(*UnitArray[i]).PastWaypoints, otherTracks_[i]);
    }
    QString Path(bool before) const
    {
        const QString name = before ? QStringLiteral("Game/Before.json") : QStringLiteral("Game/Referee.json");
        return QDir(folder_.path()).filePath(name);
    }
    double FileBytes(bool before) const { return double(QFileInfo(Path(before)).size()); }

private:
    QString MapPath() const { return QDir(folder_.path()).filePath(QStringLiteral("Game/europe_10m.json")); }

    static void Build(Ships ships)
    {
        Game::Reset();
        Status::ScenarioName = QStringLiteral("Tracks");
        Map::TypeOfMap = Map::PolygonMap;
        File::MapFileName = QStringLiteral("europe_10m.json");
        const Shell::GameTime start = Status::CurrentPositionTime;
        Status::CurrentTurnTime = Status::MovementEndTime = start;
        Status::CurrentTurnInterval = {3, 0};
        TurnArray = {Turn::CTurn{start, {3, 0}}};
        for (int i = 0; i < Units; ++i) {
            auto ship = std::make_shared<Unit::CSurfaceUnit>();
            ship->Side = i % 2 ? QStringLiteral("Blue") : QStringLiteral("Red");
            ship->Name = QStringLiteral("Ship %1").arg(i);
            ship->Location = QPointF(i % 40 * 2.125, i / 40 * 1.375);
            ship->Course = (i * 37) % 360;
            ship->Speed = ships == Ships::StandInFormations || ships == Ships::StandAlone ? 0 : 10 + i % 20;
            // Asked at it, as no window answers, the question takes its cancel button: "Stop Unit".
            if (ships == Ships::StopAfterTheFirstTurn) {
                auto end = std::make_shared<WayPoint::CWayPoint>();
                end->Location = ship->Location + QPointF(0, 0.1);
                end->Speed = ship->Speed;
                ship->FutureWaypoints = {end};
                WayPoint::RecalcWaypoints(*ship);
            }
            for (const char* side : {"Blue", "Red"})
                ship->PerceptionArray.push_back(
                    std::make_shared<Perception::CPerception>(QString::fromLatin1(side), start));
            auto arc = std::make_shared<RangeGraphics::CArc>();
            arc->MaxRange = 20 + i % 30;
            ship->SensorArray.push_back(arc);
            ship->CalcMoveVector();
            UnitArray.push_back(ship);
        }
        if (ships == Ships::StandInFormations)
            for (int f = 0; f < Units / FormationSize; ++f)
                Formations::FormationArray.push_back(Formation(f, start));
    }

    // Ten ships that stand still, the first their centre, the others on stations where they stand.
    static Formations::FormationPtr Formation(int f, const Shell::GameTime& start)
    {
        auto formation = std::make_shared<Formations::cFormation>();
        formation->Name = QStringLiteral("TF %1").arg(f + 1);
        formation->PositionTimeCreated = start;
        formation->PositionTimeDeleted = Formations::OpenEnd;
        const UnitPtr& centre = UnitArray.at(std::size_t(FormationSize * f));
        for (int m = 0; m < FormationSize; ++m) {
            const UnitPtr& unit = UnitArray.at(std::size_t(FormationSize * f + m));
            auto member = std::make_shared<Formations::cFormationMember>();
            member->Unit = unit;
            member->PositionTimeAdded = start;
            member->PositionTimeRemoved = Formations::OpenEnd;
            auto station = std::make_shared<Formations::cFormationPosition>();
            const QPointF off = unit->Location - centre->Location;
            station->IsCenterPosition = m == 0;
            station->Bearing = std::atan2(off.x(), off.y()) * 180 / M_PI;
            station->Distance = std::hypot(off.x(), off.y());
            station->PositionTimeStart = start;
            station->PositionTimeStop = Formations::OpenEnd;
            member->Positions.push_back(station);
            formation->Members.push_back(member);
        }
        return formation;
    }

    QTemporaryDir folder_;
    std::vector<std::vector<WayPoint::WayPointPtr>> otherTracks_;
};

using Clock = std::chrono::steady_clock;

template <class Step> double Seconds(Step&& step)
{
    const Clock::time_point start = Clock::now();
    step();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

constexpr int Rounds = 15;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The medians of this release's step and of the same step on d932746's tracks, and their ratio.
void Report(benchmark::State& state, const char* step, const std::vector<double>& own,
            const std::vector<double>& before, const PlayedGame& game)
{
    state.counters[std::string(step) + "_ms"] = Median(own) * 1000;
    state.counters[std::string(step) + "_ms_d932746"] = Median(before) * 1000;
    state.counters[std::string(step) + "_ratio"] = Median(own) / Median(before);
    state.counters["file_MB"] = game.FileBytes(false) / MB;
    state.counters["file_MB_d932746"] = game.FileBytes(true) / MB;
    state.counters["size_ratio"] = game.FileBytes(false) / game.FileBytes(true);
}

// Each kind of ships, its step run once with its rounds inside.
void BothKindsOnce(benchmark::internal::Benchmark* family)
{
    family->Arg(int(Ships::StopAfterTheFirstTurn))
        ->Arg(int(Ships::SailEveryTurn))
        ->ArgName("sailing")
        ->Iterations(1)
        ->Unit(benchmark::kSecond)
        ->UseRealTime();
}

void BM_SaveBesideTheReleaseBefore(benchmark::State& state)
{
    const Ships ships = Ships(state.range(0));
    PlayedGame game(ships);
    std::vector<double> own, before;
    for (auto _ : state) {
        for (int round = 0; round < Rounds; ++round) {
            for (const bool asBefore : {false, true}) {
                if (asBefore)
                    game.SwapTracks();
                (asBefore ? before : own).push_back(Seconds([&] {
                    if (!File::SaveFile(game.Path(asBefore)))
                        state.SkipWithError("the save failed");
                }));
                if (asBefore)
                    game.SwapTracks();
            }
        }
    }
    Report(state, "save", own, before, game);
}
BENCHMARK(BM_SaveBesideTheReleaseBefore)->Apply(BothKindsOnce);

// The load as the load command makes it, into a program that holds no scenario.
void BM_LoadBesideTheReleaseBefore(benchmark::State& state)
{
    const Ships ships = Ships(state.range(0));
    PlayedGame game(ships);
    bool saved = File::SaveFile(game.Path(false));
    game.SwapTracks();
    saved = File::SaveFile(game.Path(true)) && saved;
    if (!saved)
        state.SkipWithError("the save failed");
    std::vector<double> own, before;
    for (auto _ : state) {
        for (int round = 0; round < Rounds; ++round) {
            for (const bool asBefore : {false, true}) {
                Game::Reset();
                (asBefore ? before : own).push_back(Seconds([&] {
                    if (!File::LoadFile(game.Path(asBefore)))
                        state.SkipWithError("the load failed");
                }));
                if (UnitArray.size() != std::size_t(Units))
                    state.SkipWithError("the game did not load whole");
            }
        }
    }
    Report(state, "load", own, before, game);
}
BENCHMARK(BM_LoadBesideTheReleaseBefore)->Apply(BothKindsOnce);

// Ships that stand still the whole game, in formations of ten and alone: what their tracks hold of 200 turns is
// each unit's first state, whether a formation holds it or not, so the two differ by little more than the formations
// themselves. Measured: 1.54 MB beside 1.38 MB (1.12). A centre that recorded its stand at every move's start, and
// ships at rest that recorded nothing, made 2.12 MB beside 0.84 MB.
void BM_StandingShipsInFormationsBesideAlone(benchmark::State& state)
{
    double bytes[2] = {0, 0};
    for (auto _ : state) {
        for (const Ships ships : {Ships::StandInFormations, Ships::StandAlone}) {
            PlayedGame game(ships);
            if (!File::SaveFile(game.Path(false)))
                state.SkipWithError("the save failed");
            bytes[ships == Ships::StandAlone] = game.FileBytes(false);
        }
    }
    state.counters["file_MB_formations"] = bytes[0] / MB;
    state.counters["file_MB_alone"] = bytes[1] / MB;
    state.counters["size_ratio"] = bytes[0] / bytes[1];
}
BENCHMARK(BM_StandingShipsInFormationsBesideAlone)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
