// Saving and loading a long game: 1,000 units with 5,600 track points each (1,000 units over 5,600 turns), and 10,000
// units over 560 turns, whose referee files are some hundreds of megabytes. Each step is run once and reports its time
// and its peak memory (the process's resident peak during the step, and how far it rose over what the process held
// before), and the load what it needs per byte of its file: the figure the scenario reading limit is derived from
// (files/ScenarioFileLimit.h).
#include "files/ScenarioFileLimit.h"
#include "files/ScenarioFiles.h"
#include "model/UnitTypes.h"
#include "support/PeakMemory.h"
#include "PlayedScenario.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace Game;

constexpr double MB = 1 << 20;

class LongGame {
public:
    // Units and track points (turns) from the benchmark's arguments.
    explicit LongGame(const benchmark::State& state) : units_(std::size_t(state.range(0)))
    {
        QDir::setCurrent(folder_.path());
        Unit::InitAllTypes();
        File::CheckGameFolders();
        QDir(folder_.path()).mkpath(QStringLiteral("Game"));
        QFile::copy(QStringLiteral(KORVANE_MAPS_DIR "/europe_10m.json"), MapPath());
        Testing::Played::BuildScenario(int(state.range(0)), int(state.range(1)));
    }
    QString Path() const { return QDir(folder_.path()).filePath(QStringLiteral("Game/Referee.json")); }
    QString MapPath() const { return QDir(folder_.path()).filePath(QStringLiteral("Game/") + Testing::Played::MapName); }
    double FileBytes() const { return double(QFileInfo(Path()).size()); }
    std::size_t Units() const { return units_; }

private:
    QTemporaryDir folder_;
    std::size_t units_;
};

using Clock = std::chrono::steady_clock;

// Times one step and takes its memory: the peak during it and the rise over what was held before it.
template <class Step> void Measure(benchmark::State& state, const char* name, Step&& step)
{
    if (!Bench::StartPeak())
        state.SkipWithError("the peak memory cannot be reset on this system");
    const double before = Bench::ResidentBytes();
    const Clock::time_point start = Clock::now();
    step();
    state.counters[std::string(name) + "_s"] = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["peak_MB"] = Bench::PeakBytes() / MB;
    state.counters["rise_MB"] = (Bench::PeakBytes() - before) / MB;
}

void BM_SaveLongGame(benchmark::State& state)
{
    LongGame game(state);
    for (auto _ : state)
        Measure(state, "save", [&] {
            if (!File::SaveFile(game.Path()))
                state.SkipWithError("the save failed");
        });
    state.counters["file_MB"] = game.FileBytes() / MB;
    state.counters["limit_MB"] = double(File::ScenarioFileLimit()) / MB;
}
BENCHMARK(BM_SaveLongGame)->Args({1000, 5600})->Args({10000, 560})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The load as the load command makes it, into a program that holds no scenario: the file read, parsed and
// installed with the map it names.
void BM_LoadLongGame(benchmark::State& state)
{
    LongGame game(state);
    if (!File::SaveFile(game.Path()))
        state.SkipWithError("the save failed");
    Game::Reset();
    double rise = 0;
    for (auto _ : state) {
        Measure(state, "load", [&] {
            if (!File::LoadFile(game.Path()))
                state.SkipWithError("the load failed");
        });
        rise = state.counters["rise_MB"] * MB;
    }
    if (UnitArray.size() != game.Units())
        state.SkipWithError("the game did not load whole");
    state.counters["file_MB"] = game.FileBytes() / MB;
    state.counters["bytes_per_file_byte"] = rise / game.FileBytes();
}
BENCHMARK(BM_LoadLongGame)->Args({1000, 5600})->Args({10000, 560})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
