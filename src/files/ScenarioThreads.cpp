#include "files/ScenarioThreads.h"

#include "files/PlayerSettings.h"
#include "files/ScenarioFiles.h"
#include "model/Status.h"
#include "shell/App.h"
#include "shell/LogCapture.h"
#include "shell/WindowMainLink.h"

namespace Game::File {
namespace {

// Lines a reading logs that lose nothing of the document.
const QStringList Notices = {QStringLiteral("Could not find a Player Settings file.")};

struct Reading {
    std::optional<LoadedScenario> Loaded;
    qsizetype Problems = 0;
};

// One problem per line that names what was skipped; a failure caught on the way ("Exception at ...") comes with
// such a line, and counts on its own only where nothing else was said.
qsizetype ProblemCount(const QStringList& lines)
{
    qsizetype named = 0, caught = 0;
    for (const QString& line : lines) {
        if (Notices.contains(line))
            continue;
        if (line.startsWith(QStringLiteral("Exception at ")))
            ++caught;
        else
            ++named;
    }
    return named > 0 ? named : caught;
}

} // namespace

QString SkippedEntriesMessage(qsizetype count)
{
    if (count <= 0)
        return {};
    return QStringLiteral("The scenario was loaded, but %1 %2 of the file could not be read and %3 skipped. The "
                          "application log names each.")
        .arg(count)
        .arg(count == 1 ? QStringLiteral("entry") : QStringLiteral("entries"))
        .arg(count == 1 ? QStringLiteral("was") : QStringLiteral("were"));
}

ScenarioThreads::ScenarioThreads(QObject* parent) : QObject(parent), previous_(ScenarioSaving())
{
    SetScenarioSaving(this);
}

ScenarioThreads::~ScenarioThreads()
{
    if (ScenarioSaving() == this)
        SetScenarioSaving(previous_);
}

bool ScenarioThreads::StartLoad(const QString& path)
{
    if (thread_.IsBusy())
        return false;
    const LoadRequest request = PrepareLoad(path);
    return thread_.Start<Reading>(
        "Game.File.LoadFile",
        [request] {
            Shell::LogCapture capture;
            Reading reading;
            reading.Loaded = ReadScenarioFile(request);
            reading.Problems = ProblemCount(capture.Messages());
            return reading;
        },
        [this, request](std::optional<Reading> reading) {
            const bool installed =
                reading && InstallLoadedScenario(std::move(reading->Loaded), request);
            if (installed) {
                App::SaveErrorLog(QStringLiteral("Scenario %1 successfully loaded.").arg(Status::ScenarioName));
                if (const QString skipped = SkippedEntriesMessage(reading->Problems); !skipped.isEmpty())
                    Shell::WindowMain().ShowMessage(skipped);
            } else {
                App::SaveErrorLog(QStringLiteral("Scenario did not load."));
            }
            emit LoadFinished(installed);
        });
}

bool ScenarioThreads::StartSave(const QString& path)
{
    if (thread_.IsBusy())
        return false;
    const QString name = Status::ScenarioName;
    std::optional<SavePlan> plan = PlanSave(path);
    const auto finish = [this, name](bool written) {
        // Any edit made while the files were written cleared the flag again: that work is not in the files.
        const bool editedMeanwhile = !Status::IsScenarioSaved;
        FinishSave(written);
        Status::IsScenarioSaved = written && !editedMeanwhile;
        lastSave_ = written;
        App::SaveErrorLog(written ? QStringLiteral("Scenario %1 has been saved.").arg(name)
                                  : QStringLiteral("Scenario %1 was not saved.").arg(name));
        emit SaveFinished(written);
    };
    if (!plan) {
        finish(false);
        return false;
    }
    Status::IsScenarioSaved = true;
    return thread_.Start<bool>(
        "Game.File.SaveFile", [plan = std::move(*plan)] { return WriteSave(plan); },
        [finish](std::optional<bool> written) { finish(written.value_or(false)); });
}

bool ScenarioThreads::SaveScenario(const QString& file)
{
    thread_.FinishNow();
    lastSave_ = false;
    StartSave(file);
    thread_.FinishNow();
    return lastSave_;
}

void ScenarioThreads::SavePlayerSettings()
{
    File::SavePlayerSettings();
}

} // namespace Game::File
