// The main window's menu commands: each item's name and what choosing it runs. The commands' work is the
// core's (view/MenuCommands.h, files/); what is left here needs a widget: the file dialogs, the map picture, the
// other windows, the About box.
#include "canvas/MenuCommands.h"
#include "canvas/Screenshot.h"
#include "files/FileCommands.h"
#include "files/ScenarioSaving.h"
#include "files/ScenarioThreads.h"
#include "model/Status.h"
#include "model/UnitKinds.h"
#include "scenario/GameReset.h"
#include "shell/App.h"
#include "shell/Failure.h"
#include "ui/dialogs/WindowErrorLog.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/WindowMain.h"

#include <QApplication>
#include <QMessageBox>

namespace Menus = Game::Menus;
using Game::Unit::Kind;

namespace {

// The map as the canvas paints it, without the window's right-hand column.
void SaveMapScreenshot(WindowMain& window)
{
    // The dialog takes the ending from the filter: a name typed as "north" comes back as
    // "north.png".
    const QString file = window.ChooseSaveFile(QStringLiteral("Save Map Screenshot"),
                                               QStringLiteral("Korvane Screenshot.png"), QStringLiteral("PNG (*.png)"));
    // An empty path means the dialog was cancelled.
    if (file.isEmpty())
        return;
    // Grabbing a widget paints its children too, so a depth key or scale bar floating over the
    // canvas is in the picture when it shows.
    Game::Display::SaveScreenshot(window.Canvas()->grab().toImage(), file);
}

// Gives the scenario up: what must be kept is saved first, and a save that fails or is cancelled keeps the
// scenario loaded, as closing the window does.
void QuitScenario(WindowMain& window)
{
    // Copied before anything is saved or reset, so the log line names the scenario as it was when
    // the item was chosen.
    const QString name = Game::Status::ScenarioName;
    // A move under way must not step the scenario that is being saved or reset.
    window.SetMoveTimerMode(Shell::TimerMode::Off);
    // The other windows close before the save is settled, so a quit cancelled there keeps the
    // scenario loaded but leaves these windows closed.
    window.CloseOtherWindows();
    if (!Game::File::SaveBeforeClosing())
        return; // kept loaded: nothing was quit
    App::SaveErrorLog(QStringLiteral("Quit scenario %1.").arg(name));
    Game::Reset();
    App::SaveErrorLog(QStringLiteral("Scenario has been quit."));
}

void ShowAbout(WindowMain& window)
{
    QMessageBox::about(&window, QStringLiteral("About Korvane"), Menus::AboutText(App::StageCode));
}

} // namespace

