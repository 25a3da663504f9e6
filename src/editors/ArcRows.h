// The sensor and weapon arc panels as data. Both show one of the unit's arc lists in the same eight columns; a row
// per panel says every point in which the weapon panel differs from the sensor panel: the list it shows, its
// captions, the arc its add button makes, how its angles read, its tab order, whether its rows move by dragging,
// who toggles its check cells, and where the colour picker starts.
#pragma once

#include "model/Game.h"
#include "model/Unit.h"
#include "shell/Color.h"

#include <QString>
#include <array>
#include <vector>

namespace Editors {

using ArcList = std::vector<Game::RangeGraphics::ArcPtr>;

// The table's columns, in their order.
enum ArcColumn : int { ArcVisible, ArcName, ArcMin, ArcMax, ArcStart, ArcSpan, ArcColour, ArcFilled, ArcColumns };

struct ColumnHead {
    const char* heading;
    int width; // pixels
};

struct ArcPanelRow {
    const char* className;                       // "ContainerSensors"
    std::vector<Game::Unit::Kind> kinds;         // the kinds whose editors carry it
    ArcList Game::Unit::CUnit::* arcs;           // the list it shows
    const char* addCaption;                      // "Add Sensor"
    const char* deleteCaption;
    const char* newLabel;                        // the arc the add button makes
    double newStartAngle;
    double newArcAngle;
    Game::Display::Colors::Color newColor;
    // The angle columns' form in the user's locale, "0.#"; nullptr: a plain number with a point in every locale.
    const char* anglePattern;
    const char* tooltip;                         // the list's; nullptr for none
    bool listFirstInTabs;                        // Tab reaches the list before the buttons
    bool reorders;                               // rows move by dragging their check cells
    bool lastColumnFills;                        // "Filled" takes the rest of the list's width
    bool selectsAdded;                           // the add button selects the row it adds
    // The list toggles its check cells itself (a click on the box, Space) and the panel follows; otherwise the
    // panel flips a check cell on a press anywhere in it.
    bool listTogglesChecks;
    bool colourPressSelects;                     // a press on a colour cell selects its row
    Game::Display::Colors::Color pickerStart;    // the colour the picker opens on
};

inline constexpr const char* ArcPickerPrompt = "Select Arc Color";
// The columns of both panels: headings and widths.
const std::array<ColumnHead, ArcColumns>& ArcColumnHeads();
// The sensor row and the weapon row.
const ArcPanelRow& SensorArcRow();
const ArcPanelRow& WeaponArcRow();
// Whether the kind's editor carries the panel.
bool Carries(const ArcPanelRow& row, Game::Unit::Kind kind);
// Whether a column holds a box, a typed text.
constexpr bool IsCheckColumn(int column)
{
    return column == ArcVisible || column == ArcFilled;
}
constexpr bool IsTextColumn(int column)
{
    return column >= ArcName && column <= ArcSpan;
}

} // namespace Editors
