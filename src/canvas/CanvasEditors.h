// What the map canvas's mouse and context menu ask of the windows that open over the main window (the unit and
// waypoint editors) and of the relative-position export. Each of them installs its own entry
// while it is there; an entry left empty does nothing, and the context menu leaves out the item it would serve.
#pragma once

#include <functional>

namespace Game::Display {

struct CanvasEditorHooks {
    std::function<void()> AddNewWaypoint;          // commit the waypoint being placed on the map
    std::function<void()> UpdateAddWaypoint;       // live preview of the waypoint being placed
    std::function<void()> RecalcWaypoints;         // the editor's rows after a waypoint was dragged
    std::function<void()> OpenUnitEditor;          // "Modify Unit": the editor of the selected unit's kind
    std::function<void()> OpenWaypointEditor;      // "Modify Waypoints"
    std::function<void()> ExportRelativePositions; // "Export Relative Positions" from the selected unit
    std::function<void(int row)> HighlightWaypointRow; // the row of the waypoint a press picked, -1 for none
};

CanvasEditorHooks& CanvasEditors();

} // namespace Game::Display
