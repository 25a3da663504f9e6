// The unit editor windows as data: one row per unit kind, read by the one window class. A row gives the window's
// name (the failure lines' "WindowAirUnit"), its titles, its tabs, the panel instances it makes on them, in the
// order it makes them, with their places in window coordinates and their places in the keyboard order of their
// page, which perception panel a side change resets, where the OK button stands and whether the tab strip takes
// the keyboard focus.
#pragma once

#include "model/Unit.h"

#include <QRect>
#include <vector>

namespace Editors {

// The panels a window can carry; the window knows how each is made for its unit.
enum class EditorPanel {
    Identification, // ContainerId, ContainerIdClass
    TextTags,       // the seven text-tag panels
    Position,       // ContainerNewPosition
    Range,          // ContainerMovement
    Altitude,
    Depth,
    Perception,     // the six perception panels
    Bearings,
    Sensors,
    Weapons,
    ActiveSensors,  // both switches, or the radar's or the sonar's alone
};

struct PanelInstance {
    EditorPanel panel;
    const char* name; // "ContainerIdClass1"
    const char* tab;  // the caption of its page
    QRect place;      // in the window, whose corner is the tab control's
    int tabOrder;     // the keyboard visits a page's instances in increasing order
};

struct UnitWindowRow {
    Game::Unit::Kind kind;
    const char* className;   // "WindowAirUnit"
    const char* designTitle; // shown until the window has opened: "New Air Unit"
    const char* title;       // set when it opens: "Modify Air Unit"
    std::vector<const char*> tabs;
    std::vector<PanelInstance> instances; // in the order the window makes them
    const char* resetPerception;          // the instance a side change resets; nullptr for none
    int okTop;
    bool tabStripFocus; // whether Tab can reach the tab strip
};

inline constexpr QSize UnitWindowSize(700, 400);
inline constexpr QRect TabPanelPlace(0, 0, 700, 345);
inline constexpr const char* TabPanelName = "TabPanel1";
inline constexpr const char* OkName = "PushOk";
inline constexpr const char* OkCaption = "OK";
inline constexpr int OkLeft = 600;
inline constexpr QSize OkSize(80, 22);
// The instance a side change empties the list of, on every window that carries one.
inline constexpr const char* BearingsInstance = "ContainerBearings1";

// The eight rows, in the order A, I, R, L, B, U, S, V.
const std::vector<UnitWindowRow>& UnitWindowRows();
// The row of the window that edits the kind.
const UnitWindowRow& UnitWindowRowOf(Game::Unit::Kind kind);
// The index of the instance's page among the row's tabs; -1 for a tab the row lacks.
int PageOf(const UnitWindowRow& row, const PanelInstance& instance);

} // namespace Editors
