#include "shell/WorkerThread.h"

#include "shell/Failure.h"

#include <QMetaObject>

namespace Shell {

WorkerThread::WorkerThread(QObject* parent) : QObject(parent) {}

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
    const std::uint64_t job = ++job_;
    pending_ = std::move(update);
    running_.store(true);
    emit BusyChanged(true);
    thread_ = std::thread([this, job, where, work = std::move(work)]() mutable {
        try {
            work();
        } catch (...) {
            LogException(QString::fromLatin1(where));
        }
        // Posted before the flag drops, so a waiter that sees the work ended finds its update queued.
        QMetaObject::invokeMethod(this, [this, job] { Finish(job); }, Qt::QueuedConnection);
        running_.store(false);
    });
    return true;
}

void WorkerThread::FinishNow()
{
    WaitForWork();
    Finish(job_);
}

void WorkerThread::Finish(std::uint64_t job)
{
    // A job finished early (FinishNow) leaves its queued event behind; it must not end the next job.
    if (!busy_ || job != job_)
        return;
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

void WorkerThread::WaitForWork()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace Shell
