// How routes are inked: legs with a dashed pen, waypoint squares with a solid one, both one pixel per symbol
// thickness. One-pixel opaque legs and squares on a plain picture are set straight into it, the pixels the
// painter would set, without its cost of setting up each call.
#pragma once

#include "view/PixelLines.h"
#include "view/PixelTarget.h"

#include <QColor>
#include <QLine>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRectF>
#include <optional>
#include <vector>

namespace Game::WayPoint {

class RouteInk {
public:
    explicit RouteInk(QPainter& g);

    // Dashed legs, each starting the dashes anew.
    void Legs(const QColor& color, const QLine* lines, int count);
    void Leg(const QColor& color, QPoint from, QPoint to)
    {
        const QLine line(from, to);
        Legs(color, &line, 1);
    }
    // The squares of waypoints at those canvas points.
    void Squares(const QColor& color, const QPoint* points, int count);
    void Square(const QColor& color, QPoint point) { Squares(color, &point, 1); }

private:
    // What each colour draws with, made once a paint: one colour draws many routes.
    struct Ink {
        QRgb color;
        QPen dashed, solid;
        std::optional<SymbolGenerator::PixelLines> dashes; // when set straight into the picture
    };
    Ink& For(const QColor& color);
    // Sets the outline of the square at that point into the picture; false when the painter must draw it.
    bool SetOutline(QPoint at, QRgb color) const;

    QPainter& g_;
    const std::optional<SymbolGenerator::PixelTarget> target_;
    const int width_;
    const QRectF square_; // the square of a waypoint at the canvas origin
    const QRect pixels_;  // the whole pixels its corners fall in
    std::vector<QRectF> outlines_;
    std::vector<QLineF> legs_;
    std::vector<Ink> inks_;
};

} // namespace Game::WayPoint
