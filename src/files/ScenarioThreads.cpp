/*
 * Runs a load, a scenario save or a player-settings save as a job on one worker thread. Each Start
 * method gives up when the worker is busy, prepares a request or plan on the calling thread, and
 * passes two closures: one that does the file work, and one that takes its result, reports it and,
 * for scenario jobs, emits the signal. The result crosses over as a Reading or a Written, so the
 * worker's half sets no member. SaveScenario makes the same save synchronous by finishing the
 * worker before and after it.
 */
#include "files/ScenarioThreads.h"

#include "files/FailureMessages.h"
#include "files/PlayerSettings.h"
#include "files/ScenarioFiles.h"
#include "files/SeenFiles.h"
#include "model/Status.h"
#include "shell/App.h"
#include "shell/Failure.h"
#include "shell/GameFolders.h"
#include "shell/LogCapture.h"
#include "shell/WindowMainLink.h"

#include <QDir>

namespace Game::File {
namespace {

const QString LoadFailedMessage = QStringLiteral("Could not load scenario file.");

struct Reading {
    std::optional<LoadedScenario> Loaded;
    qsizetype Skipped = 0; // entries of the file left out, the first ones named in the log
    QString Refusal;       // why, for a file refused: what its folder holds, or the first line the reading logged
};

// What the save thread's write gave.
struct Written {
    bool All = false;
    QString Why; // the file that could not be written, and why
};

// A refused file logs its reason in a sentence; the failure convention's "Exception at" line beside it says only
// where.
QString RefusalIn(const QStringList& lines)
{
    for (const QString& line : lines)
        if (!line.startsWith(QStringLiteral("Exception at ")))
            return line;
    // Reached when nothing but "Exception at" lines was logged; the load message then stands
    // without a reason.
    return {};
}

} // namespace

QString SkippedEntriesMessage(qsizetype count)
{
    if (count <= 0)
        return {};
    using Shell::LogCapture;
    const QString named = count <= LogCapture::NamedSkips
                              ? QStringLiteral("The application log names each.")
                              : QStringLiteral("The application log names the first %1.").arg(LogCapture::NamedSkips);
    // A count of 1 gives "1 entry of the file could not be read and was skipped"; 2 gives "2
    // entries" and "were".
    return QStringLiteral("The scenario was loaded, but %1 %2 of the file could not be read and %3 skipped. %4")
        .arg(count)
        .arg(count == 1 ? QStringLiteral("entry") : QStringLiteral("entries"))
        .arg(count == 1 ? QStringLiteral("was") : QStringLiteral("were"))
        .arg(named);
}

// The current saver is read in the initializer, before the body replaces it; afterwards it would
// be this object itself.
ScenarioThreads::ScenarioThreads(QObject* parent) : QObject(parent), previous_(ScenarioSaving())
{
    SetScenarioSaving(this);
}

ScenarioThreads::~ScenarioThreads()
{
    // A saver installed later than this one stays in place.
    if (ScenarioSaving() == this)
        SetScenarioSaving(previous_);
}

bool ScenarioThreads::StartLoad(const QString& path)
{
    if (thread_.IsBusy())
        return false;
    LoadRequest request = PrepareLoad(path);
    request.Wait.Waiting = [this](const QString& text) { thread_.Tell(text); };
    return thread_.Start<Reading>(
        "Game.File.LoadFile",
        [request] {
            // Must exist before the read starts, since both the skip count and the refusal come
            // from what it collects.
            Shell::LogCapture capture;
            Reading reading;
            QStringList folderNotices;
            reading.Loaded = ReadScenarioFile(request, &folderNotices);
            reading.Skipped = capture.Skipped();
            // Notices about the folder take precedence over logged lines.
            if (!reading.Loaded)
                reading.Refusal = folderNotices.isEmpty() ? RefusalIn(capture.Messages())
                                                          : folderNotices.join(QStringLiteral("\n\n"));
            return reading;
        },
        [this, request](std::optional<Reading> reading) {
            // Only Loaded is moved from, so Skipped and Refusal can still be read below. Without a
            // result nothing is installed.
            const bool installed =
                reading && InstallLoadedScenario(std::move(reading->Loaded), request);
            if (installed) {
                App::SaveErrorLog(QStringLiteral("Scenario %1 successfully loaded.").arg(Status::ScenarioName));
                if (const QString skipped = SkippedEntriesMessage(reading->Skipped); !skipped.isEmpty())
                    Shell::WindowMain().ShowMessage(skipped);
            } else {
                App::SaveErrorLog(QStringLiteral("Scenario did not load."));
                // As a failed save does: the user sees why, not only the log.
                const QString refusal = reading ? reading->Refusal : QString();
                Shell::WindowMain().ShowMessage(refusal.isEmpty() ? LoadFailedMessage
                                                                  : LoadFailedMessage + QStringLiteral("\n\n") + refusal);
            }
            emit LoadFinished(installed);
        });
}

bool ScenarioThreads::StartSave(const QString& path)
{
    if (thread_.IsBusy())
        return false;
    // Copied now, so the closing log line names the scenario as it was when the save began.
    const QString name = Status::ScenarioName;
    QString why;
    std::optional<SavePlan> plan = PlanSave(path, &why);
    const auto finish = [this, name, path](bool written, const QString& reason) {
        // Any edit made while the files were written cleared the flag again: that work is not in the files.
        const bool editedMeanwhile = !Status::IsScenarioSaved;
        FinishSave(written, reason);
        // The stamp has to be taken after the write, or this save would later pass for another
        // copy's change. A failed save keeps the earlier stamp.
        if (written)
            SeenFiles::Note(path);
        Status::IsScenarioSaved = written && !editedMeanwhile;
        lastSave_ = written;
        App::SaveErrorLog(written ? QStringLiteral("Scenario %1 has been saved.").arg(name)
                                  : QStringLiteral("Scenario %1 was not saved.").arg(name));
        emit SaveFinished(written);
    };
    // The finisher runs at once here, so SaveFinished(false) is emitted before this method returns
    // false.
    if (!plan) {
        finish(false, why);
        return false;
    }
    // Set after the plan is built and before the worker starts, so a flag found cleared in the
    // finisher means an edit the plan does not hold.
    Status::IsScenarioSaved = true;
    return StartWrite("Game.File.SaveFile", std::move(*plan), finish);
}

bool ScenarioThreads::StartPlayerSettingsSave()
{
    if (thread_.IsBusy())
        return false;
    const char* const where = "Game.File.SavePlayerSettings";
    QString why;
    std::optional<SavePlan> plan = Shell::Guarded(
        where,
        [&]() -> std::optional<SavePlan> {
            Shell::Check(!GameFolder.isEmpty(), "no game folder");
            SavePlan planned;
            planned.FailureLine = QStringLiteral("Exception at %1").arg(QLatin1String(where));
            // The text is built here, on the calling thread; the worker gets a finished string.
            planned.Files.emplace_back(QDir(GameFolder).filePath(PlayerSettingsFileName), PlayerSettingsText());
            return planned;
        },
        {}, &why);
    // Leaves lastSave_ and the scenario's saved flag alone and emits no signal, as the scenario
    // itself is not written.
    const auto finish = [](bool written, const QString& reason) {
        if (!written)
            Shell::WindowMain().ShowMessage(WithReason(QStringLiteral("Could not save player settings file."), reason));
    };
    if (!plan) {
        finish(false, why);
        return false;
    }
    return StartWrite(where, std::move(*plan), finish);
}

bool ScenarioThreads::StartWrite(const char* where, SavePlan plan, std::function<void(bool, const QString&)> finish)
{
    plan.Wait.Waiting = [this](const QString& text) { thread_.Tell(text); };
    return thread_.Start<Written>(
        where,
        [plan = std::move(plan)] {
            Written written;
            written.All = WriteSave(plan, &written.Why);
            return written;
        },
        [finish = std::move(finish)](std::optional<Written> written) {
            // A job that ends without a result counts as a failed write with an empty reason.
            finish(written && written->All, written ? written->Why : QString());
        });
}

bool ScenarioThreads::SaveScenario(const QString& file)
{
    // Settles any running job first, as StartSave would otherwise find the worker busy and save
    // nothing.
    thread_.FinishNow();
    // Cleared because StartSave can return without running its finisher, and an earlier success
    // would then be reported.
    lastSave_ = false;
    StartSave(file);
    // Runs the finisher, which sets lastSave_; StartSave's own result tells only whether the write
    // began.
    thread_.FinishNow();
    return lastSave_;
}

void ScenarioThreads::SavePlayerSettings()
{
    // The qualifier picks the free function; the bare name would find this method and recurse
    // without end.
    File::SavePlayerSettings();
}

} // namespace Game::File
