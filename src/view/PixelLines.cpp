// The walk keeps the engine's state between segments: the last pixel set (to drop it from the next segment or to
// fill a gap before it), the direction of the last segment (a turn back, or a square corner) and whether it ran
// along an axis.
#include "view/PixelLines.h"

#include "view/PixelTarget.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace Game::SymbolGenerator {
namespace {

enum Direction {
    TopToBottom = 1,
    BottomToTop = 2,
    LeftToRight = 4,
    RightToLeft = 8,
    VerticalMask = 3,
    HorizontalMask = 12,
};

int Fixed26(double v)
{
    return int(v * 64.);
}

int Divide16(int x, int y)
{
    if (std::abs(x) > 0x7fff)
        return int(qint64(x) * (1 << 16) / y);
    return x * (1 << 16) / y;
}

// A dash in 1/64 pixel: at least one (also for what is no number), and short enough that a pattern's sum stays
// an int.
int DashUnits(qreal dash)
{
    const double units = dash * 64.;
    return units >= 1. ? int(std::min(units, 1e6)) : 1;
}

} // namespace

// The engine counts dashes in 1/64 pixel from the middle of a segment's first pixel; a pixel is set where the
// dash index and `on` sum odd. A segment walked backward reads the pattern reversed from its far end.
struct PixelLines::Dasher {
    const std::vector<int>& ends;
    const int length;
    int offset, index = 0;
    const int on;

    bool Set() const { return (index + on) & 1; }
    void Next()
    {
        offset += 64;
        if (offset >= ends[std::size_t(index)])
            index = (index + 1) % int(ends.size());
        offset %= length;
    }
};


void PixelLines::SetDashes(const QList<qreal>& pattern, qreal offset)
{
    dashEnds_.clear();
    backDashEnds_.clear();
    dashLength_ = 0;
    for (const qreal dash : pattern)
        dashEnds_.push_back(dashLength_ += DashUnits(dash));
    int back = 0;
    for (auto dash = pattern.rbegin(); dash != pattern.rend(); ++dash)
        backDashEnds_.push_back(back += DashUnits(*dash));
    dashOffset_ = dashStart_ = std::isfinite(offset) ? int(std::fmod(offset * 64, 1e9)) : 0;
}

PixelLines::Dasher PixelLines::DashesFor(int pixels, bool back)
{
    const int delta = pixels * 64;
    int offset = (back ? dashLength_ - dashOffset_ - delta + 32 : dashOffset_ + 32) % dashLength_;
    if (offset < 0)
        offset += dashLength_;
    Dasher dasher{back ? backDashEnds_ : dashEnds_, dashLength_, offset, 0, back ? 0 : 1};
    while (dasher.offset >= dasher.ends[std::size_t(dasher.index)])
        ++dasher.index;
    dashOffset_ = (dashOffset_ + delta) % dashLength_;
    return dasher;
}

PixelLines::PixelLines(const PixelTarget& target, QRgb color)
    : target_(target), color_(color), left_(target.Device().left() - 1), right_(target.Device().right() + 2),
      top_(target.Device().top() - 1), bottom_(target.Device().bottom() + 2)
{
}

// The engine's cut, in floating point: x first, then y. Far ends lose digits here (an end at 1e300 can be cut to
// anywhere along the picture's edge), as they do in the engine; the ends it leaves are what the walk sets.
bool PixelLines::CutLine(double& x1, double& y1, double& x2, double& y2, bool* endCut) const
{
    const auto cut = [&](double& a1, double& b1, double& a2, double& b2, double low, double high) {
        if (a1 < low) {
            if (a2 <= low)
                return false;
            b1 += (b2 - b1) / (a2 - a1) * (low - a1);
            a1 = low;
        } else if (a1 > high) {
            if (a2 >= high)
                return false;
            b1 += (b2 - b1) / (a2 - a1) * (high - a1);
            a1 = high;
        }
        if (a2 < low) {
            *endCut = true;
            b2 += (b2 - b1) / (a2 - a1) * (low - a2);
            a2 = low;
        } else if (a2 > high) {
            *endCut = true;
            b2 += (b2 - b1) / (a2 - a1) * (high - a2);
            a2 = high;
        }
        return true;
    };
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;
    if (!cut(x1, y1, x2, y2, left_, right_) || !cut(y1, x1, y2, x2, top_, bottom_)) {
        *endCut = true;
        return false;
    }
    return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
}

bool PixelLines::Cut(double& x1, double& y1, double& x2, double& y2)
{
    bool endCut = false;
    const bool left = CutLine(x1, y1, x2, y2, &endCut);
    if (endCut)
        last_.x = INT_MIN;
    return left;
}

