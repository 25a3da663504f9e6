#include "view/PixelBatch.h"

#include "shell/BandHelpers.h"
#include "view/PixelLines.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>

namespace Game::SymbolGenerator {
namespace {

thread_local PixelBatch* Open = nullptr;

// Below this many rows a band is not worth a thread.
constexpr int LeastBandRows = 64;
// A flush the painting thread would take longer than this over alone is shared with the helpers: the rest of
// the frame must still fit in the 16 ms of a frame at sixty a second. Below it, waking them would cost more
// processor time than it saves, for elapsed time the display does not need.
constexpr double HelpersFromMilliseconds = 6;

// What setting an item cost the painting thread, in milliseconds, as the last flush found it: the frames of a
// move hold much the same items one after another.
thread_local double MillisecondsPerItem = 0;

// Bands are taken in turn by whichever thread is free, so a band crowded with tags holds up no other: a few more
// bands than threads.
int BandCount(const QRect& clip, int threads)
{
    return std::clamp(clip.height() / LeastBandRows, 1, 3 * threads);
}

double Milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The rows a line through this point may set: the walk never sets a pixel beyond the rounded ends.
void Widen(int y, int& top, int& bottom)
{
    top = std::min(top, std::max(y, INT_MIN + 2) - 2);
    bottom = std::max(bottom, std::min(y, INT_MAX - 2) + 2);
}

// An end that is no number leaves the line to the walk in every band, which cuts it as it cuts it alone.
void Widen(double y, int& top, int& bottom)
{
    if (!std::isfinite(y)) {
        top = INT_MIN;
        bottom = INT_MAX;
        return;
    }
    const double clamped = std::clamp(y, -1e9, 1e9);
    top = std::min(top, int(std::floor(clamped)) - 2);
    bottom = std::max(bottom, int(std::ceil(clamped)) + 2);
}

} // namespace

PixelBatch::PixelBatch(const std::optional<PixelTarget>& target) : target_(target)
{
    if (!target_)
        return;
    if (Open && Open->target_->Row(0) == target_->Row(0) && Open->target_->Clip() == target_->Clip()) {
        joined_ = true;
        return;
    }
    FlushOpen(); // an outer batch's items lie beneath this one's
    outer_ = Open;
    Open = this;
}

PixelBatch::~PixelBatch()
{
    if (!target_ || joined_)
        return;
    Flush();
    Open = outer_;
}

PixelBatch* PixelBatch::For(const PixelTarget& target)
{
    PixelBatch* batch = Open;
    if (!batch || batch->target_->Row(0) != target.Row(0))
        return nullptr;
    if (batch->target_->Clip() == target.Clip())
        return batch;
    batch->Flush();
    return nullptr;
}

void PixelBatch::FlushOpen()
{
    if (Open)
        Open->Flush();
}

void PixelBatch::Polyline(const PixelTarget& target, QRgb color, const QPoint* points, int count)
{
    PixelBatch* batch = For(target);
    if (!batch) {
        PixelLines(target, color).Polyline(points, count);
        return;
    }
    if (count < 1)
        return;
    Item item{INT_MAX, INT_MIN, PolylineItem{color, qsizetype(batch->points_.size()), count}};
    for (int i = 0; i < count; ++i)
        Widen(points[i].y(), item.top, item.bottom);
    batch->points_.insert(batch->points_.end(), points, points + count);
    batch->items_.push_back(item);
}

void PixelBatch::Lines(const PixelTarget& target, QRgb color, const QLineF* lines, int count)
{
    PixelBatch* batch = For(target);
    if (!batch) {
        PixelLines(target, color).Lines(lines, count);
        return;
    }
    // The direction each line leaves, walked once here without setting a pixel, is what the next one needs.
    PixelLines walk(target.CutTo(QRect()), color);
    int direction = 0;
    for (int i = 0; i < count; ++i) {
        // The rows are those of the line as the walk cuts it: a far end can be cut to anywhere on the picture.
        if (const std::optional<QLineF> cut = walk.Cut(lines[i])) {
            Item item{INT_MAX, INT_MIN, LineItem{color, lines[i], direction}};
            Widen(cut->y1(), item.top, item.bottom);
            Widen(cut->y2(), item.top, item.bottom);
            batch->items_.push_back(item);
        }
        direction = walk.LineAfter(lines[i], direction);
    }
}

bool PixelBatch::Copy(const PixelTarget& target, const QImage& picture, const QRect& area)
{
    if (!target.Premultiplied() || picture.format() != QImage::Format_ARGB32_Premultiplied ||
        picture.devicePixelRatio() != 1.0 || picture.size() != target.Device().size() ||
        !picture.rect().contains(area))
        return false;
    PixelBatch* batch = For(target);
    if (!batch)
        return false;
    const QRect cut = area & target.Clip();
    if (!cut.isEmpty())
        batch->items_.push_back({cut.top(), cut.bottom(), CopyItem{picture, cut}});
    return true;
}

void PixelBatch::AddSprite(const SpriteRows& rows, const QRect& extent, std::shared_ptr<const void> keep)
{
    items_.push_back({extent.top(), extent.bottom(), SpriteItem{rows, extent, std::move(keep)}});
}

void PixelBatch::Set(const QRect& band) const
{
    const PixelTarget target = target_->CutTo(band);
    const QRect& clip = target.Clip();
    if (clip.isEmpty())
        return;
    for (const Item& item : items_) {
        if (item.bottom < clip.top() || item.top > clip.bottom())
            continue;
        if (const auto* sprite = std::get_if<SpriteItem>(&item.what)) {
            SpriteRows rows = sprite->rows;
            rows.target = &target;
            rows.clip = clip;
            rows.inside = clip.contains(sprite->extent);
            BlendSpriteRows(rows);
        } else if (const auto* polyline = std::get_if<PolylineItem>(&item.what)) {
            PixelLines(target, polyline->color).Polyline(points_.data() + polyline->first, polyline->count);
        } else if (const auto* line = std::get_if<LineItem>(&item.what)) {
            PixelLines(target, line->color).LineAfter(line->line, line->direction);
        } else {
            const auto& copy = std::get<CopyItem>(item.what);
            const QRect rows = copy.area & clip;
            for (int y = rows.top(); y <= rows.bottom(); ++y)
                std::memcpy(target.Row(y) + rows.left(),
                            reinterpret_cast<const QRgb*>(copy.picture.constScanLine(y)) + rows.left(),
                            size_t(rows.width()) * sizeof(QRgb));
        }
    }
}

void PixelBatch::Flush()
{
    if (items_.empty())
        return;
    const QRect& clip = target_->Clip();
    Shell::BandHelpers& helpers = Shell::BandHelpers::Get();
    const int count = BandCount(clip, helpers.Threads());
    const bool alone = helpers.Threads() == 1 || count == 1 ||
                       MillisecondsPerItem * double(items_.size()) < HelpersFromMilliseconds;
    if (alone) {
        const auto start = std::chrono::steady_clock::now();
        Set(clip);
        MillisecondsPerItem = Milliseconds(std::chrono::steady_clock::now() - start) / double(items_.size());
    } else {
        // Each band's time, summed: what the painting thread alone would have spent.
        std::vector<std::chrono::steady_clock::duration> spent(static_cast<std::size_t>(count));
        helpers.Run(count, [&](int k) {
            const auto start = std::chrono::steady_clock::now();
            QRect rows = clip;
            rows.setTop(clip.top() + clip.height() * k / count);
            rows.setBottom(clip.top() + clip.height() * (k + 1) / count - 1);
            Set(rows);
            spent[std::size_t(k)] = std::chrono::steady_clock::now() - start;
        });
        std::chrono::steady_clock::duration total{};
        for (const auto& band : spent)
            total += band;
        MillisecondsPerItem = Milliseconds(total) / double(items_.size());
    }
    items_.clear();
    points_.clear();
}

} // namespace Game::SymbolGenerator
