// The record of a set of files put in place together (a scenario, its side files, the player settings). Every
// new file is first written whole beside its old one under a temporary name; then the record, naming each
// temporary and the file it replaces, is written and synced; only then are the temporaries renamed over the old
// files, and the record removed. A kill between two renames leaves the record behind, and the next time the
// program comes to that folder it finishes what the record names: the files are one save or the other.
//
// The names of one write are "<stem>.set" for its record and "<stem>.<n>" for its temporaries, the stem
// ".korvane-save-<process id>-<random>" its own. A record is outside input when it is read again: it may only
// rename temporaries of its own stem onto bare names of its own folder.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace Shell::SaveSet {

// One file of a set: bare names in the record's folder, and the identity the temporary has on the disk, which
// the final file has once the temporary was renamed onto it (0 where the system gives none).
struct Entry {
    QString Temporary;
    QString Final;
    std::uint64_t Id = 0;
};

// The most files one set may hold: a record naming more is none of ours.
inline constexpr std::size_t MostFiles = 64;

// A new stem, unique to one write, held as in flight until Done: the finishing of a folder leaves the files of
// a write under way alone.
QString Begin();
void Done(const QString& stem);
QString TemporaryName(const QString& stem, std::size_t index);
QString RecordName(const QString& stem);
// Whether the name is one a write of sets uses (a record or a temporary): no set puts a file of its own there.
bool IsWriteName(const QString& name);

// Held while a set is put in place or a folder is finished: one at a time in the process, so a record found in a
// folder is never one being installed.
std::mutex& InstallLock();

// Writes a file that is not there yet through QSaveFile: unbuffered, so that a full disk fails the write itself
// (a buffered write fails only in commit()'s final flush, which QSaveFile does not check), synced before it gets
// its name, so that the name never shows a part of the bytes. False with the reason when it cannot.
bool WriteNew(const QString& path, const QByteArray& bytes, QString* reason);

// Writes the record whole and synced and syncs the folder, so that it is on the disk before the first rename.
bool WriteRecord(const QString& folder, const QString& stem, const std::vector<Entry>& entries, QString* error);

// Finishes every record left in the folder and removes the temporaries of writes that never reached theirs, but
// those of another copy of the program that is still running; the install lock must be held. Gives a line for
// the log for each record met.
QStringList FinishFolder(const QString& folder);

// Why a save may not replace the path ("is a symbolic link", "is a folder", "not a regular file", the system's
// reason it may not be written); nothing for a regular file that may be, or for a missing one.
std::optional<QString> ReplaceRefusal(const QString& path);
// The identity of the file itself, not of what a link points at; 0 when it is missing.
std::uint64_t FileId(const QString& path);
// Puts `from` in the place of `to` in one step of the file system; false, with the system's reason, when it cannot.
bool Rename(const QString& from, const QString& to, QString* error);
// Puts the folder's entries (new names, renames, removals) on the disk.
void SyncFolder(const QString& folder);

} // namespace Shell::SaveSet
