// The worker thread of the scenario files: the work runs off the user-interface thread, its result reaches the
// update on it, queued, one job at a time, and the busy signal brackets the whole job.
#include "TestHome.h"
#include "shell/WorkerThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>
#include <atomic>
#include <stdexcept>

namespace {

// Runs the event loop until the condition holds or five seconds have passed.
bool RunUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    // With a time limit, processEvents returns as soon as nothing is pending, so this polls the
    // condition rather than sleeping until an event comes.
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The condition is asked once more, so a job that ends in the last pass before the limit still
    // counts, and a timeout gives false instead of hanging the test.
    return done();
}

TEST(WorkerThreadTest, TheWorkRunsOffTheUiThreadAndItsResultReachesTheUpdateOnIt)
{
    Shell::WorkerThread thread;
    std::vector<bool> busy;
    // Without a context object the lambda is called directly by the emitting thread, so the first
    // entry is in the list by the time Start has returned.
    QObject::connect(&thread, &Shell::WorkerThread::BusyChanged, [&](bool on) { busy.push_back(on); });
    QThread* workThread = nullptr;
    QThread* updateThread = nullptr;
    std::optional<int> got;
    ASSERT_TRUE(thread.Start<int>(
        "Test.Work",
        [&] {
            workThread = QThread::currentThread();
            return 42;
        },
        [&](std::optional<int> result) {
            updateThread = QThread::currentThread();
            got = result;
        }));
    EXPECT_TRUE(thread.IsBusy());
    EXPECT_EQ(busy, std::vector<bool>{true});
    // This blocks until the work has ended but runs no events. The job is then between its two
    // halves: the thread no longer runs, yet the job stays busy because its update is still
    // queued.
    thread.WaitForWork();
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_FALSE(got) << "the update waits for the event loop";
    EXPECT_TRUE(thread.IsBusy());
    ASSERT_TRUE(RunUntil([&] { return !thread.IsBusy(); }));
    EXPECT_EQ(got, 42);
    EXPECT_NE(workThread, QCoreApplication::instance()->thread());
    EXPECT_EQ(updateThread, QCoreApplication::instance()->thread());
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
}

TEST(WorkerThreadTest, OneJobAtATime)
{
    Shell::WorkerThread thread;
    // The flag holds the first job inside its work, so the second Start is certain to meet a
    // running thread, however fast the machine.
    std::atomic<bool> release{false};
    int updates = 0;
    ASSERT_TRUE(thread.Start<int>(
        "Test.Work",
        [&] {
            while (!release.load())
                QThread::msleep(1);
            return 1;
        },
        [&](std::optional<int>) { ++updates; }));
    EXPECT_TRUE(thread.IsRunning());
    EXPECT_FALSE(thread.Start<int>("Test.Work", [] { return 2; }, [&](std::optional<int>) { ++updates; }));
    release.store(true);
    thread.WaitForWork();
    // Still busy until the first update has run.
    EXPECT_FALSE(thread.Start<int>("Test.Work", [] { return 2; }, [&](std::optional<int>) { ++updates; }));
    ASSERT_TRUE(RunUntil([&] { return !thread.IsBusy(); }));
    // Both refused jobs would have raised the count too, so a 1 shows that a Start returning false
    // drops its update as well and does not keep it for later.
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(thread.Start<int>("Test.Work", [] { return 3; }, [&](std::optional<int>) { ++updates; }));
    ASSERT_TRUE(RunUntil([&] { return !thread.IsBusy(); }));
    EXPECT_EQ(updates, 2);
}

TEST(WorkerThreadTest, AFailedWorkIsLoggedAndTheUpdateStillEndsTheJob)
{
    Shell::WorkerThread thread;
    // Marks the end of the log so far, so that messages of earlier tests do not enter the
    // comparisons below.
    const int from = Testing::LogSize();
    bool updated = false;
    // Starts out filled, so finding it empty later proves that the update was handed an empty
    // result, not merely that nothing was assigned.
    std::optional<int> got = 7;
    thread.Start<int>("Test.Work", []() -> int { throw std::runtime_error("disk gone"); },
                      [&](std::optional<int> result) {
                          updated = true;
                          got = result;
                      });
    ASSERT_TRUE(RunUntil([&] { return !thread.IsBusy(); }));
    EXPECT_TRUE(updated);
    EXPECT_FALSE(got);
    EXPECT_EQ(Testing::LogMessagesSince(from), QStringList{"Exception at Test.Work"});

    // A failing update is logged and the indicator still goes down.
    thread.Start<int>("Test.Work", [] { return 1; }, [](std::optional<int>) { throw std::runtime_error("bad"); });
    ASSERT_TRUE(RunUntil([&] { return !thread.IsBusy(); }));
    // The list still begins at the first mark and so holds the failed work's message too; hence
    // only the last entry is compared. A failing update is logged under a fixed name, not under
    // the one given to Start.
    EXPECT_EQ(Testing::LogMessagesSince(from).last(), QStringLiteral("Exception at Shell.WorkerThread.Update"));
}

TEST(WorkerThreadTest, DestroyingWaitsForTheWorkAndDropsItsUpdate)
{
    // Both flags are declared outside the inner block, so they outlive the thread object whose
    // jobs refer to them.
    bool updated = false;
    std::atomic<bool> worked{false};
    {
        Shell::WorkerThread thread;
        thread.Start<int>(
            "Test.Work",
            [&] {
                // The pause lets the end of the block come while the work is still under way, so
                // the destructor has something to wait for.
                QThread::msleep(30);
                worked.store(true);
                return 1;
            },
            [&](std::optional<int>) { updated = true; });
    }
    EXPECT_TRUE(worked.load());
    // Gives an update left in the queue its chance to run; without this pass the check below would
    // hold even if one were still waiting.
    QCoreApplication::processEvents();
    EXPECT_FALSE(updated);
}

} // namespace

namespace {

TEST(WorkerThreadTest, FinishNowPutsTheOutcomeInForceAndTheNextJobRunsItsOwnCourse)
{
    Shell::WorkerThread thread;
    std::vector<int> updates;
    thread.Start<int>("Test.Work", [] { return 1; }, [&](std::optional<int> r) { updates.push_back(*r); });
    // Runs the update before it returns, with no pass of the event loop, which is why the result
    // and the idle state can be checked straight away.
    thread.FinishNow();
    EXPECT_EQ(updates, std::vector<int>{1});
    EXPECT_FALSE(thread.IsBusy());

    std::atomic<bool> release{false};
    thread.Start<int>(
        "Test.Work",
        [&] {
            while (!release.load())
                QThread::msleep(1);
            return 2;
        },
        [&](std::optional<int> r) { updates.push_back(*r); });
    // Anything the first job had left queued would be delivered here, while the second is held in
    // its work by the flag.
    QCoreApplication::processEvents(); // the event loop does not end the second job before its work has
    EXPECT_TRUE(thread.IsBusy());
    EXPECT_EQ(updates.size(), 1u);
    release.store(true);
    ASSERT_TRUE(RunUntil([&] { return !thread.IsBusy(); }));
    EXPECT_EQ(updates, (std::vector<int>{1, 2}));
}

} // namespace
