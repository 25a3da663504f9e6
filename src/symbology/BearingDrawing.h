// Passive bearings on the map: a translucent wedge from the holding unit toward its emitter, spanning the sector
// of the beam width in which the bearing lies, so the picture tells the direction only to within that width;
// and each wedge's label, out along its centre line and kept clear of the labels placed before it.
#pragma once

#include <QPainter>
#include <QString>

namespace Game::PassiveBearings {

// The wedges of the type ("ES" or "Sonar") that the side shown may see at the movement clock: held by a unit
// that exists then and is of the side shown (or every unit with "All" shown), and in force then. Drawing a
// bearing stores the centre of its sector in its Bearing, where the label painter finds it.
void DrawBearings(QPainter& g, const QString& type);

// The labels of the wedges DrawBearings draws for the type, placed through Game::Display::LabelRects.
void DrawLabels(QPainter& g, const QString& type);

} // namespace Game::PassiveBearings
