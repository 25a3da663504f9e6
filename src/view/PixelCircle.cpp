// The walk is the engine's: region one steps along x while the curve is flatter than a diagonal, setting a run of
// pixels at each step down; region two steps down one row at a time. Each run is mirrored about the centre, the
// left copy cut where it would reach the right one.
#include "view/PixelCircle.h"

#include <algorithm>
#include <cmath>

namespace Game::Sensing {
namespace {

// Well within what the engine walks this way rather than through its path stroker.
constexpr double MostSide = 32000;
// Sides of an odd number of pixels mirror about a middle pixel, which the engine places otherwise: they are left
// to it (a circle around a unit is always an even square, twice its radius).

class Runs {
public:
    Runs(const SymbolGenerator::PixelTarget& target, const QRect& rect, QRgb color)
        : target_(target), rect_(rect), color_(color), midx_(rect.x() + (rect.width() + 1) / 2),
          midy_(rect.y() + (rect.height() + 1) / 2)
    {
    }

    // The run of `length` pixels from (x, y) of the quarter below right, in the ellipse's own coordinates.
    void Mirror(int x, int y, int length) const
    {
        if (length == 0)
            return;
        x += midx_;
        y += midy_;
        const int left = midx_ + (midx_ - x) - (length - 1) - (rect_.width() & 1);
        const int leftLength = std::min(length, x - left);
        const int top = midy_ + (midy_ - y) - (rect_.height() & 1);
        Set(left, top, leftLength);
        Set(x, top, length);
        Set(left, y, leftLength);
        Set(x, y, length);
    }

private:
    void Set(int x, int y, int length) const
    {
        const QRect& clip = target_.Clip();
        if (length <= 0 || y < clip.top() || y > clip.bottom())
            return;
        const int from = std::max(x, clip.left()), to = std::min(x + length - 1, clip.right());
        if (from > to)
            return;
        std::fill(target_.Row(y) + from, target_.Row(y) + to + 1, color_);
    }

    const SymbolGenerator::PixelTarget& target_;
    const QRect rect_;
    const QRgb color_;
    const int midx_, midy_;
};

// Whole corners, even sides, all well within an int: false for what is no number.
bool IsPlainSquare(const QRectF& square)
{
    const auto whole = [](double v) { return std::fabs(v) < 1e6 && std::floor(v) == v; };
    const auto even = [](double side) { return side >= 2 && side < MostSide && std::fmod(side, 2.0) == 0; };
    return whole(square.x()) && whole(square.y()) && even(square.width()) && even(square.height());
}

} // namespace

bool IsPlainCircle(const QPainter& g, const QRectF& square, const QColor& color, double width)
{
    return width == 1.0 && SymbolGenerator::PixelTarget::IsPlainLine(g, color, 1) && IsPlainSquare(square);
}

void SetCircle(const SymbolGenerator::PixelTarget& target, const QRectF& square, QRgb color)
{
    // Cut in floating point first: only a square the painter would walk, and that reaches the clip, is walked.
    const QRect& clip = target.Clip();
    if (!IsPlainSquare(square) || !square.intersects(QRectF(clip).adjusted(-1, -1, 1, 1)))
        return;
    const QRect rect = square.toRect();
    const Runs runs(target, rect, color);
    const double a = double(rect.width()) / 2, b = double(rect.height()) / 2;
    double d = b * b - (a * a * b) + 0.25 * a * a;
    int x = 0;
    int y = (rect.height() + 1) / 2;
    int startx = x;
    while (a * a * (2 * y - 1) > 2 * b * b * (x + 1)) {
        if (d < 0) {
            d += b * b * (2 * x + 3);
            ++x;
        } else {
            d += b * b * (2 * x + 3) + a * a * (-2 * y + 2);
            runs.Mirror(startx, y, x - startx + 1);
            startx = ++x;
            --y;
        }
    }
    runs.Mirror(startx, y, x - startx + 1);
    d = b * b * (x + 0.5) * (x + 0.5) + a * a * ((y - 1) * (y - 1) - b * b);
    const int lowest = rect.height() & 1;
    while (y > lowest) {
        if (d < 0) {
            d += b * b * (2 * x + 2) + a * a * (-2 * y + 3);
            ++x;
        } else {
            d += a * a * (-2 * y + 3);
        }
        --y;
        runs.Mirror(x, y, 1);
    }
}

} // namespace Game::Sensing
