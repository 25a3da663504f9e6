// The main menu bar: File, Customize, Units, Show Side, Turn Replay and Help. Items are found by their object
// name ("ShowSideAll", "FileSaveMovementTracks", ...), which is how the model sets their check marks.
#pragma once

#include <QMenuBar>

class QAction;

namespace MainMenuBar {

// Builds the bar with all its menus for the given main window.
QMenuBar* Create(QWidget* window);
// The item of that object name in the bar, or nullptr.
QAction* Item(QMenuBar* bar, const QString& name);

} // namespace MainMenuBar
