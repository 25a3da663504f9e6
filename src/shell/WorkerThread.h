// One job at a time off the user-interface thread: the work runs on a thread of its own, then its result is
// handed to an update that runs on the thread this object lives on (the user-interface thread), from its event
// loop once the work has ended, so the update never races the work and the window never changes from a worker. The busy signal drives
// the window's progress indicator.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace Shell {

class WorkerThread : public QObject {
    Q_OBJECT
public:
    explicit WorkerThread(QObject* parent = nullptr);
    // Waits for a work under way; its update is dropped.
    ~WorkerThread() override;

    // Starts `work` on a new thread; once it has returned, `update` gets its result on this object's thread.
    // False, and nothing started, while a job is busy. An exception leaving `work` is logged under `where` and
    // the update gets nothing.
    template <class R>
    bool Start(const char* where, std::function<R()> work, std::function<void(std::optional<R>)> update)
    {
        auto result = std::make_shared<std::optional<R>>();
        return Launch(
            where, [work = std::move(work), result] { *result = work(); },
            [update = std::move(update), result] { update(std::move(*result)); });
    }

    // From Start until the work has returned (its update may still be queued).
    bool IsRunning() const { return running_.load(); }
    // From Start until the update has run.
    bool IsBusy() const { return busy_; }
    // Blocks until the work has returned; the update still runs later from the event loop.
    void WaitForWork();
    // Blocks until the work has returned and runs its update now, so its outcome is in force when this returns
    // (a caller that cannot go back to the event loop: the close of the window).
    void FinishNow();

    // Called by the work, on its thread: what the job is waiting for, for the window to show beside its progress
    // indicator until the job ends.
    void Tell(const QString& text);

signals:
    // True when a job starts, false once its update has run.
    void BusyChanged(bool busy);
    // The text of Tell, on this object's thread.
    void Told(const QString& text);

private:
    bool Launch(const char* where, std::function<void()> work, std::function<void()> update);
    // Runs the pending update once, whether the poll or FinishNow comes first.
    void Finish();

    std::thread thread_;
    QTimer poll_; // on this object's thread: sees the work end
    std::function<void()> pending_; // the update of the job under way; the user-interface thread's only
    std::atomic<bool> running_{false};
    bool busy_ = false;
};

} // namespace Shell
