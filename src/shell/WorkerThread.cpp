#include "shell/WorkerThread.h"

#include "shell/Failure.h"


namespace Shell {

WorkerThread::WorkerThread(QObject* parent) : QObject(parent)
{
    // The worker hands nothing across but the flag it drops: its result is read only once the flag is seen down
    // (or the thread joined), so every hand-over is an ordering the sanitizer can check.
    poll_.setInterval(10);
    connect(&poll_, &QTimer::timeout, this, [this] {
        if (!running_.load(std::memory_order_acquire))
            Finish();
    });
}

WorkerThread::~WorkerThread()
{
    WaitForWork();
}

bool WorkerThread::Launch(const char* where, std::function<void()> work, std::function<void()> update)
{
    if (busy_)
        return false;
    WaitForWork(); // the thread of the last job has ended its work; join it before it is replaced
    busy_ = true;
    pending_ = std::move(update);
    running_.store(true);
    emit BusyChanged(true);
    thread_ = std::thread([this, where, work = std::move(work)]() mutable {
        try {
            work();
        } catch (...) {
            LogException(QString::fromLatin1(where));
        }
        running_.store(false, std::memory_order_release);
    });
    poll_.start();
    return true;
}

void WorkerThread::FinishNow()
{
    WaitForWork();
    Finish();
}

void WorkerThread::Finish()
{
    if (!busy_)
        return;
    poll_.stop();
    WaitForWork();
    const std::function<void()> update = std::move(pending_);
    pending_ = nullptr;
    // The busy state ends even when the update fails, so the indicator never stays up for good.
    Guarded("Shell.WorkerThread.Update", [&] {
        if (update)
            update();
    });
    busy_ = false;
    emit BusyChanged(false);
}

void WorkerThread::Tell(const QString& text)
{
    emit Told(text); // queued to this object's thread: the work's own thread touches nothing of it
}

void WorkerThread::WaitForWork()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace Shell
