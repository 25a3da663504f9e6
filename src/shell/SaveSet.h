// The record of a set of files put in place together (a scenario, its side files, the player settings). Every
// new file is first written whole beside its old one under a temporary name; then the record, naming each
// temporary, the file it replaces, and the size and digest of both the new file and the old one (or that there
// was none), is written and synced; only then are the temporaries renamed over the old files, and the record
// removed. A kill between two renames leaves the record behind, and the next time the program comes to that
// folder it finishes what the record names: the files are one save or the other.
//
// The files are known by their content, not by where they live, so a folder copied after a kill (a backup, a
// sync, a stick whose inode numbers change at every mount) is finished as the original would be. Where a set
// cannot be finished (a temporary lost or changed, a file that is neither the old nor the new save) nothing of it
// is renamed or removed: the record and its temporaries stay, and the user is told which file holds which save.
//
// A record that cannot be finished beside files that are one save all the same (a newer save put in place whole,
// a backup of the old files restored) is set aside as "<stem>.kept": kept with its temporaries, and never finished.
//
// The names of one write are "<stem>.set" for its record and "<stem>.<n>" for its temporaries, the stem
// ".korvane-save-<process id>-<random>" its own; ".korvane-save-lock" is the folder's lock, held across a write
// and across the finishing of the folder by whichever copy of the program is at work there. A record is outside
// input when it is read again: it may only rename temporaries of its own stem onto the files a save writes
// together (the side files, the player settings, one scenario file) in its own folder.
#pragma once

#include "shell/SaveFile.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Shell::SaveSet {

// What a file holds, as a record names it: its size and its digest (lower-case hex).
struct Content {
    qint64 Size = 0;
    QByteArray Digest;
    bool operator==(const Content&) const = default;
};
Content ContentOf(const QByteArray& bytes);

// One file of a set: bare names in the record's folder, the new file's content and the old file's (nothing where
// there was none). A record of the program's earlier form names the identity (inode) of the temporary instead.
struct Entry {
    QString Temporary;
    QString Final;
    Content New;
    std::optional<Content> Old;
    std::optional<std::uint64_t> Id; // the earlier form only
};

// The most files one set may hold: a record naming more is none of ours.
inline constexpr std::size_t MostFiles = 64;

// A new stem, unique to one write, held as in flight until Done: the finishing of a folder leaves the files of
// a write under way alone.
QString Begin();
void Done(const QString& stem);
QString TemporaryName(const QString& stem, std::size_t index);
QString RecordName(const QString& stem);
// Whether the name is one a write of sets uses (a record, a temporary, the lock): no set puts a file there.
bool IsWriteName(const QString& name);

// Who owns the old file and who may use it: the new file gets the same before it gets its name.
struct Ownership {
    unsigned Owner = 0;
    unsigned Group = 0;
    unsigned Mode = 0;
};

// The file a save replaces: its content (read only where `digest` asks, for a set's record) and ownership,
// nothing of either when there is none; false with the reason when it is there but cannot be read.
struct OldFile {
    std::optional<Content> Held;
    std::optional<Ownership> Owned;
};
bool ReadOld(const QString& path, OldFile& old, QString* reason, bool digest);

// Writes a file that is not there yet, its bytes straight to the disk so that a full disk fails with the
// system's reason, with the old file's owner, group and mode where given (else the mode a plain creation gives),
// all synced before it gets its name where the file system lets a file be made without one. False with the reason
// when it cannot.
bool WriteNew(const QString& path, const QByteArray& bytes, QString* reason, const std::optional<Ownership>& like = {});

// Writes the record whole and synced and syncs the folder, so that it and the temporaries are on the disk
// before the first rename.
bool WriteRecord(const QString& folder, const QString& stem, const std::vector<Entry>& entries, QString* error);

// Whether the folder holds anything of a write (a record, a temporary, a lock): without, there is nothing to
// finish and no lock to take, whose own sync would cost the start its time.
bool HasLeftovers(const QString& folder);

// Finishes every record left in the folder and removes the temporaries of writes that never reached theirs, but
// those of writes under way in this process; the folder's lock must be held. A line for each record met.
JournalLines FinishFolder(const QString& folder);
// Which file holds which save, a text for each record in the folder of a write not under way in this process
// (without one, whether a save's new files wait beside the files): judged without the folder's lock, which
// another copy of the program holds, so only as it was a moment ago.
QStringList Standings(const QString& folder);

// Once a save put its set whole in place (the folder's lock held): every record in the folder that could not be
// finished, whose side files and settings the set replaced (all of them, where the record cannot be read), is set
// aside with its temporaries, never to be finished over the newer save. A line for each.
JournalLines SetAsideOlderSets(const QString& folder, const QStringList& written);

// Why a save may not replace the path ("is a symbolic link", "is a folder", "not a regular file", the system's
// reason it may not be written, a file that no one may write); nothing for one that may be, or a missing one.
std::optional<QString> ReplaceRefusal(const QString& path);
// Puts `from` in the place of `to` in one step of the file system; false, with the system's reason, when it cannot.
bool Rename(const QString& from, const QString& to, QString* error);
// Puts the folder's entries (new names, renames, removals) on the disk.
void SyncFolder(const QString& folder);

} // namespace Shell::SaveSet
