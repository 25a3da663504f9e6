// The start (the application's Open event) with 1,000 game folders in "Scenarios", each holding a saved game,
// against the same start without finishing any cut-short save, in turn in one run; and beside them what finishing
// every game folder at the start would cost, which the start leaves to the load or the save of each game.
#include "app/StartUp.h"
#include "app/ControlOptions.h"
#include "files/ScenarioFiles.h"
#include "shell/App.h"
#include "shell/GameFolders.h"
#include "support/PlainWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using Bench::Clock;
using Bench::MillisecondsSince;

constexpr int GameFolders = 1000;

void BM_StartWithAThousandGameFolders(benchmark::State& state)
{
    QTemporaryDir home(QDir::current().filePath(QStringLiteral("bench-start-XXXXXX")));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(home.path());
    Game::File::CheckGameFolders();
    const QDir scenarios(Game::File::ScenariosFolder());
    for (int i = 0; i < GameFolders; ++i) {
        const QString game = QStringLiteral("Game %1").arg(i);
        scenarios.mkpath(game);
        for (const char* name : {"Referee.json", "Blue.KvScn", "Red.KvScn", "player_settings.json"}) {
            QFile file(QDir(scenarios.filePath(game)).filePath(QLatin1String(name)));
            if (!file.open(QIODevice::WriteOnly) || file.write("{}\n") != 3)
                state.SkipWithError("the game folders could not be made");
        }
    }
    double start = 0, withoutScan = 0, everyFolder = 0;
    for (auto _ : state) {
        Clock::time_point begin = Clock::now();
        App::EventOpen();
        start += MillisecondsSince(begin);

        begin = Clock::now();
        App::CreateErrorLog();
        App::ResetControlOptions();
        App::Randomizer() = Shell::Randomizer();
        Game::File::CheckGameFolders();
        App::LoadControlOptions();
        withoutScan += MillisecondsSince(begin);

        state.PauseTiming();
        begin = Clock::now();
        for (const QString& folder : scenarios.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            Game::File::FinishInterruptedSaves(scenarios.filePath(folder));
        everyFolder += MillisecondsSince(begin);
        state.ResumeTiming();
    }
    state.counters["start_ms"] = benchmark::Counter(start, benchmark::Counter::kAvgIterations);
    state.counters["without_scan_ms"] = benchmark::Counter(withoutScan, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = start / withoutScan;
    state.counters["every_folder_ms"] = benchmark::Counter(everyFolder, benchmark::Counter::kAvgIterations);
    QDir::setCurrent(previous);
}
BENCHMARK(BM_StartWithAThousandGameFolders)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
