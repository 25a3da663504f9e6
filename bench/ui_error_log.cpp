// Opening the application log window on a long log (400,000 lines, as a crafted file once wrote) and filling it
// again: the window is open and drawn when its list is filled, so this is how long the user waits for it.
#include "support/LoggedOnPurpose.h"

#include "shell/App.h"
#include "ui/dialogs/WindowErrorLog.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Logs `lines` lines in memory, once for all the runs: no log file is written where the benchmarks run.
void LogLines(qsizetype lines)
{
    static qsizetype logged = 0;
    const qsizetype from = App::ErrorLog().size();
    for (; logged < lines; ++logged)
        App::SaveErrorLog(QStringLiteral("Unit A%1 is listed twice in the scenario file; the second is skipped.")
                              .arg(logged));
    Bench::LoggedOnPurpose(from, App::ErrorLog().size());
}

using Clock = std::chrono::steady_clock;

void BM_OpenTheLogWindow(benchmark::State& state)
{
    LogLines(state.range(0));
    for (auto _ : state) {
        WindowErrorLog& window = WindowErrorLog::Get();
        QApplication::processEvents(); // shown and drawn
        state.PauseTiming();
        if (window.Rows().size() < state.range(0))
            state.SkipWithError("the window does not list the log");
        window.close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTheLogWindow)->Arg(400000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RefillTheLogWindow(benchmark::State& state)
{
    LogLines(state.range(0));
    WindowErrorLog& window = WindowErrorLog::Get();
    QApplication::processEvents();
    for (auto _ : state) {
        window.UpdateErrorLog();
        QApplication::processEvents();
    }
    window.close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_RefillTheLogWindow)->Arg(400000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
