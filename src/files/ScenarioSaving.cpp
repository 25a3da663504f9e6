#include "files/ScenarioSaving.h"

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

QString ChooseRefereeFile()
{
    const QString folder = GameFolder.isEmpty() ? ScenariosFolder() : GameFolder;
    const QString file = Shell::WindowMain().ChooseSaveFile(QStringLiteral("Save Scenario (Referee / Single Player)"),
                                                            QDir(folder).filePath(QStringLiteral("Referee")),
                                                            QStringLiteral("JSON (*.json)"));
    const QString name = QFileInfo(file).fileName();
    for (const char* side : {"Blue.KvScn", "Red.KvScn"}) {
        if (Shell::SameText(name, QString::fromLatin1(side))) {
            Shell::WindowMain().ShowMessage(
                QStringLiteral("\"%1\" is the name of a side file, which the save writes beside the referee "
                               "file. Choose another name for the referee scenario.")
                    .arg(name));
            return {};
        }
    }
    return file;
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

bool SaveBeforeClosing()
{
    // A save started from the menu decides whether anything is left unsaved.
    WaitForRunningSave();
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
