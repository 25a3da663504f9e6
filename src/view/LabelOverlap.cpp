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
// The buckets held in the array: -1024 to 3072 pixels on each axis, a full-HD canvas and a canvas's width around.
constexpr qint64 NearFrom = -16, NearAcross = 64;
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

std::vector<int>* CLabelRects::NearBucket(qint64 bx, qint64 by)
{
    bx -= NearFrom, by -= NearFrom;
    if (bx < 0 || bx >= NearAcross || by < 0 || by >= NearAcross)
        return nullptr;
    if (near_.empty())
        near_.resize(std::size_t(NearAcross * NearAcross));
    return &near_.at(std::size_t(by * NearAcross + bx));
}

const std::vector<int>* CLabelRects::FoundBucket(qint64 bx, qint64 by) const
{
    const qint64 nx = bx - NearFrom, ny = by - NearFrom;
    if (nx >= 0 && nx < NearAcross && ny >= 0 && ny < NearAcross)
        return near_.empty() ? nullptr : &near_.at(std::size_t(ny * NearAcross + nx));
    const auto it = far_.constFind(Key(bx, by));
    return it == far_.cend() ? nullptr : &*it;
}

int CLabelRects::OverlapIn(const std::vector<int>& indexes, const QRectF& rect) const
{
    for (int i : indexes)
        if (Overlap(rects_.at(i), rect))
            return i;
    return -1;
}

void CLabelRects::File(int index)
{
    Span span{};
    if (!BucketSpan(rects_.at(index), span)) {
        loose_.push_back(index);
        return;
    }
    for (qint64 bx = span.x0; bx <= span.x1; ++bx)
        for (qint64 by = span.y0; by <= span.y1; ++by) {
            std::vector<int>* bucket = NearBucket(bx, by);
            if (!bucket) {
                far_[Key(bx, by)].push_back(index);
                continue;
            }
            if (bucket->empty())
                nearUsed_.push_back(int(bucket - near_.data()));
            bucket->push_back(index);
        }
}

bool CLabelRects::CheckAndPlace(const QRectF& rect, std::optional<QRectF>* blocker)
{
    const auto blocked = [&](int index) {
        if (blocker)
            *blocker = rects_.at(index);
        return true;
    };
    Span span{};
    if (!indexed_ || !BucketSpan(rect, span)) {
        for (int i = 0; i < int(rects_.size()); ++i)
            if (Overlap(rects_.at(i), rect))
                return blocked(i);
    } else {
        if (const int i = OverlapIn(loose_, rect); i >= 0)
            return blocked(i);
        for (qint64 bx = span.x0; bx <= span.x1; ++bx)
            for (qint64 by = span.y0; by <= span.y1; ++by) {
                const std::vector<int>* bucket = FoundBucket(bx, by);
                if (const int i = bucket ? OverlapIn(*bucket, rect) : -1; i >= 0)
                    return blocked(i);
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
    for (int used : nearUsed_)
        near_.at(std::size_t(used)).clear(); // keeping what each bucket took for the next repaint
    nearUsed_.clear();
    far_.clear();
    loose_.clear();
    indexed_ = false;
}

bool CheckLabelOverlap(const QRectF& rect, std::optional<QRectF>* blocker)
{
    return Shell::Guarded("Game.Display.CheckLabelOverlap", [&] { return LabelRects.CheckAndPlace(rect, blocker); },
                          false);
}

} // namespace Game::Display
