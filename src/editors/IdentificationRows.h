// The identification panels as data: one row per panel class, read by one panel. A row gives the panel's size,
// the kinds it serves, its labels (the Labels control set, by index) and its fields in tab order, each at its
// place in the panel. The ContainerId row edits side, type and name; the ContainerIdClass row adds number and
// class, and captions the name "Callsign" on an aircraft.
#pragma once

#include "model/Unit.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace Editors {

// The fields a row may carry; the panel knows how each fills and writes.
enum class IdField { Side, UnitType, Number, Class, Name };

struct IdLabel {
    int index;           // its index in the Labels set
    const char* caption; // the Name label's is NameCaption()'s
    QRect place;
};

struct IdFieldPlace {
    IdField field;
    const char* name;        // the control's name, "PopupSide"
    QRect place;
    const char* placeholder; // shown while a text field is empty; nullptr for none
};

struct IdentificationRow {
    const char* className; // "ContainerId", "ContainerIdClass"
    QSize size;
    std::vector<Game::Unit::Kind> kinds;
    std::vector<IdLabel> labels;      // in the order the panel makes them
    std::vector<IdFieldPlace> fields; // in tab order
};

inline constexpr const char* IdentificationCaption = "Identification";
// The index in Labels of the label beside the name field.
inline constexpr int NameLabelIndex = 1;

// Both rows.
const std::vector<IdentificationRow>& IdentificationRows();
// The row of the panel that edits the kind's identification.
const IdentificationRow& IdentificationRowOf(Game::Unit::Kind kind);
// The caption of the name field's label: "Callsign" for an aircraft, "Name" for the other kinds.
QString NameCaption(Game::Unit::Kind kind);

} // namespace Editors
