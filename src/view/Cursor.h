// The map cursor: one point placed by a click, held as world miles and canvas pixels, drawn as a cross with its
// coordinates, its bearing and range from the selected unit and the depth band under it.
#pragma once

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <optional>

class QPainter;

namespace Game::Display::Cursor {

extern double MapX, MapY;    // nautical miles, east and north
extern int ScreenX, ScreenY; // canvas pixels

// Makes the canvas point (x, y) the cursor point.
void SetPoints(int x, int y);
// Recomputes the canvas point from the world point after the view changed.
void Update();

// Paints the cross, the coordinate readouts and, with a unit selected, the pairing line and the bearing and
// range; with depths shown, the depth band under the cursor.
void Draw(QPainter& painter);
// The white line from the selected unit to the cursor point.
void DrawPairingLine(QPainter& painter);
// The bearing and range from the selected unit to the cursor point, under the cross.
void DrawBearingRange(QPainter& painter);

// The map in use as the depth readout sees it: its world rectangle (left, top as the north edge, width and
// height, in miles) and the colour its off-screen picture shows at a canvas pixel, at the canvas's size, zoom and
// offsets, without the names painted over it; nothing for a pixel off the picture (or none sized yet), which
// gives no readout.
struct DepthMap {
    QRectF Boundary;
    std::function<std::optional<QColor>(QPoint pixel)> ColorAt;
};
// Gives the layered map's (useNewMap) or else the raster or polygon map's; nothing when there is none.
using DepthMapSource = std::function<std::optional<DepthMap>(bool useNewMap)>;
// Where the readout takes its map: the map models' own state, which start-up installs, since the maps sit above
// the view.
void InstallDepthMapSource(DepthMapSource source);
// Replaces the installed source (tests); an empty function restores it.
void SetDepthMapSource(DepthMapSource source);

// For a unit made by a command: the cursor point when the cursor is shown, which hides it; else nothing.
std::optional<QPointF> TakeForNewUnit();

} // namespace Game::Display::Cursor
