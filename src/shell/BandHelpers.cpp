/*
 * Deals bands out from a shared counter under one mutex, which is let go while a band runs. Run
 * publishes the work and takes bands itself beside the helpers, which sleep in Serve between runs;
 * whoever finishes the last band wakes the caller.
 */
#include "shell/BandHelpers.h"

#include <QThread>
#include <algorithm>

namespace Shell {

BandHelpers& BandHelpers::Get()
{
    static BandHelpers helpers(std::clamp(QThread::idealThreadCount(), 1, 8) - 1);
    return helpers;
}

BandHelpers::BandHelpers(int threads)
{
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] { Serve(); });
}

BandHelpers::~BandHelpers()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void BandHelpers::TakeBands(std::unique_lock<std::mutex>& lock)
{
    while (next_ < count_) {
        const int k = next_++;
        lock.unlock();
        (*band_)(k);
        lock.lock();
        if (++done_ == count_)
            finished_.notify_all();
    }
}

void BandHelpers::Run(int count, const std::function<void(int)>& band)
{
    if (count <= 0)
        return;
    std::unique_lock lock(mutex_);
    // A set band_ means a run is under way; waiting here for it to end would hang a band that
    // calls Run itself.
    if (band_) {
        lock.unlock();
        for (int k = 0; k < count; ++k)
            band(k);
        return;
    }
    band_ = &band;
    count_ = count;
    next_ = done_ = 0;
    // As many helpers woken as there are bands for them; the others sleep on.
    const int wanted = wanted_ = std::min(count - 1, int(threads_.size()));
    lock.unlock();
    for (int i = 0; i < wanted; ++i)
        wake_.notify_one();
    lock.lock();
    TakeBands(lock);
    finished_.wait(lock, [this] { return done_ == count_; });
    // The callable belongs to the caller, so the pointer is dropped only once done_ equals count_
    // and no helper is inside it.
    band_ = nullptr;
    count_ = next_ = done_ = wanted_ = 0;
}

void BandHelpers::Serve()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || (wanted_ > 0 && next_ < count_); });
        if (stopping_)
            return;
        --wanted_;
        TakeBands(lock);
    }
}

} // namespace Shell
