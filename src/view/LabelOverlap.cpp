// Label overlap through a bucket grid: the result is the same as walking every placed rectangle.
#include "view/LabelOverlap.h"

#include "shell/Failure.h"

#include <cmath>

namespace Game::Display {

CLabelRects LabelRects;

namespace {
constexpr double BucketSize = 64;     // pixels; about one label's width
constexpr qint64 MostBucketsAcross = 64; // a larger rectangle goes to the loose list
constexpr qsizetype IndexFrom = 48;       // below this many labels a plain walk is cheaper than the buckets
} // namespace

bool CLabelRects::Overlap(const QRectF& a, const QRectF& b)
{
    const double aRight = a.left() + a.width(), aBottom = a.top() + a.height();
    const double bRight = b.left() + b.width(), bBottom = b.top() + b.height();
    return a.left() < bRight && b.left() < aRight && a.top() < bBottom && b.top() < aBottom;
}

// Two rectangles that overlap share interior area, so their closed spans share a bucket whatever their signs.
bool CLabelRects::BucketSpan(const QRectF& rect, Span& span)
{
    const double l = rect.left(), r = rect.left() + rect.width();
    const double t = rect.top(), b = rect.top() + rect.height();
    if (!std::isfinite(l) || !std::isfinite(r) || !std::isfinite(t) || !std::isfinite(b))
        return false;
    const double limit = 1e12;
    if (std::fabs(l) > limit || std::fabs(r) > limit || std::fabs(t) > limit || std::fabs(b) > limit)
        return false;
    span.x0 = qint64(std::floor(std::min(l, r) / BucketSize));
    span.x1 = qint64(std::floor(std::max(l, r) / BucketSize));
    span.y0 = qint64(std::floor(std::min(t, b) / BucketSize));
    span.y1 = qint64(std::floor(std::max(t, b) / BucketSize));
    return span.x1 - span.x0 < MostBucketsAcross && span.y1 - span.y0 < MostBucketsAcross;
}

bool CLabelRects::OverlapsAny(const std::vector<int>& indexes, const QRectF& rect) const
{
    for (int i : indexes)
        if (Overlap(rects_.at(i), rect))
            return true;
    return false;
}

void CLabelRects::File(int index)
{
    Span span{};
    if (!BucketSpan(rects_.at(index), span)) {
        loose_.push_back(index);
        return;
    }
    for (qint64 bx = span.x0; bx <= span.x1; ++bx)
        for (qint64 by = span.y0; by <= span.y1; ++by)
            buckets_[Key(bx, by)].push_back(index);
}

bool CLabelRects::CheckAndPlace(const QRectF& rect)
{
    Span span{};
    if (!indexed_ || !BucketSpan(rect, span)) {
        for (const QRectF& placed : rects_)
            if (Overlap(placed, rect))
                return true;
    } else {
        if (OverlapsAny(loose_, rect))
            return true;
        for (qint64 bx = span.x0; bx <= span.x1; ++bx)
            for (qint64 by = span.y0; by <= span.y1; ++by) {
                const auto it = buckets_.constFind(Key(bx, by));
                if (it != buckets_.cend() && OverlapsAny(*it, rect))
                    return true;
            }
    }
    rects_.append(rect);
    if (indexed_) {
        File(int(rects_.size()) - 1);
    } else if (rects_.size() >= IndexFrom) {
        for (int i = 0; i < int(rects_.size()); ++i)
            File(i);
        indexed_ = true;
    }
    return false;
}

void CLabelRects::clear()
{
    rects_.clear();
    buckets_.clear();
    loose_.clear();
    indexed_ = false;
}

bool CheckLabelOverlap(const QRectF& rect)
{
    return Shell::Guarded("Game.Display.CheckLabelOverlap", [&] { return LabelRects.CheckAndPlace(rect); }, false);
}

QRectF PlaceLabel(int lastTry, const std::function<QRectF(int)>& rectAt)
{
    QRectF rect = rectAt(0);
    for (int n = 1; CheckLabelOverlap(rect) && n <= lastTry; ++n)
        rect = rectAt(n);
    return rect;
}

} // namespace Game::Display
