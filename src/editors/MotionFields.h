// The motion-field panels as data: range, altitude and depth are one panel with one text field, a row each.
// A row gives the panel's class and controls, and per kind it serves the panel's place on that kind's Position
// tab, the pattern its value shows in and how a typed text reads back. The range shows -1 (no limit) as an empty
// field; altitude and depth read an empty field as 0; a sonobuoy's depth is a whole number.
#pragma once

#include "editors/FieldLimits.h"
#include "model/Game.h"
#include "model/Unit.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace Editors {

enum class MotionField { Range, Altitude, Depth };

// How one kind's value shows and is read.
struct MotionValue {
    Game::Unit::Kind kind;
    QRect place;         // on the kind's Position tab, at the panel's size there
    const char* pattern; // Shell::FormatNumber's
    bool whole;          // takes only whole numbers
    double (*get)(const Game::Unit::CUnit&);
    void (*set)(Game::Unit::CUnit&, double);
};

struct MotionFieldRow {
    MotionField field;
    const char* className; // "ContainerMovement"
    QSize size;            // the group box's, and the panel's unless a place says otherwise
    const char* groupName;
    const char* caption;
    const char* labelName;
    const char* labelCaption;
    QRect labelPlace;
    bool labelCentred;
    const char* fieldName;
    QRect fieldPlace;
    const char* tooltip; // "" for none
    Measure measure;
    bool logsRefusal;  // a refused text also writes "Exception at <class>.<field>.LostFocus"
    bool waypointLock; // the field is disabled while the unit has waypoints ahead
    std::vector<MotionValue> values;
};

// The three rows.
const std::vector<MotionFieldRow>& MotionFieldRows();
const MotionFieldRow& MotionFieldRowOf(MotionField field);
// The value of the row for the kind; throws CheckFailed when the row does not serve it.
const MotionValue& MotionValueOf(const MotionFieldRow& row, Game::Unit::Kind kind);
// The rows whose panels the kind's Position tab carries, in the row order.
std::vector<const MotionFieldRow*> MotionFieldsOf(Game::Unit::Kind kind);

// The field's text for the unit's value.
QString MotionText(const MotionFieldRow& row, const Game::Unit::CUnit& unit);
// The value a typed text stands for, or why it is refused: an empty text (and, for the range, "-1") means -1
// for the range and 0 for the others; a range below 0 other than -1 is refused.
Typed ReadMotion(const MotionFieldRow& row, const Game::Unit::CUnit& unit, const QString& text);
// Stores the value into the unit's field when it differs, as one edit; true when it wrote.
bool StoreMotion(const MotionFieldRow& row, const Game::UnitPtr& unit, double value);

} // namespace Editors
