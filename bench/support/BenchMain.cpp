// Benchmarks paint and lay out text, so they run inside a (usually offscreen) QGuiApplication, wired as the
// program is at start-up; those of the program's windows inside a QApplication.
#include "LoggedOnPurpose.h"
#include "app/StartUp.h"
#include "shell/App.h"
#include "shell/Pictures.h"

#ifdef KORVANE_BENCH_WIDGETS
#include <QApplication>
using Application = QApplication;
#else
#include <QGuiApplication>
using Application = QGuiApplication;
#endif
#include <QStringList>
#include <cstdio>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    App::StartUp();
    // The benchmarks live outside the program's folder; the symbols they draw are the program's own pictures.
    Pictures::SetFolder(QStringLiteral(KORVANE_PICTURE_DIR));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A figure measured while something failed (a missing picture draws a dot) measures the wrong thing.
    const QStringList logged = App::ErrorLog();
    bool failed = false;
    for (qsizetype i = 0; i < logged.size(); ++i)
        if (!Bench::IsLoggedOnPurpose(i)) {
            std::fprintf(stderr, "logged: %s\n", qPrintable(logged[i]));
            failed = true;
        }
    return failed ? 1 : 0;
}
