// Legs are dashed 2 pixels on, 3 off, starting 2 pixels in; Qt counts dashes in pen widths.
#include "symbology/RouteInk.h"

#include "symbology/RoutePainter.h"
#include "view/DisplaySettings.h"

#include <algorithm>
#include <cmath>

namespace Game::WayPoint {

RouteInk::RouteInk(QPainter& g)
    : g_(g), target_(SymbolGenerator::PixelTarget::Of(g)), width_(std::max(1, Display::SymbolThickness)),
      square_(WaypointSquare(QPointF(0, 0))),
      pixels_(QPoint(int(std::floor(square_.left())), int(std::floor(square_.top()))),
              QPoint(int(std::floor(square_.right())), int(std::floor(square_.bottom()))))
{
}

void RouteInk::Legs(const QColor& color, const QLine* lines, int count)
{
    Ink& ink = For(color);
    if (!ink.dashes) {
        g_.setPen(ink.dashed);
        g_.drawLines(lines, count);
        return;
    }
    legs_.assign(lines, lines + count);
    ink.dashes->Lines(legs_.data(), count);
}

void RouteInk::Squares(const QColor& color, const QPoint* points, int count)
{
    const Ink& ink = For(color);
    outlines_.clear();
    for (int i = 0; i < count; ++i)
        if (!ink.dashes || !SetOutline(points[i], ink.color))
            outlines_.push_back(WaypointSquare(points[i]));
    if (outlines_.empty())
        return;
    g_.setPen(ink.solid);
    g_.drawRects(outlines_.data(), int(outlines_.size()));
}

RouteInk::Ink& RouteInk::For(const QColor& color)
{
    const QRgb rgba = color.rgba64().toArgb32();
    for (Ink& ink : inks_)
        if (ink.color == rgba)
            return ink;
    const double w = width_;
    QPen dashed(color, width_, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    dashed.setDashPattern({2 / w, 3 / w});
    dashed.setDashOffset(2 / w);
    Ink ink{rgba, dashed, QPen(color, width_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin), std::nullopt};
    if (target_ && SymbolGenerator::PixelTarget::IsPlainLine(g_, color, width_)) {
        ink.dashes.emplace(*target_, rgba);
        ink.dashes->SetDashes(dashed.dashPattern(), dashed.dashOffset());
    }
    inks_.push_back(std::move(ink));
    return inks_.back();
}

// Wholly inside the picture, the one-pixel pen strokes the outline through the whole pixels its corners fall
// in (a square on half pixels too). Across the edge the engine's cut moves the corners' pixels, so a square
// there is walked as the engine walks it, or drawn by the painter when it stands on half pixels.
bool RouteInk::SetOutline(QPoint at, QRgb color) const
{
    const QRectF square = square_.translated(at);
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
    const int left = at.x() + pixels_.left(), right = at.x() + pixels_.right();
    const int top = at.y() + pixels_.top(), bottom = at.y() + pixels_.bottom();
    const int from = std::max(left, clip.left()), to = std::min(right, clip.right());
    for (const int y : {top, bottom})
        if (y >= clip.top() && y <= clip.bottom() && from <= to)
            std::fill(target_->Row(y) + from, target_->Row(y) + to + 1, color);
    const bool leftSide = left >= clip.left() && left <= clip.right();
    const bool rightSide = right >= clip.left() && right <= clip.right();
    for (int y = std::max(top + 1, clip.top()), low = std::min(bottom - 1, clip.bottom()); y <= low; ++y) {
        QRgb* row = target_->Row(y);
        if (leftSide)
            row[left] = color;
        if (rightSide)
            row[right] = color;
    }
    return true;
}

} // namespace Game::WayPoint
