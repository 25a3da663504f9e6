// The start (the application's Open event, then the main window until it shows) with 1,000 game folders in
// "Scenarios", each holding a saved game, against the same start without finishing any cut-short save, in turn
// in one run; beside them the scan the start makes, alone, and what finishing every game folder at the start
// would cost, which the start leaves to the load or the save of each game.
#include "app/StartUp.h"
#include "app/ControlOptions.h"
#include "files/ScenarioFiles.h"
#include "shell/App.h"
#include "shell/GameFolders.h"
#include "support/LoggedOnPurpose.h"
#include "support/PlainWrite.h"
#include "ui/main/WindowMain.h"

#include <QApplication>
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
    const auto withoutTheScan = [] {
        App::CreateErrorLog();
        App::ResetControlOptions();
        App::Randomizer() = Shell::Randomizer();
        Game::File::CheckGameFolders();
        App::LoadControlOptions();
    };
    double start = 0, withoutScan = 0, scan = 0, everyFolder = 0;
    bool startFirst = true;
    for (auto _ : state) {
        // In turns first and second, so that neither pays alone for what the disk still does of the other.
        for (const bool scanning : {startFirst, !startFirst}) {
            const Clock::time_point begin = Clock::now();
            if (scanning)
                App::EventOpen();
            else
                withoutTheScan();
            WindowMain& window = WindowMain::Get();
            QApplication::processEvents();
            (scanning ? start : withoutScan) += MillisecondsSince(begin);
            delete &window;
        }
        startFirst = !startFirst;

        state.PauseTiming();
        Clock::time_point begin = Clock::now();
        Game::File::FinishInterruptedSaves(QDir::currentPath());
        Game::File::FinishInterruptedSaves(scenarios.path());
        scan += MillisecondsSince(begin);

        begin = Clock::now();
        for (const QString& folder : scenarios.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            Game::File::FinishInterruptedSaves(scenarios.filePath(folder));
        everyFolder += MillisecondsSince(begin);
        state.ResumeTiming();
    }
    state.counters["start_ms"] = benchmark::Counter(start, benchmark::Counter::kAvgIterations);
    state.counters["without_scan_ms"] = benchmark::Counter(withoutScan, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = start / withoutScan;
    // The scan the start makes, alone: the home folder and "Scenarios".
    state.counters["scan_ms"] = benchmark::Counter(scan, benchmark::Counter::kAvgIterations);
    state.counters["every_folder_ms"] = benchmark::Counter(everyFolder, benchmark::Counter::kAvgIterations);
    Bench::LoggedOnPurpose(0, App::ErrorLog().size()); // the start's own line
    QDir::setCurrent(previous);
}
BENCHMARK(BM_StartWithAThousandGameFolders)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
