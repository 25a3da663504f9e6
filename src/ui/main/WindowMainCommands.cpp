// The main window's menu commands: each item's name and what choosing it runs. The commands' work is the
// core's (view/MenuCommands.h, files/); what is left here needs a widget: the file dialogs, the map picture, the
// other windows, the About box.
#include "files/FileCommands.h"
#include "files/ScenarioSaving.h"
#include "files/ScenarioThreads.h"
#include "model/GameReset.h"
#include "model/Status.h"
#include "model/UnitKinds.h"
#include "shell/App.h"
#include "shell/Failure.h"
#include "ui/dialogs/WindowErrorLog.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/WindowMain.h"
#include "view/MenuCommands.h"
#include "view/Screenshot.h"

#include <QApplication>
#include <QMessageBox>

namespace Menus = Game::Menus;
using Game::Unit::Kind;

// Builds a fresh table from item name to action and returns it by value; running it has no effect
// on the window or the game. Entries that need a widget or files_ capture this, so the table must
// not be used after the window is gone. The rest go to free functions or window hooks.
MainMenuBar::Handlers WindowMain::MenuHandlers()
{
    MainMenuBar::Handlers h;
    // Turns a member of the hooks struct into a handler. The inner lambda copies only the member
    // pointer and reads Menus::Windows() when the item is chosen, so a hook that is set after this
    // table was built is still the one that runs.
    const auto open = [](std::function<void()> Menus::WindowHooks::*hook) {
        return [hook] { Menus::Open(Menus::Windows().*hook); };
    };
    h.insert(QStringLiteral("FileNewScenario"), [] {
        // Cleared before the hook runs, so whatever the hook calls already sees false; that extra
        // step is why this item does not use open.
        Game::Status::IsScenarioSaved = false;
        Menus::Open(Menus::Windows().NewScenario);
    });
    namespace Files = Game::File::Commands;
    h.insert(QStringLiteral("FileLoadScenario"), [this] { Files::LoadScenario(*files_); });
    h.insert(QStringLiteral("FileSaveMovementTracks"), &Menus::SwitchSaveMovementTracks);
    h.insert(QStringLiteral("FileSaveScenario"), [this] { Files::SaveScenario(*files_); });
    h.insert(QStringLiteral("FileSavePlayerData"), &Files::SavePlayerData);
    h.insert(QStringLiteral("FileUpdateCurrentScenario"), [this] { Files::UpdateCurrentScenario(*files_); });
    // The import changes what the map shows, so the canvas is repainted once it returns.
    h.insert(QStringLiteral("FileImportMoveOrders"), [this] {
        Files::ImportMoveOrders();
        UpdateCanvasMap();
    });
    h.insert(QStringLiteral("FileExportMoveOrders"), open(&Menus::WindowHooks::ExportOrders));
    h.insert(QStringLiteral("FileSaveMapScreenshot"), [this] { SaveMapScreenshot(); });
    h.insert(QStringLiteral("FileQuitScenario"), [this] { QuitScenario(); });
    // Goes through closeEvent like the window's own close button, so the close handling can still
    // keep the window open.
    h.insert(QStringLiteral("FileQuit"), [this] { close(); });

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
    // The kind is captured by value because newUnits is a local array that no longer exists when
    // an item is chosen. Choosing UnitsNewVehicle, for example, calls NewUnit with Kind::Vehicle.
    for (const auto& [item, kind] : newUnits)
        h.insert(QString::fromLatin1(item), [kind] { Menus::NewUnit(kind); });
    h.insert(QStringLiteral("UnitsConvoy"), open(&Menus::WindowHooks::Convoy));
    h.insert(QStringLiteral("UnitsFormationEditor"), open(&Menus::WindowHooks::FormationEditor));
    h.insert(QStringLiteral("UnitsImportUnit"), [this] {
        Files::ImportUnit();
        UpdateCanvasMap();
    });
    h.insert(QStringLiteral("UnitsExportUnit"), &Files::ExportUnit);
    h.insert(QStringLiteral("UnitsModifyExistingUnit"), &Menus::ModifyExistingUnit);
    h.insert(QStringLiteral("UnitsWaypoints"), &Menus::OpenWaypoints);
    h.insert(QStringLiteral("UnitsDeleteUnit"), [this] {
        Menus::DeleteSelectedUnit();
        UpdateCanvasMap();
    });
    // Copy and paste both tell the canvas afterwards, so that it follows the copy mode as the
    // command has left it.
    h.insert(QStringLiteral("UnitsCopyUnit"), [this] {
        Menus::CopyUnit();
        canvas_->FollowCopyMode();
    });
    h.insert(QStringLiteral("UnitsPasteUnit"), [this] {
        Menus::PasteUnit();
        canvas_->FollowCopyMode();
    });

    h.insert(QStringLiteral("ShowSideAll"), [] { Menus::ShowSide(QStringLiteral("All")); });
    h.insert(QStringLiteral("ShowSideBlue"), [] { Menus::ShowSide(QStringLiteral("Blue")); });
    h.insert(QStringLiteral("ShowSideRed"), [] { Menus::ShowSide(QStringLiteral("Red")); });
    h.insert(QStringLiteral("TurnReplayShowReplay"), &Menus::ShowReplay);

    h.insert(QStringLiteral("HelpShowHelp"), open(&Menus::WindowHooks::Help));
    h.insert(QStringLiteral("HelpShowErrorLog"), [] {
        WindowErrorLog& log = WindowErrorLog::Get();
        log.show();
        // An error log that is already open but covered is not moved by show, so raise brings it
        // to the front.
        log.raise();
    });
    h.insert(QStringLiteral("HelpAboutKorvane"), [this] { ShowAbout(); });
    return h;
}

// The map as the canvas paints it, without the window's right-hand column.
void WindowMain::SaveMapScreenshot()
{
    const QString file = ChooseSaveFile(QStringLiteral("Save Map Screenshot"), QStringLiteral("Korvane Screenshot.png"),
                                        QStringLiteral("PNG (*.png)"));
    // An empty name means the file dialog was cancelled; nothing is grabbed or written.
    if (file.isEmpty())
        return;
    // The grab comes after the dialog has returned and renders the canvas widget with its
    // children, not the screen, so windows lying over the map do not get into the picture.
    Game::Display::SaveScreenshot(canvas_->grab().toImage(), file);
}

// Gives the scenario up: what must be kept is saved first, and a save that fails or is cancelled keeps the
// scenario loaded, as closing the window does.
void WindowMain::QuitScenario()
{
    // Logged first, while ScenarioName still belongs to the scenario being given up.
    App::SaveErrorLog(QStringLiteral("Quit scenario %1.").arg(Game::Status::ScenarioName));
    // A move under way must not step the scenario that is being saved or reset.
    SetMoveTimerMode(Shell::TimerMode::Off);
    CloseOtherWindows();
    // Leaving here keeps the scenario, but the move timer stays off and the other windows stay
    // closed.
    if (!Game::File::SaveBeforeClosing())
        return;
    Game::Reset();
    // Written only when the quit went through: a first entry without this one means the save step
    // stopped it.
    App::SaveErrorLog(QStringLiteral("Scenario has been quit."));
}

void WindowMain::ShowAbout()
{
    QMessageBox::about(this, QStringLiteral("About Korvane"), Menus::AboutText(App::StageCode));
}
