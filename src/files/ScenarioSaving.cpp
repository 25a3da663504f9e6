#include "files/ScenarioSaving.h"

#include "files/GameFolders.h"
#include "model/Status.h"
#include "shell/WindowMainLink.h"

#include <QDir>
#include <QThread>

namespace Game::File {
namespace {

IScenarioSaving* installed = nullptr;

bool MustAskToSave()
{
    using namespace Game::Status;
    return IsScenarioLoaded && !IsScenarioSaved && IsRefereeMode && !IsReplayMode;
}

// The file the user picks for the referee scenario; empty when cancelled.
QString ChooseRefereeFile()
{
    return Shell::WindowMain().ChooseSaveFile(QStringLiteral("Save Scenario (Referee / Single Player)"),
                                              QDir(ScenariosFolder()).filePath(QStringLiteral("Referee")),
                                              QStringLiteral("JSON (*.json)"));
}

} // namespace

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
