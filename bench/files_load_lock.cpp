// A load as the user meets it, the folder's lock it takes among its costs: the sample game that ships with the
// program and a scenario of 1,000 units, each on an idle disk and on a busy one (a thread that writes and syncs
// a file beside the game all the while, as another program's downloads or a save of the other player do). The
// counters give the load and, measured apart in the same run, the folder's lock alone as a load takes and lets
// it go; built at an earlier release, the same loads give the release's own times to compare.
#include "files/ScenarioFiles.h"
#include "model/UnitTypes.h"
#include "shell/GameFolders.h"
#include "shell/SaveFile.h"
#include "PlayedScenario.h"
#include "support/PlainWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace Game;
using Bench::Clock;
using Bench::MillisecondsSince;

// A home folder with its maps and a game folder: the sample game copied in, or 1,000 units saved there.
class GameFolder {
public:
    explicit GameFolder(bool sample)
    {
        QDir::setCurrent(folder_.path());
        Unit::InitAllTypes();
        File::CheckGameFolders();
        QDir(folder_.path()).mkpath(QStringLiteral("Game"));
        QFile::copy(QStringLiteral(KORVANE_MAPS_DIR "/europe_10m.json"), QStringLiteral("Maps/europe_10m.json"));
        if (sample) {
            const QDir shipped(QStringLiteral(KORVANE_SCENARIOS_DIR "/Sample Game"));
            for (const QString& name : shipped.entryList(QDir::Files))
                QFile::copy(shipped.filePath(name), QDir(Folder()).filePath(name));
        } else {
            QFile::copy(QStringLiteral(KORVANE_MAPS_DIR "/europe_10m.json"),
                        QDir(Folder()).filePath(Testing::Played::MapName));
            Testing::Played::BuildScenario(1000);
            File::SaveFile(Path());
        }
    }
    QString Folder() const { return QDir(folder_.path()).filePath(QStringLiteral("Game")); }
    QString Path() const { return QDir(Folder()).filePath(QStringLiteral("Referee.json")); }

private:
    QTemporaryDir folder_;
};

// Keeps the disk busy while it lives: 4 MB written and synced beside the game, over and over.
class BusyDisk {
public:
    BusyDisk(const QString& folder, bool busy)
    {
        if (!busy)
            return;
        writer_ = std::thread([this, path = QFile::encodeName(QDir(folder).filePath(QStringLiteral("busy.bin")))] {
            const QByteArray block(4 << 20, 'x');
            while (!stop_) {
                const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                if (fd < 0)
                    return;
                (void)!::write(fd, block.constData(), std::size_t(block.size()));
                ::fdatasync(fd);
                ::close(fd);
            }
            ::unlink(path.constData());
        });
    }
    ~BusyDisk()
    {
        stop_ = true;
        if (writer_.joinable())
            writer_.join();
    }
    BusyDisk(const BusyDisk&) = delete;
    BusyDisk& operator=(const BusyDisk&) = delete;

private:
    std::atomic<bool> stop_ = false;
    std::thread writer_;
};

// range(0): the sample game (1) or 1,000 units (0); range(1): a busy disk (1) or an idle one (0).
void BM_LoadWithItsLock(benchmark::State& state)
{
    const GameFolder game(state.range(0) == 1);
    const BusyDisk disk(game.Folder(), state.range(1) == 1);
    double load = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Game::Reset();
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        if (!File::LoadFile(game.Path()))
            state.SkipWithError("the game did not load");
        load += MillisecondsSince(start);
    }
    state.counters["load_ms"] = benchmark::Counter(load, benchmark::Counter::kAvgIterations);
    state.counters["units"] = double(UnitArray.size());
}
BENCHMARK(BM_LoadWithItsLock)
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->ArgNames({"sample", "busy"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// The folder's lock alone, as a load takes and lets it go.
void BM_LoadsLockAlone(benchmark::State& state)
{
    const GameFolder game(true);
    const BusyDisk disk(game.Folder(), state.range(0) == 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(Shell::FolderHold(game.Folder()).Whole());
}
BENCHMARK(BM_LoadsLockAlone)->ArgNames({"busy"})->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
