// One-pixel circle outlines set straight into a picture, pixel for pixel as Qt's raster engine draws an ellipse
// on a whole-pixel square with a solid, opaque, one-pixel pen and no antialiasing: the integer midpoint walk, its
// pixels set in runs mirrored into the four quarters. Through the painter a faint circle costs more in setting up
// the walk than in its pixels.
#pragma once

#include "view/PixelTarget.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace Game::Sensing {

// Whether the painter would walk the outline of this square itself (its corners whole, its sides an even number of
// pixels within its coordinate range) with a pen that sets plain pixels: only then is the outline set here.
bool IsPlainCircle(const QPainter& g, const QRectF& square, const QColor& color, double width);

// Sets the outline of the ellipse in the square, as QPainter::drawEllipse(square) does there; nothing for a
// square IsPlainCircle refuses. Nothing is set outside the target's clip.
void SetCircle(const SymbolGenerator::PixelTarget& target, const QRectF& square, QRgb color);

} // namespace Game::Sensing
