// Track histories: for each movable unit the line through its past waypoints up to the movement clock, ending at
// its present position, in the unit's colour, with optional time marks (a dot and the clock time) at the points.
#pragma once

#include "movement/WayPoint.h"

#include <QPainter>

namespace Game::SymbolGenerator {
class PaintContext;
}

namespace Game::SymbolGenerator::TrackHistory {

void Draw(QPainter& g);
void Draw(QPainter& g, const PaintContext& context);

// One time mark in the colour and transparency in force.
void DrawTrackMarker(const WayPoint::CWayPoint& waypoint, QPainter& g);

// "HH:mm", with ":ss" only when the second is not 0.
QString MarkText(const Shell::GameTime& time);

} // namespace Game::SymbolGenerator::TrackHistory