std::optional<QLineF> PixelLines::Cut(const QLineF& line) const
{
    // A point is set only where it rounds to a pixel of the picture: one beyond it is nothing, and its
    // coordinates need not fit an int.
    if (line.p1() == line.p2()) {
        const QPointF p = line.p1();
        if (p.x() >= left_ && p.x() <= right_ && p.y() >= top_ && p.y() <= bottom_)
            return line;
        return std::nullopt;
    }
    double x1 = line.x1(), y1 = line.y1(), x2 = line.x2(), y2 = line.y2();
    bool endCut = false;
    if (!CutLine(x1, y1, x2, y2, &endCut))
        return std::nullopt;
    return QLineF(x1, y1, x2, y2);
}

bool PixelLines::Stroke(double x1, double y1, double x2, double y2)
{
    const bool shortOne = std::abs(x2 - x1) + std::abs(y2 - y1) < 1.0;
    const bool inside = x1 >= left_ && x1 <= right_ && x2 >= left_ && x2 <= right_ && y1 >= top_ &&
                        y1 <= bottom_ && y2 >= top_ && y2 <= bottom_; // false for what is no number too
    if (!inside && !Cut(x1, y1, x2, y2))
        return true;
    const int fx1 = Fixed26(x1), fy1 = Fixed26(y1), fx2 = Fixed26(x2), fy2 = Fixed26(y2);
    if (std::abs(fx2 - fx1) < std::abs(fy2 - fy1))
        return Walk<true>(fx1, fy1, fx2, fy2, shortOne);
    if (fx1 == fx2)
        return true;
    return Walk<false>(fx1, fy1, fx2, fy2, shortOne);
}

// Along y when Vertical (x the minor axis), else along x; coordinates in 26.6 fixed point.
template <bool Vertical> bool PixelLines::Walk(int x1, int y1, int x2, int y2, bool shortOne)
{
    int& a1 = Vertical ? y1 : x1; // the major axis
    int& a2 = Vertical ? y2 : x2;
    int& b1 = Vertical ? x1 : y1;
    int& b2 = Vertical ? x2 : y2;
    const auto pixel = [](int major, int minor) { return Vertical ? Pixel{minor, major} : Pixel{major, minor}; };

    int direction = Vertical ? TopToBottom : LeftToRight;
    const bool swapped = a1 > a2;
    if (swapped) {
        std::swap(a1, a2);
        std::swap(b1, b2);
        direction = Vertical ? BottomToTop : RightToLeft;
    }
    const int inc = Divide16(b2 - b1, a2 - a1);
    int b = b1 * (1 << 10);
    // A turn back: the engine caps the end where the two meet with half a pixel.
    const bool turnBack = (lastDirection_ ^ (Vertical ? VerticalMask : HorizontalMask)) == direction;
    const bool capBegin = turnBack && !swapped, capEnd = turnBack && swapped;
    if (capBegin) {
        a1 -= 32;
        b -= inc >> 1;
    }
    if (capEnd)
        a2 += 32;
    int as = (a1 + 32) >> 6, ae = (a2 + 32) >> 6;
    const int round = inc > 0 ? 32 : 0;
    if (capBegin && (Vertical ? last_.y : last_.x) == as + 1)
        ++as;

    Pixel last = last_;
    bool set = false;
    if (as < ae) {
        b += ((as * (1 << 6)) + round - a1) * inc >> 6;
        Pixel first = pixel(as, b >> 16);
        last = pixel(ae - 1, (b + (ae - as - 1) * inc) >> 16);
        if (swapped)
            std::swap(first, last);
        const bool axisAligned = std::abs(inc) < (1 << 14);
        if (last_.x > INT_MIN) {
            const int dx = std::abs(last_.x - first.x), dy = std::abs(last_.y - first.y);
            if (dx == 0 && dy == 0) { // the pixel the last segment ended on
                if (swapped)
                    --ae;
                else
                    ++as, b += inc;
            } else if (lastDirection_ != direction &&
                       ((axisAligned && lastAxisAligned_ && dx != 0 && dy != 0) || dx > 1 || dy > 1)) {
                if (swapped) // a gap at the corner: one more pixel
                    ++ae;
                else
                    --as, b -= inc;
            } else if (lastDirection_ == direction && dx <= 1 && dy > 1) {
                b += inc >> 1;
                const int minor = swapped ? b >> 16 : (b + (ae - as - 1) * inc) >> 16;
                (Vertical ? last.x : last.y) = minor;
            }
        }
        lastDirection_ = direction;
        lastAxisAligned_ = axisAligned;
        const QRect& clip = target_.Clip();
        const int clipLeft = clip.left(), clipRight = clip.right(), clipTop = clip.top(), clipBottom = clip.bottom();
        // The minor axis moves one way along the walk: its ends bound it, so a segment inside the clip (nearly
        // every one) sets its pixels without a test each.
        const int end = std::max(as, ae - 1), minorFirst = b >> 16, minorLast = (b + (end - as) * inc) >> 16;
        const Pixel low = pixel(as, std::min(minorFirst, minorLast)), high = pixel(end, std::max(minorFirst, minorLast));
        if (high.x < clipLeft || low.x > clipRight || high.y < clipTop || low.y > clipBottom) {
            // Nothing of it lies in the clip (a band of rows of a batch, most often): only the dashes move on.
            if (!dashEnds_.empty())
                DashesFor(ae - as, swapped);
        } else if (!dashEnds_.empty()) {
            Dasher dasher = DashesFor(ae - as, swapped);
            do {
                const Pixel p = pixel(as, b >> 16);
                if (dasher.Set() && p.x >= clipLeft && p.x <= clipRight && p.y >= clipTop && p.y <= clipBottom)
                    target_.Row(p.y)[p.x] = color_;
                dasher.Next();
                b += inc;
            } while (++as < ae);
        } else if (low.x >= clipLeft && high.x <= clipRight && low.y >= clipTop && high.y <= clipBottom) {
            do {
                const Pixel p = pixel(as, b >> 16);
                target_.Row(p.y)[p.x] = color_;
                b += inc;
            } while (++as < ae);
        } else {
            do { // at least one pixel, also when the segment lost its only one to the last
                const Pixel p = pixel(as, b >> 16);
                if (p.x >= clipLeft && p.x <= clipRight && p.y >= clipTop && p.y <= clipBottom)
                    target_.Row(p.y)[p.x] = color_;
                b += inc;
            } while (++as < ae);
        }
        set = true;
    }
    last_ = last;
    return set || !shortOne;
}

