// The map grid: lines at whole multiples of a spacing in miles chosen by the zoom, labelled at the canvas edges,
// and the grid and scale-bar tables indexed by GridLineIndex.
#pragma once

#include <QSize>

class QPainter;

namespace Game::Display {

// Fills GridLines and ScaleBarSegments with their nine rows and sets GridLineIndex to 0.
void SetGridLines();
// Draws the grid over a canvas of the main window's canvas size, or of the given size.
void DrawGrid(QPainter& painter);
void DrawGrid(QPainter& painter, QSize canvas);

} // namespace Game::Display
