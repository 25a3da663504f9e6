/*
 * Describes the arc list's columns and the two panels that show one, as constant data. The sensor
 * and weapon rows differ in the list they point to, the values of a new arc and a set of behaviour
 * switches, so a difference between the panels belongs in a row and not in a branch. The objects
 * are static, which lets ArcTyping keep a reference to a row.
 */
#include "editors/ArcRows.h"

#include <algorithm>

namespace Editors {

using Game::Unit::Kind;
using Game::Display::Colors::Color;

const std::array<ColumnHead, ArcColumns>& ArcColumnHeads()
{
    // The position is the column number, so the order must match the Arc constants. A missing
    // entry would still compile and leave a head without text, and a heading is also used in the
    // message "Type a number for Max (nmi)."
    static const std::array<ColumnHead, ArcColumns> heads{{
        {"Visible", 50},
        {"Name", 170},
        {"Min (nmi)", 80},
        {"Max (nmi)", 80},
        {"Start Angle", 80},
        {"Arc Angle", 80},
        {"Color", 50},
        {"Filled", 50},
    }};
    return heads;
}

const ArcPanelRow& SensorArcRow()
{
    // Without a pattern the angles are written with up to six decimals and a point in every
    // locale. These kinds include the reference point and the sonobuoy, which the weapon row
    // leaves out.
    static const ArcPanelRow row{
        .className = "ContainerSensors",
        .kinds = {Kind::Air, Kind::Surface, Kind::Subsurface, Kind::LandFormation, Kind::Vehicle, Kind::Installation,
                  Kind::ReferencePoint, Kind::Sonobuoy},
        .arcs = &Game::Unit::CUnit::SensorArray,
        .addCaption = "Add Sensor",
        .deleteCaption = "Delete Sensor",
        .newLabel = "New Sensor",
        .newStartAngle = 0,
        .newArcAngle = 0,
        .newColor = Color::Rgb(255, 255, 0),
        .anglePattern = nullptr,
        .tooltip = nullptr,
        .listFirstInTabs = false,
        .reorders = false,
        .lastColumnFills = false,
        .selectsAdded = false,
        .listTogglesChecks = false,
        .colourPressSelects = false,
        .pickerStart = Color::Rgb(0, 0, 0),
    };
    return row;
}

const ArcPanelRow& WeaponArcRow()
{
    // The pattern "0.#" shows angles with at most one decimal, in the user's locale. The tooltip
    // promises dragging, so it must change together with .reorders.
    static const ArcPanelRow row{
        .className = "ContainerWeapons",
        .kinds = {Kind::Air, Kind::Surface, Kind::Subsurface, Kind::LandFormation, Kind::Vehicle, Kind::Installation},
        .arcs = &Game::Unit::CUnit::WeaponArray,
        .addCaption = "Add Weapon",
        .deleteCaption = "Delete Weapon",
        .newLabel = "New Weapon",
        .newStartAngle = 210,
        .newArcAngle = 300,
        .newColor = Color::Rgb(255, 0, 0),
        .anglePattern = "0.#",
        .tooltip = "Reorder the weapons by dragging the Visible cell",
        .listFirstInTabs = true,
        .reorders = true,
        .lastColumnFills = true,
        .selectsAdded = true,
        .listTogglesChecks = true,
        .colourPressSelects = true,
        .pickerStart = Color::Rgb(255, 255, 255),
    };
    return row;
}

bool Carries(const ArcPanelRow& row, Kind kind)
{
    // A kind the row does not list gives false, as a sonobuoy does for the weapon row.
    return std::ranges::find(row.kinds, kind) != row.kinds.end();
}

} // namespace Editors
