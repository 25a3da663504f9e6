// The planned routes on the map canvas: a dashed line along each leg of a unit's future waypoints and a square
// at each waypoint, in the colour of the unit's side; the selected unit's route on top with its selected
// waypoint in the selection colour; the line to a waypoint being placed; and the waypoint under a click.
// The map canvas calls these with its own conditions (routes shown, replay off, a waypoint being added).
#pragma once

#include "movement/WayPoint.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <optional>

namespace Game::Unit {
class CUnit;
}

namespace Game::WayPoint {

// The routes of every unit that exists at the movement clock and that the side shown may see, but the
// selected unit's.
void DrawAll(QPainter& g);
// The selected unit's route, its selected waypoint in the selection colour; nothing when it is not movable or
// belongs to a side not shown.
void DrawSelectedUnitWp(QPainter& g);
// The dashed line from the end of the selected unit's route to the waypoint being placed, and its square.
void DrawNewWp(QPainter& g);
// The square of the selected waypoint in the selection colour.
void DrawSelectedWpSquare(QPainter& g);

// The colour of the unit's routes by its side; Red units in Blue's colour in a player's view with friendly
// symbols; black for any other side, white when it fails.
QColor GetWaypointColor(const Unit::CUnit* unit);

// The mark of a waypoint at a canvas point: a square of 10 pixels times the symbol scale.
QRectF WaypointSquare(QPointF screen);

// What a click on the canvas found among the selected unit's waypoints: the first in route order whose square
// holds the point, edges included. Row is the route row the waypoint editor highlights (-1 for none); it has
// no value when the editor is not to be told (no movable unit selected, or a failure).
struct WaypointHit {
    WayPointPtr Waypoint;
    std::optional<int> Row;
};
WaypointHit FindWaypoint(int x, int y);

} // namespace Game::WayPoint
