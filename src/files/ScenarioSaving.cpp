#include "files/ScenarioSaving.h"

#include "files/MovementOrders.h"
#include "files/PlayerSettings.h"
#include "files/SeenFiles.h"
#include "model/Multiplayer.h"
#include "model/Status.h"
#include "shell/GameFolders.h"
#include "shell/SameText.h"
#include "shell/WindowMainLink.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace Game::File {
namespace {

IScenarioSaving* installed = nullptr;

bool MustAskToSave()
{
    using namespace Game::Status;
    return IsScenarioLoaded && !IsScenarioSaved && IsRefereeMode && !IsReplayMode;
}

} // namespace

QString ChooseFileOfSet(const QString& title, const QString& suggested, const SetNames& set)
{
    struct Beside {
        QString name;
        const char* what;
        bool sideFile;
    };
    const Beside beside[] = {{QStringLiteral("Blue.KvScn"), "a side file", true},
                             {QStringLiteral("Red.KvScn"), "a side file", true},
                             {PlayerSettingsFileName, "the player settings file", false}};
    const QString file = Shell::WindowMain().ChooseSaveFile(title, suggested, QStringLiteral("JSON (*.json)"));
    const QString name = QFileInfo(file).fileName();
    for (const Beside& other : beside) {
        if ((other.sideFile && !set.withSideFiles) || !Shell::SameText(name, other.name))
            continue;
        Shell::WindowMain().ShowMessage(
            QStringLiteral("\"%1\" is the name of %2, which the save writes beside the %3. Choose another name for "
                           "the %4.")
                .arg(name, QLatin1String(other.what), QLatin1String(set.chosenFile), QLatin1String(set.chosen)));
        return {};
    }
    // The dialog gives ".json" to a name typed without an ending; one typed with another ending gets it here: the
    // folder's journal knows the scenario file of a save by it.
    const QString chosen = !file.isEmpty() && !name.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive)
                               ? file + QStringLiteral(".json")
                               : file;
    // Another copy's newer game there is replaced only when the user says so.
    if (!chosen.isEmpty() && !SeenFiles::MayReplace(chosen))
        return {};
    return chosen;
}

QString ChooseRefereeFile()
{
    const QString folder = GameFolder.isEmpty() ? ScenariosFolder() : GameFolder;
    return ChooseFileOfSet(QStringLiteral("Save Scenario (Referee / Single Player)"),
                           QDir(folder).filePath(QStringLiteral("Referee")),
                           {true, "referee file", "referee scenario"});
}

IScenarioSaving* ScenarioSaving()
{
    return installed;
}

void SetScenarioSaving(IScenarioSaving* saving)
{
    installed = saving;
}

void WaitForRunningSave()
{
    while (installed && installed->IsSaveRunning())
        QThread::msleep(10);
    if (installed)
        installed->SettleFinishedSave();
}

// A player's routes changed since he last sent them go to the referee only if he says so; false when the close
// must not go on: he cancelled, kept the orders file there, or the orders could not be written (which he is told).
bool SendOrdersBeforeClosing()
{
    if (!MovementOrders::HaveRoutesChangedUnsent())
        return true;
    const Shell::Answer answer = Shell::WindowMain().Ask(
        {QStringLiteral("Export the movement orders before closing?"),
         QStringLiteral("Your routes changed since your last orders export; the changes are lost unless you export "
                        "them."),
         QStringLiteral("Export"), QStringLiteral("Don't Export"), QStringLiteral("Cancel")});
    if (answer == Shell::Answer::Cancel)
        return false;
    if (answer == Shell::Answer::Alternate)
        return true;
    // Named as the export dialog names a player who gave no name: after his side.
    if (Multiplayer::PlayerName.isEmpty())
        Multiplayer::PlayerName = Status::PlayerSide;
    return MovementOrders::MayReplaceOrdersFile(Multiplayer::PlayerName) && MovementOrders::SaveMoveOrders();
}

bool SaveBeforeClosing()
{
    // A save started from the menu decides whether anything is left unsaved.
    WaitForRunningSave();
    if (!SendOrdersBeforeClosing())
        return false;
    if (!MustAskToSave()) {
        if (Game::Status::IsScenarioLoaded && installed)
            installed->SavePlayerSettings();
        return true;
    }
    const Shell::Answer answer = Shell::WindowMain().Ask(
        {QStringLiteral("Save the scenario before closing?"),
         QStringLiteral("The changes made since the last save are lost unless you save them."),
         QStringLiteral("Save"), QStringLiteral("Don't Save"), QStringLiteral("Cancel")});
    if (answer == Shell::Answer::Cancel)
        return false;
    if (answer == Shell::Answer::Alternate)
        return true;
    const QString file = ChooseRefereeFile();
    if (file.isEmpty())
        return false;
    if (installed && installed->SaveScenario(file))
        return true;
    Shell::WindowMain().ShowMessage(
        QStringLiteral("The scenario could not be saved. The window stays open so that nothing is lost."));
    return false;
}

} // namespace Game::File
