// The zoom panel's change of scale: applied once per change, on the map canvas's size, with the cursor's canvas
// point following the view, and announced so the canvas, the scale bar and the slider follow.
#pragma once

namespace Game::Display {

// Zooms to the scale (held within 1 to 256) as ChangeZoom does, then puts the cursor's canvas point where its
// map point now shows. Failures are logged.
void ZoomTo(int scale);

} // namespace Game::Display
