// The map cursor: one point placed by a click, held as world miles and canvas pixels, drawn as a cross with its
// coordinates, its bearing and range from the selected unit and the depth band under it.
#pragma once

#include <QPointF>

class QPainter;

namespace Game::Display::Cursor {

extern double MapX, MapY;      // nautical miles, east and north
extern int ScreenX, ScreenY;   // canvas pixels

// Makes the canvas point (x, y) the cursor point.
void SetPoints(int x, int y);
// Recomputes the canvas point from the world point after the view changed.
void Update();

} // namespace Game::Display::Cursor