// The window's constructor calls this before it builds its canvas and move timer, so nothing here
// may touch them while the table is filled. The handlers reach them through the window only when
// an item is chosen, and they must not outlive the window.
MainMenuBar::Handlers MainMenuCommands(WindowMain& window)
{
    WindowMain* const w = &window;
    MainMenuBar::Handlers h;
    // Takes a pointer to the hook member, not the hook itself, so the hook is read each time the
    // item is chosen. One set after this table was built is therefore still found.
    const auto open = [](std::function<void()> Menus::WindowHooks::*hook) {
        return [hook] { Menus::Open(Menus::Windows().*hook); };
    };
    h.insert(QStringLiteral("FileNewScenario"), [] {
        Game::Status::IsScenarioSaved = false;
        Menus::Open(Menus::Windows().NewScenario);
    });
    namespace Files = Game::File::Commands;
    h.insert(QStringLiteral("FileLoadScenario"), [w] { Files::LoadScenario(w->Files()); });
    h.insert(QStringLiteral("FileSaveMovementTracks"), &Menus::SwitchSaveMovementTracks);
    h.insert(QStringLiteral("FileSaveScenario"), [w] { Files::SaveScenario(w->Files()); });
    h.insert(QStringLiteral("FileSavePlayerData"), [w] { Files::SavePlayerData(w->Files()); });
    h.insert(QStringLiteral("FileUpdateCurrentScenario"), [w] { Files::UpdateCurrentScenario(w->Files()); });
    // The repaint is asked for after the import has returned, so the map is drawn with the orders
    // it brought in.
    h.insert(QStringLiteral("FileImportMoveOrders"), [w] {
        Files::ImportMoveOrders();
        w->UpdateCanvasMap();
    });
    h.insert(QStringLiteral("FileExportMoveOrders"), open(&Menus::WindowHooks::ExportOrders));
    h.insert(QStringLiteral("FileSaveMapScreenshot"), [w] { SaveMapScreenshot(*w); });
    h.insert(QStringLiteral("FileQuitScenario"), [w] { QuitScenario(*w); });
    // Closing runs the window's closeEvent, which asks about saving first; a cancelled or failed
    // save keeps the window open.
    h.insert(QStringLiteral("FileQuit"), [w] { w->close(); });

    h.insert(QStringLiteral("CustomizeControls"), open(&Menus::WindowHooks::ControlOptions));
    h.insert(QStringLiteral("CustomizeColors"), open(&Menus::WindowHooks::CustomizeColors));
    h.insert(QStringLiteral("CustomizeDisplay"), open(&Menus::WindowHooks::CustomizeDisplay));

    const std::pair<const char*, Kind> newUnits[] = {
        {"UnitsAirUnit", Kind::Air},
        {"UnitsSurfaceUnit", Kind::Surface},
        {"UnitsSubsurfaceUnit", Kind::Subsurface},
        {"UnitsNewLandFormation", Kind::LandFormation},
        {"UnitsNewVehicle", Kind::Vehicle},
        {"UnitsInstallation", Kind::Installation},
        {"UnitsReferencePoint", Kind::ReferencePoint},
        {"UnitsSonobuoy", Kind::Sonobuoy},
    };
    // Each handler gets its own copy of the kind, since the table is gone once this function
    // returns: "UnitsSonobuoy" keeps Kind::Sonobuoy.
    for (const auto& [item, kind] : newUnits)
        h.insert(QString::fromLatin1(item), [kind = kind] { Menus::NewUnit(kind); });
    h.insert(QStringLiteral("UnitsConvoy"), open(&Menus::WindowHooks::Convoy));
    h.insert(QStringLiteral("UnitsFormationEditor"), open(&Menus::WindowHooks::FormationEditor));
    h.insert(QStringLiteral("UnitsImportUnit"), [w] {
        Files::ImportUnit();
        w->UpdateCanvasMap();
    });
    h.insert(QStringLiteral("UnitsExportUnit"), &Files::ExportUnit);
    h.insert(QStringLiteral("UnitsModifyExistingUnit"), &Menus::ModifyExistingUnit);
    h.insert(QStringLiteral("UnitsWaypoints"), &Menus::OpenWaypoints);
    h.insert(QStringLiteral("UnitsDeleteUnit"), [w] {
        Menus::DeleteSelectedUnit();
        w->UpdateCanvasMap();
    });
    // The canvas is told at once, after the core has acted; the window itself passes the copy mode
    // on only when the game changes or a scenario is reset.
    h.insert(QStringLiteral("UnitsCopyUnit"), [w] {
        Menus::CopyUnit();
        w->Canvas()->FollowCopyMode();
    });
    h.insert(QStringLiteral("UnitsPasteUnit"), [w] {
        Menus::PasteUnit();
        w->Canvas()->FollowCopyMode();
    });

    h.insert(QStringLiteral("ShowSideAll"), [] { Menus::ShowSide(QStringLiteral("All")); });
    h.insert(QStringLiteral("ShowSideBlue"), [] { Menus::ShowSide(QStringLiteral("Blue")); });
    h.insert(QStringLiteral("ShowSideRed"), [] { Menus::ShowSide(QStringLiteral("Red")); });
    h.insert(QStringLiteral("TurnReplayShowReplay"), &Menus::ShowReplay);

    h.insert(QStringLiteral("HelpShowHelp"), open(&Menus::WindowHooks::Help));
    // Showing a log that is already open does not bring it forward, so it is raised as well.
    h.insert(QStringLiteral("HelpShowErrorLog"), [] {
        WindowErrorLog& log = WindowErrorLog::Get();
        log.show();
        log.raise();
    });
    h.insert(QStringLiteral("HelpAboutKorvane"), [w] { ShowAbout(*w); });
    return h;
}
