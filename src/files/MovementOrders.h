// Movement orders: a player sends the referee the future waypoints of the units under control in
// "Movement - <player name>.json" in the game folder; the referee imports them into the true scenario, where
// they replace those units' future waypoints.
#pragma once

#include "model/Game.h"
#include "model/Unit.h"
#include "movement/WayPoint.h"
#include "shell/Json.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Game::File::MovementOrders {

// The track number a units-under-control text begins with: its whole leading run of digits, so numbers of any
// length match; nothing when the text begins with no digit.
std::optional<std::int64_t> LeadingTrackNumber(const QString& text);
bool IsUnderControl(const Unit::CUnit& unit);

// "Movement - <player name>.json"; nothing when the name would not make a bare file name.
std::optional<QString> OrdersFileName(const QString& playerName);

// The unit's future waypoints in the waypoint object form; throws when one cannot be written.
Shell::Json::Value BuildWaypointArray(const Unit::CMovableUnit& unit);
// One entry per unit under control that moves and has future waypoints, in unit list order; nothing when there
// is none. A unit under control that cannot move is skipped.
std::optional<Shell::Json::Value> BuildUnitArray();
// The orders file's text; nothing when there is nothing to send.
std::optional<QByteArray> OrdersText();

// Writes the orders file into the game folder. Nothing to send: the message "Could not save movement orders
// file."; no game folder, a name that is no bare file name or a file that cannot be written: that message too,
// after "Exception at Game.File.MovementOrders.SaveMoveOrders" (a file that cannot be written: with the file and
// why below the message and on the log's next line).
bool SaveMoveOrders();

// The orders of a file, checked whole: each unit it names with the waypoints it gets. Throws, with the reason,
// for an entry without "IdNum" or "Waypoints", a unit that cannot move, or units of more than one side.
using Orders = std::vector<std::pair<Unit::MovableUnitPtr, std::vector<WayPoint::WayPointPtr>>>;
Orders ParseUnitArray(Shell::Json::Node units, const std::vector<UnitPtr>& unitList);
// Replaces the units' future waypoints (each unit's course becomes its first waypoint's) and marks the
// scenario unsaved.
void ApplyOrders(const Orders& orders);

// Imports an orders file (user-interface thread). A file that is not one gives "Could not load movement orders
// file."; one that cannot be read "Exception at Game.File.MovementOrders.LoadMoveOrders"; a refused one changes
// nothing. True when orders were imported.
bool ImportMoveOrders(const QString& path);
// Asks for the file, then imports it; a cancelled dialog or a name not ending in "json" does nothing.
bool LoadMoveOrders();

} // namespace Game::File::MovementOrders
