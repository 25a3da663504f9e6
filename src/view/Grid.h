// The map grid: lines at whole multiples of a spacing in miles chosen by the zoom, labelled at the canvas edges,
// and the grid and scale-bar tables indexed by GridLineIndex.
#pragma once

#include <QSize>
#include <optional>

class QPainter;

namespace Game::Display {

// Fills GridLines and ScaleBarSegments with their nine rows and sets GridLineIndex to 0.
void SetGridLines();
// The scale-bar segment in miles at GridLineIndex; nothing (and one log line) when the index is past the table.
std::optional<double> ScaleBarSegmentInForce();
// Draws the grid over a canvas of the main window's canvas size, or of the given size.
void DrawGrid(QPainter& painter);
void DrawGrid(QPainter& painter, QSize canvas);

} // namespace Game::Display
