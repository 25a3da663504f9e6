// Sensor and weapon range arcs on the map: a full circle or a sector of a ring around the unit, outlined and
// optionally filled faintly, and their labels placed on the arc clear of the labels placed before them.
#pragma once

#include <QPainter>

namespace Game::RangeGraphics {

// The visible sensor (weapon) arcs of every unit that exists at the movement clock and is of the side shown
// (every unit with "All" shown, and whatever the side shown a unit whose IdNum ends in "X"), in list order.
void DrawSensors(QPainter& g);
void DrawWeapons(QPainter& g);

// The labels of those arcs, through Game::Display::LabelRects; an "X" unit of another side gets none.
void DrawSensorLabels(QPainter& g);
void DrawWeaponLabels(QPainter& g);

} // namespace Game::RangeGraphics
