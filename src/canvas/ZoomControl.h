// A change of the map scale, from the zoom panel, the map's keys or its wheel: the scale applied once on the
// canvas's size as ChangeZoom applies it, and the cursor's canvas point put where its map point now shows.
#pragma once

#include <QSize>

namespace Game::Display {

// Zooms to the scale (held within 1 to 256) on a canvas of that size; announces nothing. Failures are logged.
void ZoomTo(int scale, QSize canvas);

// The zoom panel's change: the scale on the main window's canvas, announced with DisplayChanged so that the map,
// the scale bar and the slider follow.
void ZoomFromPanel(int scale);

} // namespace Game::Display
