#include "ui/WindowOpeners.h"

#include "canvas/CanvasEditors.h"
#include "canvas/MenuCommands.h"

namespace Ui {

void InstallWindowOpeners()
{
    [[maybe_unused]] Game::Menus::WindowHooks& menus = Game::Menus::Windows();
    [[maybe_unused]] Game::Display::CanvasEditorHooks& editors = Game::Display::CanvasEditors();
    // One line per window: menus.<Hook> = [] { Window<Role>::Get().Open(); };
}

} // namespace Ui
