// Whole-file reading and writing for every file the user can reach. A write goes to a temporary beside the file
// and replaces the old file by a rename only when all bytes are on the disk, so a crash or a full disk keeps the
// old file whole; it never writes through a link or into a device. A read opens only regular files, so a pipe
// or a device in a file's place cannot hang or flood it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QFile;

namespace Shell {

namespace SaveSet {
class FolderLock;
}

// How long the journal waits for a folder's lock while another copy of the program (or another thread of this
// one) works there, and what it tells, on the waiting thread, once the wait has lasted a second: "Waiting for
// another copy of the program (process 4242 of alice on castor) to end its save into <folder>".
struct LockWait {
    std::chrono::milliseconds Longest{10000};
    std::function<void(const QString& text)> Waiting;
};

// What the journal did in a folder, one line for the log each; the lines the user must also see on screen (a set
// that could not be finished, a record that could not be read, a folder another copy of the program holds) are
// marked: each says that the folder's files may not all be of one save, but where the files are all of one save
// whatever the set left beside them.
struct JournalLine {
    QString Text;
    bool ForTheUser = false;
    bool FilesWhole = false;
};
using JournalLines = std::vector<JournalLine>;
// Logs each line; gives the texts of those the user must also see.
QStringList LogJournal(const JournalLines& lines);

// Whether a write first finishes the sets a kill left in its folder (and logs what it did), or leaves them: the
// log file's own writes, whose lines would come back to the log, leave them to the start and the saves, and never
// wait for the folder's lock (a file's rename is whole by itself): the log goes on while another copy holds it.
enum class LeftSets { Finish, Leave };

// Returns false (and leaves the old file as it was) when the file cannot be written; `error` gets the path, ": "
// and the reason ("No space left on device", "is a symbolic link", "not a regular file"). The new file keeps the
// old one's owner (where the process may), group and mode.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                    LeftSets left = LeftSets::Finish);

// Files that belong together (a scenario and its side files), all in one folder: the temporary of every one is
// written and synced before the first of them replaces its old file, and a record of the set is kept beside them
// until all have, so that a kill between two renames is finished by FinishInterruptedSaves. A failure before
// the renames (a full disk, a file that cannot be made, a path that is a link, a folder or a device) leaves
// every old file as it was and nothing of the write behind. False when any could not be written; `error` names
// the file and says why. The folder's lock is held from the first temporary to the last rename, so that another
// copy of the program saving there waits, as long as `wait` says; where that copy holds it longer, nothing is
// written and `error` names the folder and the copy. What the finishing of the folder did goes to the log.
using FileSet = std::vector<std::pair<QString, QByteArray>>;
bool WriteFileSet(const FileSet& files, QString* error = nullptr, LeftSets left = LeftSets::Finish,
                  const LockWait& wait = {});

// A folder held while its files are read: the sets a kill cut short there are finished first, and while it lives
// no other copy of the program (nor another thread of this one) puts a save in place there, so the files opened
// meanwhile are all of one save. Where another copy holds the folder past the wait nothing is finished.
class FolderHold {
public:
    explicit FolderHold(const QString& folder, const LockWait& wait = {});
    ~FolderHold();
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

    // A line for each set the finishing met; for a folder another copy held, one for the user that says which
    // copy it is and which file holds which save.
    const JournalLines& Lines() const { return lines_; }
    // Whether the folder's files are all of one save: no line for the user.
    bool Whole() const;

private:
    std::unique_ptr<SaveSet::FolderLock> lock_;
    JournalLines lines_;
};

// Finishes the sets that a kill left half installed in the folder (all the new files, whose temporaries hold
// what the record names, replace the old ones; where that cannot be, nothing of the set is touched) and removes
// what is left of writes killed before their record, as a FolderHold does, then lets the folder go. A line for
// each set it met. A folder without anything of a write is let be, unlocked.
JournalLines FinishInterruptedSaves(const QString& folder, const LockWait& wait = {});

// For tests: called after each step of a write (each temporary written, the record written, each rename, the
// folder synced, the record removed), so that a test can end the process between any two. From the record on
// the steps run under the folder's lock that FinishInterruptedSaves takes.
void SetWriteStepHook(std::function<void()> hook);

// Opens the file for reading when it is a regular file (a link to one counts); throws std::runtime_error when
// it is missing, cannot be opened or is anything else (a folder, a pipe, a device). The error's text is the path,
// ": " and the reason ("Permission denied", "not a regular file").
void OpenRegularFile(QFile& file);

// Reads a whole regular file; throws std::runtime_error as OpenRegularFile does, and when reading fails.
QByteArray ReadWholeFile(const QString& path);

} // namespace Shell
