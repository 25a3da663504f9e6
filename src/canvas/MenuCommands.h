// What the Units, Show Side, Turn Replay and Help commands do in the model, apart from the windows they open.
// The windows, built above the core, install their opener in WindowHooks (the unit and waypoint
// editors in CanvasEditors, which the map's context menu shares); a command whose window has no opener yet does
// its model work and opens nothing.
#pragma once

#include "model/Unit.h"

#include <QString>
#include <functional>

namespace Game::Menus {

struct WindowHooks {
    std::function<void()> NewScenario;      // "New Scenario"
    std::function<void()> FormationEditor;  // "Formation Editor"
    std::function<void()> Convoy;           // "New Convoy"
    std::function<void()> ExportOrders;     // "Export Move Orders"
    std::function<void()> ControlOptions;   // "Controls"
    std::function<void()> CustomizeColors;  // "Color Options"
    std::function<void()> CustomizeDisplay; // "Display Options"
    std::function<void()> Help;             // "Show Korvane Help"
    std::function<void()> TurnReplay;       // "Show Replay": opening it starts the replay
};

WindowHooks& Windows();

// Runs a hook when one is installed; false when none is.
bool Open(const std::function<void()>& hook);

// A new unit of the kind, placed at the map cursor or on the selected unit (taking the selected aircraft's
// altitude or subsurface unit's depth), with a player's track number for a reference point made outside referee
// mode; appended, selected and marked edited, then its editor opens.
Unit::UnitPtr NewUnit(Unit::Kind kind);

// The editor of the selected unit's kind, unless a replay, the waypoint or formation editor or relocate mode
// is on.
void ModifyExistingUnit();
// The waypoint editor of the selected movable unit while no unit editor is open; in a player's file only for a
// unit of his own side (Display::MayPlotRoute).
void OpenWaypoints();
// Asks about the selected unit and deletes it (referee mode only).
void DeleteSelectedUnit();
void CopyUnit();
void PasteUnit();

// Shows the scenario as the side ("All", "Blue" or "Red") may know it and clears the selection.
void ShowSide(const QString& side);
// Saving the units' past waypoints, on or off; the check mark follows.
void SwitchSaveMovementTracks();

// Whether there is anything to replay: no unit, waypoint or formation editor open, no move under way or paused,
// and a move made in the first turn or a later turn.
bool CanShowReplay();
// Opens the turn replay when there is anything to replay; true when it opened.
bool ShowReplay();

// The About box: "Korvane 2.3 Beta - Build 21", a blank line and the credits; a stage code the program does not
// know gives the version alone.
QString AboutText(int stageCode);

} // namespace Game::Menus
