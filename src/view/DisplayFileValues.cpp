/*
 * Turns stored numbers into usable display values by clamping them. LoadView writes the view's
 * globals itself, while the Clamp functions just return a value for the caller to store.
 */
#include "view/DisplayFileValues.h"

#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Display {
namespace {

// Whole pixels cut toward zero, kept far enough inside int that panning stays defined.
int WholePixels(double value)
{
    constexpr double most = double(std::numeric_limits<int>::max() / 2);
    if (!std::isfinite(value))
        return 0;
    return int(std::clamp(value, -most, most));
}

} // namespace

void LoadView(double zoom, double offsetX, double offsetY)
{
    // Clamped before the cast, because converting a double beyond the integer's range is
    // undefined. A zoom of 0.5 becomes 0 here and is left to ClampZoom to raise.
    const long long whole = std::isfinite(zoom) ? (long long)std::clamp(zoom, -1.0, 1e6) : MinZoom;
    ZoomScale = ClampZoom(whole);
    GridLineIndex = GridIndexForZoom(ZoomScale);
    OffsetX = WholePixels(offsetX);
    OffsetY = WholePixels(offsetY);
}

int ClampGridLineIndex(long long index)
{
    return int(std::clamp<long long>(index, 0, 8));
}

int ClampSymbolSize(long long size)
{
    const long long clamped = std::clamp<long long>(size, 8, 32);
    // Adding half a step rounds to the nearest multiple of 8, ties upward: 19 gives 16, 20 gives
    // 24.
    return int((clamped + 4) / 8 * 8);
}

double ClampSymbolScale(double scale)
{
    return std::isfinite(scale) ? std::clamp(scale, 1.0, 2.0) : 1.0;
}

int ClampSymbolThickness(long long width)
{
    return int(std::clamp<long long>(width, 1, 3));
}

int ClampSymbolSet(long long set)
{
    return int(std::clamp<long long>(set, 0, 4));
}

} // namespace Game::Display
