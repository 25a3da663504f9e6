// Whether the scenario writers can write a unit's values back: what a value must be to enter the scenario by any
// way (a template, a paste, a convoy, an imported route). The readers of documents ask the same of each value
// they read (Shell::Json::Writable), so a save never meets a value it cannot write.
#pragma once

#include "model/Unit.h"

#include <QString>
#include <optional>
#include <vector>

namespace Game::Unit {

// A value that cannot be written: its field as the file names it, and the value.
struct UnwritableValue {
    QString Field; // "Speed", "X"; "future waypoint 2 Speed", "sensor arc 1 MaxRange"
    double Value = 0;
};

// "Speed 1e+16 is too large to be saved", "X is not a number".
QString Describe(const UnwritableValue& value);

// The first value of the unit, of its waypoints or of its arcs, in the order the writer writes them, that cannot
// be written back; nothing when every one can.
std::optional<UnwritableValue> FirstUnwritable(const CUnit& unit);
// The same for a route, its waypoints counted from 1 after the list's name ("waypoint 2 X").
std::optional<UnwritableValue> FirstUnwritable(const std::vector<WayPoint::WayPointPtr>& route,
                                               const QString& list = QStringLiteral("waypoint"));

} // namespace Game::Unit
