// The panels that float over the map canvas (the scale bar and the depth key) stand wholly inside it wherever
// they fit: a drag or a place read back from the settings that reaches past an edge is brought back in.
#pragma once

#include <QRect>
#include <QSize>

namespace Game::Display {

// The panel moved the least so that it lies inside the canvas; one larger than the canvas keeps its top left
// corner at the canvas's.
QRect KeepInside(const QRect& panel, QSize canvas);

} // namespace Game::Display
