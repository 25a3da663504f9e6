// Legs are dashed 2 pixels on, 3 off, starting 2 pixels in; Qt counts dashes in pen widths.
#include "movement/RouteInk.h"

#include "movement/RoutePainter.h"
#include "symbology/PixelLines.h"
#include "view/DisplaySettings.h"

#include <algorithm>
#include <cmath>

namespace Game::WayPoint {

RouteInk::RouteInk(QPainter& g)
    : g_(g), target_(SymbolGenerator::PixelTarget::Of(g)), width_(std::max(1, Display::SymbolThickness))
{
}

void RouteInk::Dashed(const QColor& color)
{
    g_.setPen(For(color).dashed);
}

void RouteInk::Squares(const QColor& color, const QPoint* points, int count)
{
    const bool direct = target_ && SymbolGenerator::PixelTarget::IsPlainLine(g_, color, width_);
    const QRgb pixel = color.rgba64().toArgb32();
    outlines_.clear();
    for (int i = 0; i < count; ++i) {
        const QRectF square = WaypointSquare(points[i]);
        if (!direct || !SetOutline(square, pixel))
            outlines_.push_back(square);
    }
    if (outlines_.empty())
        return;
    g_.setPen(For(color).solid);
    g_.drawRects(outlines_.data(), int(outlines_.size()));
}

const RouteInk::Pens& RouteInk::For(const QColor& color)
{
    const QRgb rgba = color.rgba();
    for (const Pens& pens : pens_)
        if (pens.color == rgba)
            return pens;
    const double w = width_;
    QPen dashed(color, width_, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    dashed.setDashPattern({2 / w, 3 / w});
    dashed.setDashOffset(2 / w);
    pens_.push_back(Pens{rgba, dashed, QPen(color, width_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)});
    return pens_.back();
}

// Wholly inside the picture, the one-pixel pen strokes the outline through the whole pixels its corners fall
// in (a square on half pixels too). Across the edge the engine's cut moves the corners' pixels, so a square
// there is walked as the engine walks it, or drawn by the painter when it stands on half pixels.
bool RouteInk::SetOutline(const QRectF& square, QRgb color) const
{
    const QRect& device = target_->Device();
    if (!(square.width() >= 1 && square.height() >= 1 && square.left() >= device.left() &&
          square.top() >= device.top() && square.right() <= device.right() && square.bottom() <= device.bottom())) {
        const QPoint corner = square.topLeft().toPoint(), far = square.bottomRight().toPoint();
        if (QPointF(corner) != square.topLeft() || QPointF(far) != square.bottomRight())
            return false;
        const QPoint outline[] = {corner, QPoint(far.x(), corner.y()), far, QPoint(corner.x(), far.y()), corner};
        SymbolGenerator::PixelLines(*target_, color).Polyline(outline, 5);
        return true;
    }
    const QRect& clip = target_->Clip();
    const int left = int(std::floor(square.left())), right = int(std::floor(square.right()));
    const int top = int(std::floor(square.top())), bottom = int(std::floor(square.bottom()));
    const int from = std::max(left, clip.left()), to = std::min(right, clip.right());
    for (const int y : {top, bottom})
        if (y >= clip.top() && y <= clip.bottom() && from <= to)
            std::fill(target_->Row(y) + from, target_->Row(y) + to + 1, color);
    const int high = std::max(top + 1, clip.top()), low = std::min(bottom - 1, clip.bottom());
    for (const int x : {left, right})
        if (x >= clip.left() && x <= clip.right())
            for (int y = high; y <= low; ++y)
                target_->Row(y)[x] = color;
    return true;
}

} // namespace Game::WayPoint
