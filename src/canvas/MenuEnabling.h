// Which main menu items can be chosen in which state of the game: one table, read before any menu opens and
// before any shortcut acts, and the only place that enables or disables a menu item. Commands rely on it to be
// out of reach where they do not apply.
#pragma once

#include <QString>

namespace Game::Menus {

// What the rules read, taken from the module state at one moment.
struct MenuState {
    bool Replay = false;          // a turn replay runs
    bool EditorOpen = false;      // a unit editor, the waypoint editor or the formation editor is open
    bool Loaded = false;          // a scenario is loaded or newly made
    bool Referee = true;          // the referee's view rather than a player's
    bool NewScenarioOpen = false; // the new-scenario dialog is open
    bool CopyMode = false;
    bool LiveSelection = false;    // a unit is selected and not deleted at the movement clock
    bool MovableSelection = false; // ... and it moves along waypoints
    bool ForeignSelection = false; // a player's file, and the unit selected is not of his side
    bool MoveRunning = false;      // the movement phase: a move runs or is paused
    bool FileThreadBusy = false;   // a scenario is being loaded or saved
};

// The state now; `fileThreadBusy` comes from the window that owns the load and save threads.
MenuState CurrentMenuState(bool fileThreadBusy);

// The columns of the table: the first state that holds picks one.
enum class Column { Replay, EditorOpen, Referee, Player, NoScenario };
Column ColumnOf(const MenuState& state);

// Whether the item of that object name can be chosen in that state; items the table does not know (menu titles,
// separators) are always enabled.
bool IsEnabled(const QString& item, const MenuState& state);

} // namespace Game::Menus
