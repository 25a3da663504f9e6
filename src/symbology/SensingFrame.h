// What one paint of the bearings, the arcs and their labels works with: the settings of that moment, read once,
// and the tests every one of those painters shares. Bearings and arcs are shown by the side of the unit that
// holds them, not through perception records.
#pragma once

#include "shell/GameTime.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>

namespace Game::Unit {
class CUnit;
}

namespace Game::Sensing {

struct Frame {
    // The settings in force; the area reached is the painter's device (and clip) when it draws untransformed.
    static Frame Current(const QPainter& g);

    QString showSide;      // "All", "Blue" or "Red"
    bool showAll = true;
    Shell::GameTime clock; // the movement clock
    bool referee = true;
    bool friendSymbols = false;
    int zoom = 1;          // pixels per nautical mile
    double symbolScale = 1;
    int thickness = 1;     // pen width of outlines
    QSize canvas;          // the map canvas
    std::optional<QRectF> reach; // none: everything may show

    // The unit exists at the clock: created at or before it, deleted after it.
    bool Exists(const Unit::CUnit& unit) const;
    // "All" is shown, or the unit's own side.
    bool ShowsSideOf(const Unit::CUnit& unit) const;
    // Whether something within the box can show on the device; outlines a few pixels wide are allowed for.
    bool Reaches(const QRectF& box) const;
};

// A whole number of pixels from a length that may be anything a file held, kept where drawing stays exact for any
// canvas: a million pixels is far past every screen, and a shape that large shows the same near the screen.
double WholePixels(double pixels);

// The offset of the point at compass bearing `radians` and distance `pixels`: (round(d sin b), -round(d cos b)).
QPointF CompassOffset(double radians, double pixels);

// CompassOffset along one bearing at many distances, its sine and cosine taken once.
class CompassLine {
public:
    explicit CompassLine(double radians);
    QPointF Offset(double pixels) const;

private:
    double sin_, cos_;
};

// The colour at a transparency in percent (0 opaque, 100 invisible), on top of the colour's own.
QColor WithTransparency(QColor color, int percent);

} // namespace Game::Sensing
