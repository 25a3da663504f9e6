// The main menu bar: File, Customize, Units, Show Side, Turn Replay and Help. Items are found by their object
// name, named once below; the check marks that show model state are set from the model, never by it.
#pragma once

#include <QMenuBar>
#include <QString>

class QAction;

namespace MainMenuBar {

// Object names of the items that code finds.
inline const QString FileSaveMovementTracks = QStringLiteral("FileSaveMovementTracks");
inline const QString FileQuit = QStringLiteral("FileQuit");
inline const QString ShowSideAll = QStringLiteral("ShowSideAll");
inline const QString ShowSideBlue = QStringLiteral("ShowSideBlue");
inline const QString ShowSideRed = QStringLiteral("ShowSideRed");
inline const QString HelpShowErrorLog = QStringLiteral("HelpShowErrorLog");
inline const QString HelpAboutKorvane = QStringLiteral("HelpAboutKorvane");

// Builds the bar with all its menus for the given main window.
QMenuBar* Create(QWidget* window);
// The item of that object name in the bar, or nullptr.
QAction* Item(QMenuBar* bar, const QString& name);
// Sets the check marks that show model state from it: "Save Movement Tracks" from
// Game::Status::SaveMovementTracks, the "Show Side" items from Game::Display::ShowSide.
void UpdateCheckMarks(QMenuBar* bar);

} // namespace MainMenuBar
