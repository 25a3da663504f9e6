/*
 * Holds sprites back in a list and blends them in one go: Add appends, and Flush splits the clip
 * into bands of rows, gives all but the first to pool threads, blends the first on the calling
 * thread and waits for the rest. Open batches form a per-thread chain through Open and outer_, so
 * nested ones must end in reverse order of opening. A batch without a target stays out of the
 * chain.
 */
#include "symbology/SpriteBatch.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <latch>

namespace Game::SymbolGenerator {
namespace {

thread_local SpriteBatch* Open = nullptr;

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

int BandCount(const QRect& clip, size_t items)
{
    if (items < 16)
        return 1;
    const int threads = std::clamp(QThread::idealThreadCount(), 1, MostBands);
    // 300 rows give 300 / 64 = 4 bands, or fewer on a machine with fewer threads.
    return std::clamp(clip.height() / LeastBandRows, 1, threads);
}

} // namespace

SpriteBatch::SpriteBatch(const std::optional<PixelTarget>& target) : target_(target)
{
    if (!target_)
        return;
    outer_ = Open;
    Open = this;
}

SpriteBatch::~SpriteBatch()
{
    if (!target_)
        return;
    Flush();
    Open = outer_;
}

SpriteBatch* SpriteBatch::OpenOn(const PixelTarget& target)
{
    SpriteBatch* batch = Open;
    if (batch && batch->target_->Row(0) == target.Row(0) && batch->target_->Clip() == target.Clip())
        return batch;
    return nullptr;
}

void SpriteBatch::FlushOpen()
{
    if (Open)
        Open->Flush();
}

void SpriteBatch::Add(const SpriteRows& rows, const QRect& extent, std::shared_ptr<const void> keep)
{
    items_.push_back({rows, extent, std::move(keep)});
}

void SpriteBatch::Blend(const QRect& band) const
{
    for (const Item& item : items_) {
        if (!item.extent.intersects(band))
            continue;
        // A copy, since bands running side by side each set their own clip.
        SpriteRows rows = item.rows;
        rows.target = &*target_;
        rows.clip = band;
        rows.inside = band.contains(item.extent);
        BlendSpriteRows(rows);
    }
}

void SpriteBatch::Flush()
{
    if (items_.empty())
        return;
    const QRect clip = target_->Clip();
    const int bands = BandCount(clip, items_.size());
    const auto band = [&](int k) {
        QRect rows = clip;
        // Multiplying before dividing leaves no gaps: 100 rows in 3 bands give 0-32, 33-65 and
        // 66-99, counted from the top.
        rows.setTop(clip.top() + clip.height() * k / bands);
        rows.setBottom(clip.top() + clip.height() * (k + 1) / bands - 1);
        return rows;
    };
    std::latch done(bands - 1);
    for (int k = 1; k < bands; ++k)
        Bands().start([&, k] {
            Blend(band(k));
            done.count_down();
        });
    Blend(band(0));
    // The tasks hold references to this frame and to items_, so neither may go before all have
    // counted down.
    done.wait();
    items_.clear();
}

} // namespace Game::SymbolGenerator
