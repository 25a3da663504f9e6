// What a unit's values must be to enter the scenario by any way (a template, a paste, a convoy, an imported route
// or orders): within their row of the limits (model/ValueLimits.h) where they have one, as the editors hold them,
// and such that the scenario writers can write them back. The readers of documents ask the latter of each value
// they read (Shell::Json::Writable), so a save never meets a value it cannot write, nor a move one it makes so.
#pragma once

#include "model/Unit.h"
#include "model/ValueLimits.h"

#include <QString>
#include <optional>
#include <vector>

namespace Game::Unit {

// A value refused: its field as the file names it, the value, and the row of the limits it must lie within,
// where it has one.
struct UnwritableValue {
    QString Field; // "Speed", "X"; "future waypoint 2 Speed", "sensor arc 1 MaxRange"
    double Value = 0;
    std::optional<Measure> Limit;
};

// "Speed 9e+15 is not within 0 to 1,000,000 knots", "Speed 1e+16 is too large to be saved" (a value of no row),
// "X is not a number".
QString Describe(const UnwritableValue& value);

// The first value of the unit, of its waypoints or of its arcs, in the order the writer writes them, that lies
// beyond its row or cannot be written back; nothing when every one can enter. A range of -1 stands for none.
std::optional<UnwritableValue> FirstUnwritable(const CUnit& unit);
// The same for a route, its waypoints counted from 1 after the list's name ("waypoint 2 X"); `vertical` holds
// their "AltitudeDepth" (VerticalMeasure of the unit's kind).
std::optional<UnwritableValue> FirstUnwritable(const std::vector<WayPoint::WayPointPtr>& route,
                                               const QString& list = QStringLiteral("waypoint"),
                                               Measure vertical = Measure::Altitude);

} // namespace Game::Unit
