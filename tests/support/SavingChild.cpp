// A program that saves a small scenario into a folder, as Save Scenario does, and kills itself with SIGKILL at
// a chosen step of the write: the files tests run it to see what a kill at each step leaves on the disk.
//
//   korvane_saving_child <folder> <generation> <step> [<seconds>]
//
// Generation 1 and 2 are two saves of one game that differ in every file (the scenario's name, its units, the
// zoom of the player settings). Step 0 never kills; a step below 0 pauses there for the seconds given (two unless
// told) instead of killing, as a slow save would (or one held in a debugger), so that a test can act meanwhile.
// Exits 0 when the save was written, 1 when it failed, 2 on wrong arguments.
#include "Builders.h"
#include "TestMainCommon.h"
#include "files/ScenarioFiles.h"
#include "model/UnitTypes.h"
#include "scenario/GameReset.h"
#include "shell/SaveFile.h"
#include "view/DisplaySettings.h"

#include <QDir>
#include <QCoreApplication>
#include <QThread>
#include <csignal>

namespace {

void BuildGeneration(int generation)
{
    Testing::ScenarioBuilder scenario(Testing::At("1985-03-05 09:30:00"));
    scenario.Named(generation == 1 ? QStringLiteral("Old") : QStringLiteral("New"));
    scenario.Turn(Testing::At("1985-03-05 09:30:00"));
    for (int i = 0; i < 2 + generation; ++i)
        scenario.Unit<Game::Unit::CSurfaceUnit>({"Blue", {double(i), double(generation)}, {}, {}, 90, 12});
    Game::InstallScenario(scenario.Take());
    Game::Display::ZoomScale = generation == 1 ? 2 : 4;
}

} // namespace

int main(int argc, char** argv)
{
    Testing::PrepareEnvironment();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool numbers = args.size() == 4 || args.size() == 5;
    const int generation = numbers ? args[2].toInt(&numbers) : 0;
    const int killAt = numbers ? args[3].toInt() : 0;
    const int pause = numbers && args.size() == 5 ? args[4].toInt() : 2;
    if (!numbers || (generation != 1 && generation != 2))
        return 2;

    Shell::Clock::SetNowSource([] { return QDateTime(QDate(2024, 5, 6), QTime(12, 0, 0)); });
    App::StartUp();
    Game::Unit::InitAllTypes();
    Game::Reset();
    BuildGeneration(generation);

    int steps = 0;
    Shell::SetWriteStepHook([&] {
        if (++steps == killAt)
            std::raise(SIGKILL);
        if (steps == -killAt)
            QThread::sleep(pause);
    });
    return Game::File::SaveFile(QDir(args[1]).filePath(QStringLiteral("Referee.json"))) ? 0 : 1;
}
