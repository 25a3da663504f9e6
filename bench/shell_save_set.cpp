// The journalled write of a save's four files (the referee file, both side files, the player settings) over the
// files of the save before, against the same bytes written as plainly as the system takes them (each file to a
// temporary beside it, fdatasync, then renamed), in turn in one run: the journal's price is the old files read
// for their digests, the new ones digested, the record written and synced, the folder synced and its lock.
#include "shell/SaveFile.h"
#include "support/PlainWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>


namespace {

using Bench::Clock;
using Bench::MillisecondsSince;
using Bench::PlainWriteMilliseconds;

// A save whose referee file has the size given, the side files a little less, the settings a few kilobytes; each
// iteration writes other bytes than the one before, so that the digests of old and new differ. Kept on the disk
// the benchmark runs from, not in a memory file system, where a sync costs nothing.
void BM_SaveSetAgainstPlainWrite(benchmark::State& state)
{
    QTemporaryDir folder(QDir::current().filePath(QStringLiteral("bench-save-XXXXXX")));
    const qsizetype size = qsizetype(state.range(0));
    const auto set = [&](char fill) {
        const QDir dir(folder.path());
        return Shell::FileSet{{dir.filePath(QStringLiteral("Referee.json")), QByteArray(size, fill)},
                              {dir.filePath(QStringLiteral("Blue.KvScn")), QByteArray(size * 9 / 10, fill)},
                              {dir.filePath(QStringLiteral("Red.KvScn")), QByteArray(size * 9 / 10, fill)},
                              {dir.filePath(QStringLiteral("player_settings.json")), QByteArray(3000, fill)}};
    };
    if (!Shell::WriteFileSet(set('a')))
        state.SkipWithError("the first save failed");
    double journal = 0, plain = 0;
    char fill = 'b';
    for (auto _ : state) {
        const Shell::FileSet files = set(fill);
        fill = fill == 'z' ? 'a' : char(fill + 1);
        const Clock::time_point start = Clock::now();
        if (!Shell::WriteFileSet(files))
            state.SkipWithError("the save failed");
        journal += MillisecondsSince(start);
        plain += PlainWriteMilliseconds(files);
    }
    state.counters["journal_ms"] = benchmark::Counter(journal, benchmark::Counter::kAvgIterations);
    state.counters["plain_ms"] = benchmark::Counter(plain, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = journal / plain;
}
BENCHMARK(BM_SaveSetAgainstPlainWrite)
    ->Arg(64 * 1024)
    ->Arg(1024 * 1024)
    ->Arg(16 * 1024 * 1024)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
