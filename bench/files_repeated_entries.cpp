// Loading crafted scenario files of millions of entries a reader skips, as the main window loads them: an
// "Objects" list repeating the identity of the file's one unit (4,000,000 entries make a 28 MB file), one of
// numbers, a "Turns" list of numbers and a "Units" list of identities no object bears. Reports the time and the peak memory of the
// load, and what it added to the application log, in lines held in memory and in bytes of "app_error_log.txt".
#include "files/ScenarioThreads.h"
#include "model/Game.h"
#include "model/Status.h"
#include "scenario/GameReset.h"
#include "shell/App.h"
#include "shell/GameFolders.h"
#include "support/LoggedOnPurpose.h"
#include "support/PeakMemory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace Game;

constexpr double MB = 1 << 20;

// A referee document whose `section` repeats `entry`, beside the whole entries ("Objects" and "Units") of the one
// unit S001 the file makes.
QByteArray Crafted(const char* section, const QByteArray& entry, qint64 entries)
{
    const QByteArray unit = R"({"IdNum":"S001","Side":"Blue","TextTags":{}})";
    QByteArray repeated;
    repeated.reserve(entries * (entry.size() + 1));
    for (qint64 i = 0; i < entries; ++i) {
        if (i)
            repeated += ',';
        repeated += entry;
    }
    const std::string_view name(section);
    if (name == "Objects")
        return R"({"File":"Referee","Objects":[)" + repeated + R"(],"Units":[)" + unit + "]}\n";
    if (name == "Units")
        return R"({"File":"Referee","Objects":["S001"],"Units":[)" + unit + ',' + repeated + "]}\n";
    return R"({"File":"Referee","Objects":["S001"],")" + QByteArray(section) + R"(":[)" + repeated +
           R"(],"Units":[)" + unit + "]}\n";
}

const struct {
    const char* section;
    const char* entry;
    std::size_t units; // that the file makes
} Files[] = {
    {"Objects", R"("S001")", 1}, // every entry after the first repeats it
    {"Objects", "7", 0},
    {"Turns", "1", 1},
    {"Units", R"({"IdNum":"S9"})", 1},
};

// Arguments: the file (a row of Files) and the number of entries.
void BM_LoadSkippedEntries(benchmark::State& state)
{
    const auto& crafted = Files[state.range(0)];
    state.SetLabel(std::string(crafted.section) + " of " + crafted.entry);
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    File::CheckGameFolders();
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Crafted.json"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(Crafted(crafted.section, crafted.entry, state.range(1))) < 0)
            state.SkipWithError("the file could not be written");
    }
    const qsizetype linesBefore = App::ErrorLog().size();
    App::SaveErrorLog(); // the log file in this folder, as the program keeps it beside itself
    const QString logPath = QStringLiteral("app_error_log.txt");
    const qint64 logBefore = QFileInfo(logPath).size();
    for (auto _ : state) {
        Game::Reset();
        if (!Bench::StartPeak())
            state.SkipWithError("the peak memory cannot be reset on this system");
        const double before = Bench::ResidentBytes();
        const auto start = std::chrono::steady_clock::now();
        // As the window loads: read on the load thread, installed on this one.
        File::ScenarioThreads threads;
        threads.StartLoad(path);
        threads.Thread().FinishNow();
        state.counters["load_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["peak_MB"] = Bench::PeakBytes() / MB;
        state.counters["rise_MB"] = (Bench::PeakBytes() - before) / MB;
    }
    if (UnitArray.size() != crafted.units)
        state.SkipWithError("the file's units were not loaded");
    if (!Status::IsScenarioLoaded)
        state.SkipWithError("the file was not loaded");
    const qsizetype linesAfter = App::ErrorLog().size();
    Bench::LoggedOnPurpose(linesBefore, linesAfter);
    state.counters["file_MB"] = double(QFileInfo(path).size()) / MB;
    state.counters["log_lines"] = double(linesAfter - linesBefore);
    state.counters["log_file_bytes"] = double(QFileInfo(logPath).size() - logBefore);
    Game::Reset();
}
BENCHMARK(BM_LoadSkippedEntries)
    ->ArgsProduct({{0, 1, 2, 3}, {1000000, 4000000}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace
