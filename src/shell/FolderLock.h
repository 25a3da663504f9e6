// The lock of a folder the save journal works in, held across a write of its files and across the finishing of
// the folder, by one thread of one copy of the program at a time, and shared by the loads of its files. Where the
// system has them it is locks the system holds for the process, so they go the moment its process does, however
// that ends: flock on ".korvane-save-lock", which network shares carry too, and on the folder itself, which keeps
// the copies of this machine apart while a lock file is made, replaced or missing. A save holds a lock file of
// its own making, which names the copy that holds it, so a copy that waits can tell the user who holds the
// folder; it is never written through, and what stands at its name that is none of the program's is removed
// only where no process holds it, and logged. Shared by the files of the journal only; callers use
// shell/SaveFile.h.
#pragma once

#include "shell/SaveFile.h"

#include <QString>
#include <memory>

class QLockFile;

namespace Shell::SaveSet {

// A save holds the folder alone; loads share it with each other, and take it without writing or removing a file.
enum class LockUse { Write, Read };

class FolderLock {
public:
    // Waits for the folder as long as `wait` says, telling its waiting once the wait has lasted a second. Where
    // the lock cannot be made at all (a folder the user may not write into, a file system without locks),
    // nothing can be written or renamed there by this user either, and the work goes on without it. Where
    // something stands at the lock's name that no lock can be had of or tested (a folder, a pipe, a file of
    // another user's that this user may not open), it is never removed: the lock is not held, and Refusal says
    // why.
    explicit FolderLock(const QString& folder, const LockWait& wait = {}, LockUse use = LockUse::Write);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    // False when another copy of the program, or another thread, held the lock for longer than the wait.
    bool Held() const { return held_; }
    // Who held it then, as the user reads it ("process 4242 of alice on castor"); empty when the lock does not
    // say (another thread of this copy, a copy that has not written it yet).
    const QString& Holder() const { return holder_; }
    // Why no lock could be had where no copy is known to hold one, for the user; empty where a copy holds it.
    const QString& Refusal() const { return refusal_; }
    // A line for the log for each lock file removed that was not one of this user's (another user's, a link).
    const JournalLines& Lines() const { return lines_; }

private:
    void Release();

    QString folder_;
    LockUse use_;
    bool held_ = false;
    QString holder_;
    QString refusal_;
    JournalLines lines_;
#ifdef Q_OS_UNIX
    int fd_ = -1;
    int folderFd_ = -1;
#else
    std::unique_ptr<QLockFile> file_;
#endif
};

// Why a folder is busy: "another copy of the program (process 4242 of alice on castor) is saving into this
// folder", without the brackets where the holder is not known.
QString BusyReason(const QString& holder);

} // namespace Shell::SaveSet
