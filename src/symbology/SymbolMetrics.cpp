/*
 * Turns the raw display settings into the sizes painters use, clamping each and snapping the scale
 * to half steps.
 */
#include "symbology/SymbolMetrics.h"

#include "view/DisplayFileValues.h"
#include "view/DisplaySettings.h"

namespace Game::SymbolGenerator {

double NearestSymbolScale(double scale)
{
    const double clamped = Display::ClampSymbolScale(scale);
    // Doubling, rounding and halving snaps to halves: 1.3 becomes 2.6, 3, then 1.5.
    return std::round(clamped * 2) / 2;
}

SymbolMetrics SymbolMetrics::Current()
{
    SymbolMetrics metrics;
    metrics.size = Display::ClampSymbolSize(Display::SymbolSize);
    metrics.scale = NearestSymbolScale(Display::SymbolScale);
    metrics.thickness = Display::ClampSymbolThickness(Display::SymbolThickness);
    return metrics;
}

} // namespace Game::SymbolGenerator
