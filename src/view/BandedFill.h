// Translucent fills in bands of rows. Qt's raster engine hands the spans of one fill to its thread pool once they
// pass about a hundred, and for a faint wedge or arc that hand-off costs several times the blending itself; a
// shape filled band by band keeps every call under that mark and paints the same pixels.
#pragma once

#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <optional>

namespace Game::Sensing {

// Fills the polygon (odd-even) with the painter's brush and no outline, row band by row band; only the rows
// inside `reach` are filled when it is given. A polygon with a point that is no number fills nothing.
void FillInBands(QPainter& g, const QPolygonF& polygon, const std::optional<QRectF>& reach);

} // namespace Game::Sensing
