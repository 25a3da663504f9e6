// The sizes one repaint of the units works with: symbol size, scale and line thickness as the display settings
// hold them, brought to the nearest of the values the painters are made for (a settings file may hold others).
#pragma once

#include <QString>
#include <cmath>

namespace Game::SymbolGenerator {

struct SymbolMetrics {
    int size = 24;        // 8 "Dots", 16, 24 or 32
    double scale = 1.0;   // 1.0, 1.5 or 2.0
    int thickness = 1;    // 1 to 3: pen width of tracks and leaders

    static SymbolMetrics Current();

    bool IsDots() const { return size == 8; }
    // Pixels across a symbol on the map: SymbolSize x SymbolScale.
    int SymbolPixels() const { return int(size * scale); }
    // How far text beside a symbol keeps from the unit's point: (half the size plus 6) x scale.
    double TextGap() const { return (size / 2 + 6) * scale; }
    // A font size of the given base at this scale, in pixels.
    int FontPixels(int base) const { return int(std::lround(base * scale)); }
};

// The nearest of 1.0, 1.5 and 2.0; 1.0 for a value that is no number.
double NearestSymbolScale(double scale);

} // namespace Game::SymbolGenerator
