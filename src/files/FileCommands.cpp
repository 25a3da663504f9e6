/*
 * Checks whether a menu command may run, gets its file where one is needed, then hands over the
 * work. Scenario loads and saves go to the caller's ScenarioThreads, while unit templates and
 * movement orders are handled on the calling thread. The unit commands also depend on the shared
 * Status flags and selection.
 */
#include "files/FileCommands.h"

#include "canvas/CanvasEditors.h"
#include "files/MovementOrders.h"
#include "files/PlayerSettings.h"
#include "files/ScenarioThreads.h"
#include "files/UnitTemplates.h"
#include "model/Status.h"
#include "shell/SameText.h"
#include "shell/WindowMainLink.h"

#include <QFileInfo>

namespace Game::File::Commands {

void LoadScenario(ScenarioThreads& threads)
{
    Status::IsScenarioSaved = false;
    const QString file = Shell::WindowMain().ChooseOpenFile(QStringLiteral("Load Scenario"), QString());
    // What exists but is no file (a pipe, a folder, a device) is refused by the load with its reason.
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    threads.StartLoad(file);
}

void UpdateCurrentScenario(ScenarioThreads& threads)
{
    // Called directly, not through threads, so it has returned before the dialog opens and a load
    // can start; cancelling that dialog does not undo it.
    File::SavePlayerSettings();
    LoadScenario(threads);
}

void SaveScenario(ScenarioThreads& threads)
{
    const QString file = ChooseRefereeFile();
    if (!file.isEmpty())
        threads.StartSave(file);
}

void SavePlayerData(ScenarioThreads& threads)
{
    threads.StartPlayerSettingsSave();
}

void ImportMoveOrders()
{
    MovementOrders::LoadMoveOrders();
}

void ImportUnit()
{
    using namespace Game::Status;
    if (IsReplayMode || IsUnitWindowOpen || IsWaypointWindowOpen || IsRelocateMode ||
        !Shell::SameText(PlayerSide, QStringLiteral("Referee")))
        return;
    const std::optional<Shell::Json::Document> object = UnitFiles::ImportUnit();
    if (!object)
        return;
    // The unit must be added before the editor opens, and the hook is tested because it may be
    // unset.
    if (UnitFiles::AddUnitFromTemplate(*object) && Display::CanvasEditors().OpenUnitEditor)
        Display::CanvasEditors().OpenUnitEditor();
}

void ExportUnit()
{
    if (Status::SelectedUnit)
        UnitFiles::ExportUnit(Status::SelectedUnit);
}

} // namespace Game::File::Commands
