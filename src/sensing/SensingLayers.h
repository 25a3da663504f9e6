// The two layers of the map canvas that bearings and arcs make, each under its display switches. The canvas
// paints the first after the map and the grid and before the waypoints and symbols, the second after the
// symbols and the selected unit's waypoints.
#pragma once

#include <QPainter>

namespace Game::Sensing {

// "ES" wedges (ShowEs), "Sonar" wedges (ShowSonar), sensor arcs (ShowSensors), weapon arcs (ShowWeapons).
void DrawBearingsAndArcs(QPainter& g);

// With ShowLabels on: empties the label list of this paint, then places the labels in the order of the layer
// above, so bearing labels take their places first and sensor labels before weapon labels.
void DrawLabels(QPainter& g);

} // namespace Game::Sensing
