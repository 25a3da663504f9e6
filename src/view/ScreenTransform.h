// World miles to canvas pixels and back, panning, centring and zooming about the cursor point, the selected unit
// or the canvas centre. World x grows east and y north; canvas y grows downward.
#pragma once

#include <QPointF>
#include <QSize>

namespace Game::Display {

inline constexpr int MinZoom = 1, MaxZoom = 256;

// The map canvas's size in pixels as the canvas was last laid out (1000 x 800 until then). The display reset
// centres on it, so no reset has to ask the window; the user-interface thread keeps it.
inline QSize CanvasSize{1000, 800};

// x times ZoomScale plus OffsetX, cut toward zero (0 and one log line when it is no pixel).
int GetScreenX(double x);
// Minus y times ZoomScale plus OffsetY, cut toward zero.
int GetScreenY(double y);
// The canvas point of a world position, unrounded.
QPointF CalcScreenPoint(const QPointF& position);
// The world position of a canvas point, unrounded.
QPointF CalcWorldPoint(const QPointF& screen);

void UpdateOffsetX(int pixels);
void UpdateOffsetY(int pixels);
// The world origin to the centre of the canvas (CanvasSize).
void ResetCenter();
void ResetCenter(QSize canvas);
// Pans so that the canvas point (sx, sy) comes to the centre of a canvas of that size.
void CenterOnScreenPoint(double sx, double sy, QSize canvas);
// Sets the zoom (clamped to 1..256), keeping the cursor point, else the selected unit, else the centre point in
// the middle of the canvas, and picks the grid row for it.
void ChangeZoom(int zoom, int width, int height);

// A zoom within 1..256.
int ClampZoom(long long zoom);
// The grid table row of a zoom: the smallest n with 2^n at least the zoom.
int GridIndexForZoom(int zoom);
// The zoom scale in force, within 1..256 whatever was written to ZoomScale: every conversion uses it.
int EffectiveZoom();

} // namespace Game::Display
