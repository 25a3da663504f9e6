// The lock of a folder the save journal works in, held across a write of its files and across the finishing of
// the folder, by one thread of one copy of the program at a time. Where the system has them it is a lock the
// system holds for the process (flock on ".korvane-save-lock", which network shares carry too), so it goes the
// moment its process does, however that ends: a lock file a killed save leaves blocks no one, whoever made it.
// The file names the copy that holds it, so a copy that waits can tell the user who holds the folder. Shared by
// the files of the journal only; callers use shell/SaveFile.h.
#pragma once

#include "shell/SaveFile.h"

#include <QString>
#include <memory>

class QLockFile;

namespace Shell::SaveSet {

class FolderLock {
public:
    // Waits for the folder as long as `wait` says, telling its waiting once the wait has lasted a second. Where
    // the lock cannot be made at all (a folder the user may not write into, a file system without locks),
    // nothing can be written or renamed there by this user either, and the work goes on without it.
    explicit FolderLock(const QString& folder, const LockWait& wait = {});
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    // False when another copy of the program, or another thread, held the lock for longer than the wait.
    bool Held() const { return held_; }
    // Who held it then, as the user reads it ("process 4242 of alice on castor"); empty when the lock does not
    // say (another thread of this copy, a copy that has not written it yet).
    const QString& Holder() const { return holder_; }

private:
    void Release();

    QString folder_;
    bool held_ = false;
    QString holder_;
#ifdef Q_OS_UNIX
    int fd_ = -1;
#else
    std::unique_ptr<QLockFile> file_;
#endif
};

// Why a folder is busy: "another copy of the program (process 4242 of alice on castor) is saving into this
// folder", without the brackets where the holder is not known.
QString BusyReason(const QString& holder);

} // namespace Shell::SaveSet
