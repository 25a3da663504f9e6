// The two file forms of a waypoint. The object form (named keys) travels in movement-orders files and is read
// from older scenario documents; the positional form (an array of twelve values) is what scenario documents
// hold. Positions are stored times 100000, courses, speeds and altitudes times 1000, rounded to whole numbers.
#pragma once

#include "movement/WayPoint.h"
#include "shell/Json.h"

namespace Game::WayPoint {

// The object form; an empty object (and a log line) when no waypoint is given or a value cannot be stored.
Shell::Json::Value WaypointToJson(const CWayPoint* waypoint);
inline Shell::Json::Value WaypointToJson(const WayPointPtr& waypoint) { return WaypointToJson(waypoint.get()); }

// Reads the object form; absent keys take their defaults and an absent "PositionTime" the document's movement
// clock. `scaled` says whether "X", "Y", "Speed", "Course" and "AltitudeDepth" are stored scaled: a scenario
// document's own "IsIntegerFile" key, always for movement orders. Reads no module state, so it runs on a reader's
// thread. An item that fails to read gives nullptr and a log line: the caller drops it.
WayPointPtr JsonToWaypoint(Shell::Json::Node item, bool scaled, Shell::GameTime clock);
// The same for a reader that takes an item whole or not at all: throws Shell::Json::Error, naming the key, for an
// item that cannot be read or holds a value the writer could not write back.
WayPointPtr ReadWaypoint(Shell::Json::Node item, bool scaled, Shell::GameTime clock);
// The same on the user-interface thread: scaled as Game::IsIntegerFile says, at the movement clock.
WayPointPtr JsonToWaypoint(Shell::Json::Node item);

// The positional form, always scaled, "Nil" for no time; an empty array (and a log line) on failure.
Shell::Json::Value SaveWaypoint(const CWayPoint* waypoint);
inline Shell::Json::Value SaveWaypoint(const WayPointPtr& waypoint) { return SaveWaypoint(waypoint.get()); }

// Reads the positional form: at least twelve values, "Nil" for no time; nullptr and a log line on failure.
// Reads no module state.
WayPointPtr LoadWaypoint(Shell::Json::Node item);

// Whether two courses, speeds or altitudes of a waypoint are written as the same stored number.
bool WrittenAlike(double a, double b);

} // namespace Game::WayPoint
