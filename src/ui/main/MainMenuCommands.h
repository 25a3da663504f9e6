// What each item of the main window's menu bar runs, by item name. The work is the core's
// (canvas/MenuCommands.h, files/FileCommands.h); what is left here needs a widget: the file dialogs, the map
// picture, the other windows, the About box. The window builds its menu bar from these; they reach the window
// only through what it offers every caller.
#pragma once

#include "ui/main/MainMenuBar.h"

class WindowMain;

MainMenuBar::Handlers MainMenuCommands(WindowMain& window);
