// Where the core's window hooks get their windows: the menu commands and the map canvas ask for a window through
// Game::Menus::Windows() and Game::Display::CanvasEditors(), and this fills them with the program's own. One row
// per window, so a new window adds a line here and nowhere else.
#pragma once

namespace Ui {

// Installs every opener; safe to call again (each main window that opens does).
void InstallWindowOpeners();

} // namespace Ui
