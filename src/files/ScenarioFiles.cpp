/*
 * Loads scenarios into the running game and saves them from it. A load goes from a request through
 * the reader to InstallLoadedScenario, which puts the content, the folders and the display values
 * in force. A save is planned completely in memory, then written as one set, then reported, and
 * SaveWhole keeps these three steps in order. Both directions share GameFolder, which decides
 * where the player settings are written.
 */
#include "files/ScenarioFiles.h"

#include "files/FailureMessages.h"
#include "files/MovementOrders.h"
#include "files/PlayerSettings.h"
#include "files/ScenarioFileLimit.h"
#include "files/ScenarioSaving.h"
#include "files/ScenarioWriter.h"
#include "files/SeenFiles.h"
#include "maps/Map.h"
#include "maps/MapContent.h"
#include "model/Status.h"
#include "shell/App.h"
#include "shell/Failure.h"
#include "shell/GameFolders.h"
#include "shell/SaveFile.h"
#include "shell/WindowMainLink.h"

#include <QDir>
#include <QFileInfo>

namespace Game::File {
namespace {

const QString SaveFailedMessage = QStringLiteral("Could not save scenario file.");

// The map reading's problem for the user, taken before the content is installed.
Map::LoadResult MapResult(const MapReading& reading)
{
    // A reading that holds neither kind of content yields a default result.
    if (const auto* own = std::get_if<Map::OwnMapContent>(&reading))
        return own->Result;
    if (const auto* layered = std::get_if<NewMap::Content>(&reading))
        return layered->Result;
    return {};
}

// A referee document's file and the player settings of the game folder, built before anything is written.
std::optional<SavePlan> PlanRefereeSave(const QString& path, const char* where, QString* why)
{
    // Anything thrown while the texts are built ends as an empty plan with its reason in why, so
    // no file has been touched by then.
    return Shell::Guarded(
        where,
        [&]() -> std::optional<SavePlan> {
            SavePlan plan;
            plan.FailureLine = QStringLiteral("Exception at %1").arg(QLatin1String(where));
            plan.Files.emplace_back(path, Referee::RefereeText(Referee::BuildDocument()));
            WarnWhenTooLargeToLoad(plan.Files.back().second);
            // An automatic save before any scenario file was loaded or saved goes to "Scenarios" without settings.
            if (!GameFolder.isEmpty())
                plan.Files.emplace_back(QDir(GameFolder).filePath(PlayerSettingsFileName), PlayerSettingsText());
            return plan;
        },
        {}, why);
}

// Plans, writes what was planned and tells the outcome, with the reason either step gave for a failure.
template <class Plan> bool SaveWhole(Plan&& plan)
{
    // When planning fails, WriteSave is not called and why keeps the planning reason. FinishSave
    // runs in both cases, so the user hears of a failure from either step.
    QString why;
    const std::optional<SavePlan> planned = plan(&why);
    const bool written = planned && WriteSave(*planned, &why);
    FinishSave(written, why);
    return written;
}

} // namespace

QStringList FinishInterruptedSaves(const QString& folder, const Shell::LockWait& wait)
{
    return Shell::LogJournal(Shell::FinishInterruptedSaves(folder, wait));
}

LoadRequest PrepareLoad(const QString& path)
{
    return LoadRequest::For(path);
}

bool InstallLoadedScenario(std::optional<LoadedScenario> loaded, const LoadRequest& request)
{
    // The display, the folders and the scenario are the user-interface thread's.
    if (!Shell::IsUiThread()) {
        // Refused before any shared state is touched.
        Shell::LogException(QStringLiteral("Game.File.InstallLoadedScenario"));
        return false;
    }
    // With no scenario in play, a failed load still moves GameFolder to the requested folder. With
    // one loaded, the folder stays, so later saves do not land beside the file that failed.
    if (!loaded) {
        if (!Status::IsScenarioLoaded)
            GameFolder = request.Folders.GameFolder;
        return false;
    }
    // This must come before InstallScenario, because the content is moved from there.
    const Map::LoadResult mapResult = MapResult(loaded->Content.Map);
    if (loaded->Display)
        PlayerSettings::ApplyDisplayOptions(*loaded->Display);
    if (!InstallScenario(std::move(loaded->Content)))
        return false;
    // The folders and the map flag change only once the scenario is installed; a refused install
    // keeps the old ones. MapFolder also stays when the load brings none.
    GameFolder = loaded->GameFolder;
    Map::IsMapInGameFolder = loaded->IsMapInGameFolder;
    if (loaded->MapFolder)
        MapFolder = *loaded->MapFolder;
    Map::ShowLoadProblem(mapResult);
    MovementOrders::NoteRoutesSent();
    SeenFiles::Note(request.Path);
    return true;
}

bool LoadFile(const QString& path)
{
    const LoadRequest request = PrepareLoad(path);
    QStringList notices;
    std::optional<LoadedScenario> loaded = ReadScenarioFile(request, &notices);
    // The reader's notices are shown even when it returned no scenario, and before anything is
    // installed.
    if (!notices.isEmpty())
        Shell::WindowMain().ShowMessage(notices.join(QStringLiteral("\n\n")));
    return InstallLoadedScenario(std::move(loaded), request);
}

std::optional<SavePlan> PlanSave(const QString& refereePath, QString* why)
{
    // Set ahead of the guarded part, which builds the side file and settings paths from it. It
    // stays set when planning then fails.
    GameFolder = QFileInfo(refereePath).absolutePath();
    return Shell::Guarded(
        "Game.File.SaveFile",
        [&]() -> std::optional<SavePlan> {
            SavePlan plan;
            plan.FailureLine = QStringLiteral("Exception at Game.File.SaveFile");
            // The document is built once and both side texts are derived from the referee text, so
            // the three scenario files describe the same state.
            plan.Document = std::make_shared<const Shell::Json::Value>(Referee::BuildDocument());
            const QByteArray referee = Referee::RefereeText(*plan.Document);
            // The side files are no longer: "Blue" and "Red" are shorter than "Referee".
            WarnWhenTooLargeToLoad(referee);
            const QDir folder(GameFolder);
            plan.Files.emplace_back(refereePath, referee);
            plan.Files.emplace_back(folder.filePath(QStringLiteral("Blue.KvScn")), Referee::SideText(referee, "Blue"));
            plan.Files.emplace_back(folder.filePath(QStringLiteral("Red.KvScn")), Referee::SideText(referee, "Red"));
            plan.Files.emplace_back(folder.filePath(PlayerSettingsFileName), PlayerSettingsText());
            return plan;
        },
        {}, why);
}

bool WriteSave(const SavePlan& plan, QString* why)
{
    // One set: the referee file, the side files and the settings hold one turn, or all keep the old one.
    QString error;
    if (Shell::WriteFileSet(plan.Files, &error, Shell::LeftSets::Finish, plan.Wait))
        return true;
    // The log gets the plan's own failure line first, then the cause; the caller gets only the
    // cause, and may pass null for why.
    App::SaveErrorLog(plan.FailureLine);
    App::SaveErrorLog(error);
    if (why)
        *why = error;
    return false;
}

void FinishSave(bool written, const QString& why)
{
    // A failure leaves IsScenarioSaved as it was.
    if (written)
        Status::IsScenarioSaved = true;
    else
        Shell::WindowMain().ShowMessage(WithReason(SaveFailedMessage, why));
}

bool SaveFile(const QString& refereePath)
{
    const bool saved = SaveWhole([&](QString* why) { return PlanSave(refereePath, why); });
    // The path is noted only after the whole set is written; set-up and automatic saves note
    // nothing.
    if (saved)
        SeenFiles::Note(refereePath);
    return saved;
}

bool SaveSetupFile()
{
    const QString path = ChooseFileOfSet(QStringLiteral("Save Setup File"),
                                         QDir(SaveFolder()).filePath(QStringLiteral("Setup")),
                                         {false, "set-up file", "set-up file"});
    if (path.isEmpty())
        return false;
    // PlanRefereeSave adds the player settings only when GameFolder is set, so setting it here
    // puts them beside the set-up file.
    GameFolder = QFileInfo(path).absolutePath();
    return SaveWhole([&](QString* why) { return PlanRefereeSave(path, "Game.File.SaveSetupFile", why); });
}

QString AutoSaveName(const Shell::GameTime& turnTime)
{
    // Windows does not allow a colon in a file name, so a time such as 09:30:00 becomes 09_30_00.
    return QStringLiteral("Referee Turn ") + turnTime.ToSql().replace(u':', u'_');
}

bool SaveAuto()
{
    // GameFolder is left alone here. The name depends only on the turn clock, so two automatic
    // saves at the same turn time go to the same path in the same folder.
    const QString path = QDir(SaveFolder()).filePath(AutoSaveName(Status::CurrentTurnTime));
    return SaveWhole([&](QString* why) { return PlanRefereeSave(path, "Game.File.SaveAuto", why); });
}

} // namespace Game::File
