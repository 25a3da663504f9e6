// The scale bar that floats over the map: four abutting segments, white and black in turn, each the scale-bar
// length of the zoom in force, with 0, two and four segments' miles written above its start, middle and end and
// "Nautical Miles" below it. Laid out from the display settings, painted by its panel.
#pragma once

#include <QLocale>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <optional>

class QPainter;

namespace Game::Display {

struct ScaleBarLayout {
    static constexpr int Left = 12; // where the bar starts in the panel

    double SegmentMiles = 0;
    int SegmentWidth = 0; // pixels: the miles at the zoom in force, cut toward zero
    std::array<QRect, 4> Segments;
    QRect ZeroLabel, MiddleLabel, EndLabel, UnitLabel;
    QString MiddleText, EndText; // two and four segments, "0.##" in the locale
    QSize Size;                  // the panel: 20 pixels past the bar's end, 65 high, or more to hold its texts
    double FontPoints = 12;      // 12 at the display scale 1.0
};

// The bar for the zoom, the grid row and the display scale in force; nothing (logged) when the scale-bar table
// has no row for the grid row. The boxes are the design's, wider and taller where the font at the display scale
// needs it, the panel with them.
std::optional<ScaleBarLayout> ScaleBarNow(const QLocale& locale = QLocale());

// Paints the panel's face at the painter's origin.
void DrawScaleBar(QPainter& painter, const ScaleBarLayout& bar);

} // namespace Game::Display
