// Display values as they come from a player settings file, brought into the ranges the painters can use: a
// damaged file must not leave a zoom of 0 or a grid row past the tables.
#pragma once

namespace Game::Display {

// Sets the stored view: the zoom clamped to 1..256 as ChangeZoom clamps it, its grid row taken from the zoom (a
// stored row cannot disagree with its zoom), the offsets kept within whole pixels.
void LoadView(double zoom, double offsetX, double offsetY);

int ClampGridLineIndex(long long index);  // 0..8
int ClampSymbolSize(long long size);      // the nearest of 8, 16, 24, 32
double ClampSymbolScale(double scale);    // 1.0..2.0; not a number gives 1.0
int ClampSymbolThickness(long long width); // 1..3
int ClampSymbolSet(long long set);        // 0..4

} // namespace Game::Display
