// The waypoint import: which units may lend their route to the unit being edited, and the copies of that route,
// lying where the lender's waypoints lie or moved by the distance between the two units.
#pragma once

#include "model/Unit.h"

#include <QPointF>
#include <optional>
#include <vector>

namespace Editors {

// The movable units of the edited unit's side (letter case ignored), in unit-list order, but for those that share
// its track number (the unit itself among them). Deleted units and units without a route are offered too. In a
// player's file none for a unit of another side: he is offered his own side's units alone.
std::vector<Game::Unit::MovableUnitPtr> ImportCandidates(const Game::Unit::CMovableUnit& edited);

// Copies of the lender's future waypoints in route order, each moved by the offset; they share nothing with it.
std::vector<Game::WayPoint::WayPointPtr> CopiedRoute(const Game::Unit::CMovableUnit& lender, QPointF offset = {});

// The offset that keeps each copied waypoint at the bearing and distance from the edited unit at which its
// source lies from the lender.
QPointF RouteOffset(const Game::Unit::CMovableUnit& edited, const Game::Unit::CMovableUnit& lender);

// The route the import gives the edited unit: the lender's copied, lying where it lies or moved by the offset
// between the two units. Nothing when a waypoint of it could not be saved (an offset that carries it too far):
// the message "Could not import the waypoints of TN ..." names the value, and the edited route stays.
std::optional<std::vector<Game::WayPoint::WayPointPtr>> ImportedRoute(const Game::Unit::CMovableUnit& edited,
                                                                      const Game::Unit::CMovableUnit& lender,
                                                                      bool offset);

} // namespace Editors
