// How routes are inked: legs with a dashed pen, waypoint squares with a solid one, both one pixel per symbol
// thickness. A square of a one-pixel opaque line on a plain picture is set straight into it, the pixels the
// painter would set, without its cost of setting up each outline.
#pragma once

#include "symbology/PixelTarget.h"

#include <QColor>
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

    // Sets the painter's pen for the legs in that colour.
    void Dashed(const QColor& color);
    // The squares of waypoints at those canvas points.
    void Squares(const QColor& color, const QPoint* points, int count);
    void Square(const QColor& color, QPoint point) { Squares(color, &point, 1); }

private:
    struct Pens {
        QRgb color;
        QPen dashed, solid;
    };
    // The pens of each colour are made once a paint: one colour draws many routes.
    const Pens& For(const QColor& color);
    // Sets the outline into the picture; false when the painter must draw it.
    bool SetOutline(const QRectF& square, QRgb color) const;

    QPainter& g_;
    const std::optional<SymbolGenerator::PixelTarget> target_;
    const int width_;
    std::vector<QRectF> outlines_;
    std::vector<Pens> pens_;
};

} // namespace Game::WayPoint
