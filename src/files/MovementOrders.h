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

// Whether the orders of the player may be written: no orders file of his name in the game folder yet, or the user
// agrees to replace the one there (a question: "Replace" or "Cancel"). Both sides may play from one folder, and
// one player's newest orders must not go under another's name unasked.
bool MayReplaceOrdersFile(const QString& playerName);

// The unit's future waypoints in the waypoint object form; throws when one cannot be written.
Shell::Json::Value BuildWaypointArray(const Unit::CMovableUnit& unit);
// One entry per unit under control that moves and has future waypoints, in unit list order; nothing when there
// is none. A unit under control that cannot move, or in a side file is not of its side, is skipped: a side file
// holds the other side's true routes too.
std::optional<Shell::Json::Value> BuildUnitArray();
// The orders file's text; nothing when there is nothing to send.
std::optional<QByteArray> OrdersText();

// The future waypoints of every movable unit of the player's side, as the orders write them.
QByteArray PlayerRoutes();
// The player's routes now are the ones sent: at a load, and once his orders were written.
void NoteRoutesSent();
// A player's side file is loaded and his routes changed since it was loaded or his orders last written.
bool HaveRoutesChangedUnsent();

// Why there is nothing to send: no unit under control, or none with waypoints ahead of it.
QString NothingToSend();

// Writes the orders file into the game folder. Nothing to send: the message "Could not save movement orders
// file." with NothingToSend below it; no game folder, a name that is no bare file name or a file that cannot be
// written: that message too, after "Exception at Game.File.MovementOrders.SaveMoveOrders" (a file that cannot be
// written: with the file and why below the message and on the log's next line).
bool SaveMoveOrders();

// A unit that an entry of the file names but whose orders cannot be read, and why ("waypoint 2 "X": too large to
// be saved"): its route stays as it is.
struct NotApplied {
    Unit::MovableUnitPtr Unit;
    QString Reason;
};

// The orders of a file: each unit it names with the waypoints it gets, and the entries whose waypoints cannot be
// read or lie beyond the limits the editors hold, each taken whole or not at all. Only a unit's first entry
// counts: a later one naming it again is a repeat, not applied whatever became of the first ("entry 3 names it
// again after entry 1").
struct Orders {
    std::vector<std::pair<Unit::MovableUnitPtr, std::vector<WayPoint::WayPointPtr>>> Routes;
    std::vector<NotApplied> Refused;
    std::vector<NotApplied> Repeats;
    std::vector<QString> Unknown; // the identities of the entries that name no unit of the scenario
};
// Reads the "Units" array. Throws std::runtime_error, with the reason in a sentence, for a file that cannot be
// taken at all: "Units" no list, an entry without an "IdNum" text, a unit that cannot move, units of more than
// one side.
Orders ParseUnitArray(Shell::Json::Node units, const std::vector<UnitPtr>& unitList);
// Replaces the units' future waypoints, each route timed again from where its unit is at the movement clock
// unless it already leads from there; each unit's course and speed become its first waypoint's. Marks the scenario
// unsaved when there was any.
void ApplyOrders(const Orders& orders);
// The one message of an import that left some units' orders out, each unit named with its reason; empty when
// none was. The repeats have a message of their own, which follows it.
QString NotAppliedMessage(const std::vector<NotApplied>& refused);
QString RepeatsMessage(const std::vector<NotApplied>& repeats);

// Imports an orders file (user-interface thread). A file that cannot be read, is not one, or cannot be taken at
// all changes nothing and says so once: "Could not load movement orders file." with the reason, which the log
// holds too. Units whose orders cannot be read keep their routes, and one message names them. True when orders
// were imported.
bool ImportMoveOrders(const QString& path);
// Asks for the file, then imports it; a cancelled dialog or a name not ending in "json" does nothing.
bool LoadMoveOrders();

} // namespace Game::File::MovementOrders
