#include "ui/WindowOpeners.h"

#include "canvas/CanvasEditors.h"
#include "canvas/MenuCommands.h"
#include "files/RelativePositionExport.h"
#include "ui/dialogs/WindowControlOptions.h"
#include "ui/dialogs/WindowConvoy.h"
#include "ui/dialogs/WindowCustomizeColor.h"
#include "ui/dialogs/WindowCustomizeDisplay.h"
#include "ui/dialogs/WindowExportOrders.h"
#include "ui/dialogs/WindowFormation.h"
#include "ui/dialogs/WindowHelp.h"
#include "ui/dialogs/WindowNewScenario.h"
#include "ui/dialogs/WindowTurnReplay.h"
#include "ui/dialogs/WindowWaypoints.h"
#include "ui/editors/WindowUnit.h"

namespace Ui {

void InstallWindowOpeners()
{
    // The core opens these windows through its hooks: each opens, or comes to the front, on Get().
    Game::Menus::WindowHooks& menus = Game::Menus::Windows();
    Game::Display::CanvasEditorHooks& editors = Game::Display::CanvasEditors();
    menus.ControlOptions = [] { WindowControlOptions::Get(); };
    menus.CustomizeColors = [] { WindowCustomizeColor::Get(); };
    menus.CustomizeDisplay = [] { WindowCustomizeDisplay::Get(); };
    menus.Help = [] { WindowHelp::Get(); };
    menus.FormationEditor = [] { WindowFormation::Get(); };
    menus.Convoy = [] { WindowConvoy::Get(); };
    editors.OpenWaypointEditor = [] { WindowWaypoints::Get(); };
    // Not a window: the export is the files' own, which the canvas, below them, reaches only through its hook.
    editors.ExportRelativePositions = [] { ExportData::RelativeUnitPositions::Export(); };
    menus.NewScenario = [] { WindowNewScenario::Get(); };
    menus.TurnReplay = [] { WindowTurnReplay::Get(); };
    menus.ExportOrders = [] { WindowExportOrders::Get(); };
    editors.OpenUnitEditor = [] { WindowUnit::Get(); };
}

} // namespace Ui
