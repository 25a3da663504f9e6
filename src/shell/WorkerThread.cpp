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
    running_.store(true);
    emit BusyChanged(true);
    thread_ = std::thread([this, where, work = std::move(work), update = std::move(update)]() mutable {
        try {
            work();
        } catch (...) {
            LogException(QString::fromLatin1(where));
        }
        // Posted before the flag drops, so a waiter that sees the work ended finds its update queued.
        QMetaObject::invokeMethod(
            this, [this, update = std::move(update)]() mutable { Finish(std::move(update)); }, Qt::QueuedConnection);
        running_.store(false);
    });
    return true;
}

void WorkerThread::Finish(std::function<void()> update)
{
    WaitForWork();
    // The busy state ends even when the update fails, so the indicator never stays up for good.
    Guarded("Shell.WorkerThread.Update", [&] { update(); });
    busy_ = false;
    emit BusyChanged(false);
}

void WorkerThread::WaitForWork()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace Shell
