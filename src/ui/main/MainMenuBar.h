// The main menu bar: File, Customize, Units, Show Side, Turn Replay and Help, built from the menu table of the
// core (canvas/MenuItems.h). Items are found by their object name; the names code looks for are named once below.
// The check marks that show model state are set from the model, never by it, and the enabling rules of the core
// are the only thing that enables or disables an item.
#pragma once

#include "canvas/MenuEnabling.h"

#include <QHash>
#include <QMenuBar>
#include <QString>
#include <functional>

class QAction;

namespace MainMenuBar {

// Object names of the items that code finds.
inline const QString FileNewScenario = QStringLiteral("FileNewScenario");
inline const QString FileLoadScenario = QStringLiteral("FileLoadScenario");
inline const QString FileSaveMovementTracks = QStringLiteral("FileSaveMovementTracks");
inline const QString FileSaveScenario = QStringLiteral("FileSaveScenario");
inline const QString FileSaveMapScreenshot = QStringLiteral("FileSaveMapScreenshot");
inline const QString FileQuitScenario = QStringLiteral("FileQuitScenario");
inline const QString FileQuit = QStringLiteral("FileQuit");
inline const QString ShowSideAll = QStringLiteral("ShowSideAll");
inline const QString ShowSideBlue = QStringLiteral("ShowSideBlue");
inline const QString ShowSideRed = QStringLiteral("ShowSideRed");
inline const QString HelpShowErrorLog = QStringLiteral("HelpShowErrorLog");
inline const QString HelpAboutKorvane = QStringLiteral("HelpAboutKorvane");

// A command: what choosing its item or pressing its shortcut runs.
using Handlers = QHash<QString, std::function<void()>>;

// Builds the bar with all its menus for the given main window. Each command runs its handler, looked up by the
// item's name when it is chosen, and only while the enabling rules (asked through `state` at that moment) allow
// it; the rules are applied again before any menu opens.
QMenuBar* Create(QWidget* window, const Handlers& handlers, std::function<Game::Menus::MenuState()> state);
// The item of that object name in the bar, or nullptr.
QAction* Item(QMenuBar* bar, const QString& name);
// Sets the check marks that show model state from it: "Save Movement Tracks" from
// Game::Status::SaveMovementTracks, the "Show Side" items from Game::Display::ShowSide.
void UpdateCheckMarks(QMenuBar* bar);
// Enables every item as the rules say for that state.
void EnableMenuItems(QMenuBar* bar, const Game::Menus::MenuState& state);

} // namespace MainMenuBar
