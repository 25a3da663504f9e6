// A solid box set straight into a plain picture, as the painter's fillRect sets it.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace Game::SymbolGenerator {

// Sets the box into the painter's picture as its fillRect would without antialiasing: the corners rounded to the
// nearest pixel, the box cut to the clip, the colour laid over each pixel source over. False when the painter must
// fill it (another device, a transform, opacity, antialiasing, a box too large or no number).
bool SetBox(QPainter& painter, const QRectF& box, const QColor& color);

} // namespace Game::SymbolGenerator
