// Helper threads for work cut into bands: the calling thread and the helpers take the bands in turn until none is
// left, and the call returns when every band is done. Work is handed over and taken back under one mutex and its
// condition variables, so each hand-off is one a thread checker sees, and a helper that wakes late finds every
// band taken and sleeps again without touching the work. The helpers start on the first call that wants them.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Shell {

class BandHelpers {
public:
    // The helpers of the program: one fewer than the processors (the calling thread is the last), at most seven.
    static BandHelpers& Get();

    explicit BandHelpers(int threads);
    ~BandHelpers();
    BandHelpers(const BandHelpers&) = delete;
    BandHelpers& operator=(const BandHelpers&) = delete;

    // Threads a call may run on, the calling one included.
    int Threads() const { return int(threads_.size()) + 1; }

    // Runs band(k) for every k from 0 to count - 1, on this thread and the helpers; returns when all are done. A
    // band must not throw. A call made while another runs (from a band, or from another thread) runs its bands on
    // its own thread.
    void Run(int count, const std::function<void(int)>& band);

private:
    void Serve();
    // Takes bands while there are any, the lock held between them.
    void TakeBands(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::vector<std::thread> threads_;
    const std::function<void(int)>* band_ = nullptr;
    int count_ = 0, next_ = 0, done_ = 0;
    bool stopping_ = false;
    int wanted_ = 0; // the helpers the running call may still wake
};

} // namespace Shell