void PixelLines::LastPointOf(double x1, double y1, double x2, double y2)
{
    lastDirection_ = 0;
    last_ = {};
    if (!Cut(x1, y1, x2, y2))
        return;
    int fx1 = Fixed26(x1), fy1 = Fixed26(y1), fx2 = Fixed26(x2), fy2 = Fixed26(y2);
    const bool vertical = std::abs(fx2 - fx1) < std::abs(fy2 - fy1);
    if (!vertical && fx1 == fx2)
        return;
    int& a1 = vertical ? fy1 : fx1;
    int& a2 = vertical ? fy2 : fx2;
    int& b1 = vertical ? fx1 : fy1;
    int& b2 = vertical ? fx2 : fy2;
    const bool swapped = a1 > a2;
    if (swapped) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    const int inc = Divide16(b2 - b1, a2 - a1);
    int b = b1 * (1 << 10);
    const int as = (a1 + 32) >> 6, ae = (a2 + 32) >> 6;
    const int round = inc > 0 ? 32 : 0;
    if (as == ae)
        return;
    b += ((as * (1 << 6)) + round - a1) * inc >> 6;
    const int major = swapped ? as : ae - 1;
    const int minor = swapped ? b >> 16 : (b + (ae - as - 1) * inc) >> 16;
    last_ = vertical ? Pixel{minor, major} : Pixel{major, minor};
    lastDirection_ = vertical ? (swapped ? BottomToTop : TopToBottom) : (swapped ? RightToLeft : LeftToRight);
    lastAxisAligned_ = std::abs(inc) < (1 << 14);
}

void PixelLines::Point(const QPointF& point)
{
    if (!(std::abs(point.x()) < 1e9 && std::abs(point.y()) < 1e9))
        return;
    const int x = qRound(point.x()), y = qRound(point.y());
    if (target_.Clip().contains(x, y))
        target_.Row(y)[x] = color_;
}

void PixelLines::Polyline(const QPoint* points, int count)
{
    if (count < 1)
        return;
    last_ = {};
    lastDirection_ = 0;
    dashOffset_ = dashStart_;
    // A polyline that ends where it began continues its last segment into its first, as a closed one does.
    if (count > 1 && points[0] == points[count - 1]) {
        const QPoint before = points[count > 2 ? count - 2 : count - 1];
        LastPointOf(before.x(), before.y(), points[0].x(), points[0].y());
    }
    QPoint start = points[0];
    for (int i = 1; i < count; ++i) {
        if (Stroke(start.x(), start.y(), points[i].x(), points[i].y()) || i == 1)
            start = points[i];
    }
}

void PixelLines::Lines(const QLineF* lines, int count)
{
    int direction = 0;
    for (int i = 0; i < count; ++i)
        direction = LineAfter(lines[i], direction);
}

int PixelLines::LineAfter(const QLineF& line, int direction)
{
    lastDirection_ = direction;
    if (line.p1() == line.p2()) {
        Point(line.p1());
        return lastDirection_;
    }
    last_ = {};
    dashOffset_ = dashStart_;
    Stroke(line.x1(), line.y1(), line.x2(), line.y2());
    return lastDirection_;
}

} // namespace Game::SymbolGenerator
