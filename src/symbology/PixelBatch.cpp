#include "symbology/PixelBatch.h"

#include "symbology/PixelLines.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <latch>
#include <type_traits>

namespace Game::SymbolGenerator {
namespace {

thread_local PixelBatch* Open = nullptr;

// Below this many rows a band is not worth a thread.
constexpr int LeastBandRows = 64;
constexpr int MostBands = 8;

// The batches' own threads: a band never waits behind other work handed to Qt's shared pool.
QThreadPool& Bands()
{
    static QThreadPool pool;
    static const bool sized = (pool.setMaxThreadCount(MostBands - 1), true);
    (void)sized;
    return pool;
}

int Threads()
{
    return std::clamp(QThread::idealThreadCount(), 1, MostBands);
}

// Bands are taken in turn by whichever thread is free, so a band crowded with tags holds up no other: a few more
// bands than threads.
int BandCount(const QRect& clip, size_t items)
{
    if (items < 16)
        return 1;
    return std::clamp(clip.height() / LeastBandRows, 1, 3 * Threads());
}

// The rows a line through this point may set: the walk never sets a pixel beyond the rounded ends.
void Widen(int y, int& top, int& bottom)
{
    top = std::min(top, y - 2);
    bottom = std::max(bottom, y + 2);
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

// The rows a polyline's points or separate lines' ends may set.
void Widen(const QPoint& point, int& top, int& bottom)
{
    Widen(point.y(), top, bottom);
}

void Widen(const QLineF& line, int& top, int& bottom)
{
    Widen(line.y1(), top, bottom);
    Widen(line.y2(), top, bottom);
}

} // namespace

PixelBatch::PixelBatch(const std::optional<PixelTarget>& target) : target_(target)
{
    if (!target_)
        return;
    FlushOpen(); // an outer batch's items lie beneath this one's
    outer_ = Open;
    Open = this;
}

PixelBatch::~PixelBatch()
{
    if (!target_)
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

template <class Shape>
void PixelBatch::Hold(PixelBatch& batch, QRgb color, const Shape* shapes, int count, std::vector<Shape>& store)
{
    if (count < 1)
        return;
    Item item{INT_MAX, INT_MIN, LineItem{color, std::is_same_v<Shape, QPoint>, qsizetype(store.size()), count}};
    for (int i = 0; i < count; ++i)
        Widen(shapes[i], item.top, item.bottom);
    store.insert(store.end(), shapes, shapes + count);
    batch.items_.push_back(item);
}

void PixelBatch::Polyline(const PixelTarget& target, QRgb color, const QPoint* points, int count)
{
    if (PixelBatch* batch = For(target))
        Hold(*batch, color, points, count, batch->points_);
    else
        PixelLines(target, color).Polyline(points, count);
}

void PixelBatch::Lines(const PixelTarget& target, QRgb color, const QLineF* lines, int count)
{
    if (PixelBatch* batch = For(target))
        Hold(*batch, color, lines, count, batch->lines_);
    else
        PixelLines(target, color).Lines(lines, count);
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
        } else {
            const auto& line = std::get<LineItem>(item.what);
            PixelLines lines(target, line.color);
            if (line.polyline)
                lines.Polyline(points_.data() + line.first, int(line.count));
            else
                lines.Lines(lines_.data() + line.first, int(line.count));
        }
    }
}

void PixelBatch::Flush()
{
    if (items_.empty())
        return;
    const QRect clip = target_->Clip();
    const int bands = BandCount(clip, items_.size());
    std::atomic<int> next = 0;
    const auto setBands = [&] {
        for (int k; (k = next.fetch_add(1)) < bands;) {
            QRect rows = clip;
            rows.setTop(clip.top() + clip.height() * k / bands);
            rows.setBottom(clip.top() + clip.height() * (k + 1) / bands - 1);
            Set(rows);
        }
    };
    const int helpers = std::min(bands, Threads()) - 1;
    std::latch done(helpers);
    for (int k = 0; k < helpers; ++k)
        Bands().start([&] {
            setBands();
            done.count_down();
        });
    setBands();
    done.wait();
    items_.clear();
    points_.clear();
    lines_.clear();
}

} // namespace Game::SymbolGenerator
