#include "shell/SaveSet.h"

#include "shell/SaveSetNames.h"

#include <QDir>
#include <QLockFile>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace Shell::SaveSet {
namespace {

// A save holds the lock for as long as it writes its files: a few seconds at most.
constexpr int LockWaitMs = 10000;
constexpr int StaleLockMs = 60000;

// The folders this process holds the lock of, with the thread that holds each: the lock file keeps other
// copies of the program out, this keeps the other threads of this one out, and lets the holding thread in again
// (a step of its own write that finishes the folder).
struct Holding {
    std::thread::id Thread;
    int Depth = 0;
};
std::mutex holdingMutex;
std::condition_variable holdingChanged;
std::map<QString, Holding> holdings;

} // namespace

FolderLock::FolderLock(const QString& folder) : folder_(QDir(folder).absolutePath())
{
    std::unique_lock lock(holdingMutex);
    const auto free = [&] {
        return !holdings.contains(folder_) || holdings[folder_].Thread == std::this_thread::get_id();
    };
    if (!holdingChanged.wait_for(lock, std::chrono::milliseconds(LockWaitMs), free))
        return;
    Holding& holding = holdings[folder_];
    held_ = true;
    if (holding.Depth++ > 0)
        return;
    holding.Thread = std::this_thread::get_id();
    lock.unlock();
    file_ = std::make_unique<QLockFile>(QDir(folder_).filePath(Detail::LockName));
    file_->setStaleLockTime(StaleLockMs);
    // A lock that cannot be made at all leaves the folder to this copy: none could write there either.
    if (!file_->tryLock(LockWaitMs) && file_->error() == QLockFile::LockFailedError) {
        Release();
        held_ = false;
    }
}

FolderLock::~FolderLock()
{
    if (held_)
        Release();
}

void FolderLock::Release()
{
    const std::lock_guard lock(holdingMutex);
    if (--holdings[folder_].Depth > 0)
        return;
    file_.reset(); // lets the lock file go
    holdings.erase(folder_);
    holdingChanged.notify_all();
}

} // namespace Shell::SaveSet
