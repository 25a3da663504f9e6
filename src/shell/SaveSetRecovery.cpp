#include "shell/SaveSet.h"

#include "shell/FileLook.h"
#include "shell/SaveSetNames.h"
#include "shell/SaveSetRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

namespace Shell::SaveSet {
namespace {

using namespace Detail;

QString Listed(QStringList names)
{
    for (QString& name : names)
        name = Shown(name);
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
}

QString Verb(const QStringList& names, const char* one, const char* more)
{
    return QLatin1String(names.size() == 1 ? one : more);
}

std::mutex toldMutex;
QSet<QString> told;

// Whether a refused record that could not be removed (a folder named like one, which the journal leaves with what
// it holds) is met for the first time in this run: it is told once, not at every save into its folder.
bool FirstTelling(const QString& path)
{
    const std::lock_guard lock(toldMutex);
    if (told.contains(path))
        return false;
    told.insert(path);
    return true;
}

// What one file of a record has become since the kill.
struct Standing {
    bool Placed = false;  // the file holds the new save
    bool Waiting = false; // its temporary holds it, the file the old save: a rename puts it in place
    bool Old = false;     // the file holds the old save
    bool Missing = false; // there is no file of that name
    bool Unknown = false; // a record of the earlier form cannot tell which save it holds
    bool Changed = false; // nor what was put in its place after the record
    QString Problem;      // why the set cannot be finished for this file; empty when it can
};

// The earlier release renamed its files as soon as its record and its folder were on the disk: a renamed file
// changed later than this after the record was changed since.
constexpr std::int64_t RenamesFollowTheRecord = 3'000'000'000;

// Whether a file the earlier form renamed is as the rename left it. Its bytes were written, and the file made,
// before the record, and the rename, which changed it last, came right after the record. A copy restored in place
// since (cp, cp -a, touch -d to an older time) was changed later; one put there anew was made after the record,
// whatever inode number it got. A set whose renames the disk held up longer is left whole, and told.
bool AsRenamed(const Found& file, std::int64_t recorded)
{
    return file.Modified <= recorded && (file.Born == 0 || file.Born <= recorded) &&
           file.Changed <= recorded + RenamesFollowTheRecord;
}

// `recorded` is the record's change time: what the earlier form's files were when it was written.
Standing Judge(const QDir& folder, const Entry& entry, std::int64_t recorded)
{
    const Found file = Look(folder.filePath(entry.Final));
    const Found temporary = Look(folder.filePath(entry.Temporary));
    const QString name = Shown(entry.Final);
    Standing standing;
    standing.Missing = file.Is == Found::Missing;
    if (file.Is == Found::Unreadable || temporary.Is == Found::Unreadable) {
        standing.Problem = QStringLiteral("%1 could not be read: %2")
                               .arg(file.Is == Found::Unreadable ? name : Shown(entry.Temporary),
                                    file.Is == Found::Unreadable ? file.Why : temporary.Why);
        return standing;
    }
    // No save put a link, a folder or a pipe there, and none is renamed over one.
    if (file.Is == Found::NotAFile) {
        standing.Problem = QStringLiteral("%1 is not a regular file").arg(name);
        return standing;
    }
    if (entry.Id) {
        // The earlier form knows a renamed file only by its identity, and the old one not at all: only its times
        // tell that nothing was put in its place since. A file still to be replaced is as the record left it when
        // nothing of it changed after the record; a renamed one when it is as its rename left it.
        const bool renamed = temporary.Is == Found::Missing && file.Is == Found::File &&
                             (*entry.Id == 0 || file.Id == *entry.Id);
        standing.Changed = file.Is == Found::File && (temporary.Is == Found::File
                                                          ? file.Changed > recorded
                                                          : renamed && !AsRenamed(file, recorded));
        standing.Waiting = temporary.Is == Found::File && !standing.Changed;
        standing.Placed = renamed && !standing.Changed;
        standing.Old = standing.Waiting;
        standing.Unknown = !standing.Waiting && !standing.Placed && !standing.Changed;
        if (standing.Changed)
            standing.Problem = QStringLiteral("%1 was changed after the save was cut short").arg(name);
        else if (standing.Unknown)
            standing.Problem = QStringLiteral("the new %1 it had written is missing").arg(name);
        return standing;
    }
    const bool whole = temporary.Is == Found::File && temporary.Held == entry.New;
    standing.Placed = file.Is == Found::File && file.Held == entry.New;
    standing.Old = entry.Old ? file.Is == Found::File && file.Held == *entry.Old : standing.Missing;
    standing.Waiting = !standing.Placed && standing.Old && whole;
    if (temporary.Is == Found::Missing && !standing.Placed)
        standing.Problem = QStringLiteral("the new %1 it had written is missing").arg(name);
    else if (temporary.Is != Found::Missing && !whole)
        standing.Problem = QStringLiteral("the new %1 it had written is not what it wrote").arg(name);
    else if (!standing.Placed && !standing.Old && standing.Missing)
        standing.Problem = QStringLiteral("%1 is missing").arg(name);
    else if (!standing.Placed && !standing.Old)
        standing.Problem = QStringLiteral("%1 holds neither the old save nor the new one").arg(name);
    return standing;
}

// Which file of a set holds which save.
QString Holding(const std::vector<Entry>& entries, const std::vector<Standing>& standings)
{
    QStringList newer, older, missing, neither, unknown, changed;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Standing& standing = standings[i];
        (standing.Placed    ? newer
         : standing.Unknown ? unknown
         : standing.Changed ? changed
         : standing.Missing ? missing
         : standing.Old     ? older
                            : neither)
            << entries[i].Final;
    }
    QStringList holding;
    if (!newer.isEmpty())
        holding << QStringLiteral("%1 %2 the newer save").arg(Listed(newer), Verb(newer, "holds", "hold"));
    if (!older.isEmpty())
        holding << QStringLiteral("%1 %2 the older save").arg(Listed(older), Verb(older, "holds", "hold"));
    if (!neither.isEmpty())
        holding << QStringLiteral("%1 %2 neither").arg(Listed(neither), Verb(neither, "holds", "hold"));
    if (!unknown.isEmpty())
        holding << QStringLiteral("%1 %2 the newer or the older save")
                       .arg(Listed(unknown), Verb(unknown, "holds", "hold"));
    if (!changed.isEmpty())
        holding << QStringLiteral("%1 %2 what was put there since")
                       .arg(Listed(changed), Verb(changed, "holds", "hold"));
    if (!missing.isEmpty())
        holding << QStringLiteral("%1 %2 not there").arg(Listed(missing), Verb(missing, "is", "are"));
    return holding.join(QStringLiteral("; "));
}

// Every file of the record judged, before any is touched.
std::vector<Standing> JudgeAll(const QDir& folder, const std::vector<Entry>& entries, std::int64_t recorded)
{
    std::vector<Standing> standings;
    standings.reserve(entries.size());
    for (const Entry& entry : entries)
        standings.push_back(Judge(folder, entry, recorded));
    return standings;
}

// Whether the files of a set that cannot be finished all hold one of its saves: the folder is whole without it.
bool OneSave(const std::vector<Standing>& standings)
{
    return std::all_of(standings.begin(), standings.end(), [](const Standing& s) { return s.Old; }) ||
           std::all_of(standings.begin(), standings.end(), [](const Standing& s) { return s.Placed; });
}

// Sets the record aside, so that its set is never finished: it stays, and its temporaries with it.
bool SetAside(const QDir& folder, const QString& stem)
{
    return Rename(folder.filePath(RecordName(stem)), folder.filePath(stem + u'.' + KeptSuffix), nullptr);
}

QString SetAsideEnd()
{
    return QStringLiteral("Its record and the new files it had written stay in the folder, under names that begin "
                          "\"%1\", and are never put in place.")
        .arg(WritePrefix);
}

// Why a set cannot be finished.
QString Problems(const std::vector<Standing>& standings)
{
    QStringList problems;
    for (const Standing& standing : standings)
        if (!standing.Problem.isEmpty())
            problems << standing.Problem;
    return problems.join(QStringLiteral("; "));
}

// The line for a set that cannot be finished: why, which file holds which save, and that all of it stays.
QString StuckLine(const QString& folder, const std::vector<Entry>& entries, const std::vector<Standing>& standings)
{
    return QStringLiteral("A save to %1 that was cut short could not be finished: %2. %3. Nothing of it was renamed "
                          "or removed: its record and the new files it had written stay in the folder, under names "
                          "that begin \"%4\".")
        .arg(folder, Problems(standings), Holding(entries, standings), WritePrefix);
}

// Finishes one record; true when it stays, and its temporaries with it.
bool FinishRecord(const QDir& folder, const QString& stem, JournalLines& lines)
{
    const QString recordPath = folder.filePath(RecordName(stem));
    Found opened;
    const std::optional<QByteArray> text = RecordBytes(recordPath, opened);
    if (!text && opened.Is == Found::Missing)
        return false;
    if (!text && opened.Is == Found::Unreadable) {
        // Not hostile: a record the system would not hand over now may be read another time.
        lines.push_back({QStringLiteral("A save record in %1 could not be read: %2. It and the new files it names "
                                        "stay as they are, and are finished once it can be read.")
                             .arg(folder.path(), opened.Why),
                         true});
        return true;
    }
    std::vector<Entry> entries;
    try {
        if (!text)
            Refuse(opened.Why);
        entries = ParseRecord(*text, stem, folder.path());
    } catch (const std::exception& problem) {
        const QString why = QString::fromUtf8(problem.what());
        QFile record(recordPath);
        if (record.remove())
            lines.push_back({QStringLiteral("A save record in %1 was refused and removed: %2.").arg(folder.path(), why),
                             false});
        else if (FirstTelling(recordPath))
            lines.push_back({QStringLiteral("A save record in %1 was refused: %2. It could not be removed (%3) and "
                                            "stays as it is.")
                                 .arg(folder.path(), why, record.errorString()),
                             false});
        return false;
    }
    // A set is finished whole or not at all.
    const std::vector<Standing> standings = JudgeAll(folder, entries, opened.Changed);
    if (std::any_of(standings.begin(), standings.end(),
                    [](const Standing& standing) { return !standing.Problem.isEmpty(); })) {
        if (!OneSave(standings)) {
            lines.push_back({StuckLine(folder.path(), entries, standings), true});
            return true;
        }
        // The files are one save all the same (a backup of the old ones restored): they are read, and the set is
        // never finished over them.
        if (SetAside(folder, stem) || FirstTelling(recordPath))
            lines.push_back({QStringLiteral("A save to %1 that was cut short could not be finished: %2. %3, which "
                                            "the folder holds whole and is read. %4")
                                 .arg(folder.path(), Problems(standings), Holding(entries, standings), SetAsideEnd()),
                             true, true});
        return true;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QString problem;
        if (standings[i].Waiting &&
            !Rename(folder.filePath(entries[i].Temporary), folder.filePath(entries[i].Final), &problem)) {
            lines.push_back({QStringLiteral("A save to %1 that was cut short could not be finished: %2. It is tried "
                                            "again the next time the folder is used.")
                                 .arg(folder.path(), problem),
                             true});
            return true;
        }
    }
    SyncFolder(folder.path());
    // A temporary whose file already held the new save is a copy of it (a folder copied after the kill).
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (standings[i].Placed)
            QFile::remove(folder.filePath(entries[i].Temporary));
    QFile::remove(recordPath);
    QStringList finals;
    for (const Entry& entry : entries)
        finals << entry.Final;
    lines.push_back({QStringLiteral("A save to %1 that was cut short has been finished: %2 %3 the new save.")
                         .arg(folder.path(), Listed(finals), Verb(finals, "holds", "hold")),
                     false});
    return false;
}

// The names of writes in the folder, sorted, folders among them only where `folders` asks (a write makes none).
// Read straight from the folder where the system lets it: a folder of a thousand games is passed over without a
// look at any of them, which the start pays for "Scenarios".
QStringList WriteNames(const QDir& dir, bool folders)
{
#ifdef Q_OS_UNIX
    QStringList names;
    if (DIR* listing = ::opendir(QFile::encodeName(dir.path()).constData())) {
        const QByteArray prefix = QFile::encodeName(WritePrefix);
        while (const dirent* entry = ::readdir(listing)) {
            if (std::strncmp(entry->d_name, prefix.constData(), std::size_t(prefix.size())) != 0)
                continue;
            const QString name = QFile::decodeName(entry->d_name);
            const bool folder =
                entry->d_type == DT_DIR || (entry->d_type == DT_UNKNOWN && QFileInfo(dir.filePath(name)).isDir());
            if (folders || !folder)
                names << name;
        }
        ::closedir(listing);
    }
    names.sort();
    return names;
#else
    return dir.entryList({WritePrefix + u'*'}, (folders ? QDir::AllEntries : QDir::Files) | QDir::Hidden |
                                                   QDir::System | QDir::NoDotAndDotDot);
#endif
}

} // namespace

bool HasLeftovers(const QString& folder)
{
    // The lock counts: one a killed write left goes when the finishing takes it over. A folder named like a record
    // stays whatever the finishing does, and is told by a save into its folder.
    return !WriteNames(QDir(folder), false).isEmpty();
}

QStringList Standings(const QString& folder)
{
    const QDir dir(folder);
    QStringList standings;
    QSet<QString> setAside;
    bool staged = false;
    const QStringList names = WriteNames(dir, false);
    for (const QString& name : names) {
        const std::optional<WriteName> parsed = ParseWriteName(name);
        if (parsed && parsed->Rest == KeptSuffix)
            setAside.insert(parsed->Stem);
    }
    for (const QString& name : names) {
        const std::optional<WriteName> parsed = ParseWriteName(name);
        if (!parsed || IsInFlight(parsed->Stem) || setAside.contains(parsed->Stem))
            continue;
        if (parsed->Rest != RecordSuffix) {
            staged = staged || IsTemporaryOf(name, parsed->Stem);
            continue;
        }
        Found opened;
        const std::optional<QByteArray> text = RecordBytes(dir.filePath(name), opened);
        try {
            if (text) {
                const std::vector<Entry> entries = ParseRecord(*text, parsed->Stem, folder);
                standings << Holding(entries, JudgeAll(dir, entries, opened.Changed));
            }
        } catch (const std::exception&) {
            // A record of no save of ours says nothing of the files.
        }
    }
    // Without a record the files are each whole: a save's new files wait beside them, or none is under way (a
    // save past its last rename, a write of one file, a load).
    if (standings.isEmpty())
        standings << (staged ? QStringLiteral("None of the files of its save is in place yet")
                             : QStringLiteral("No save is part-way in place in it"));
    return standings;
}

JournalLines FinishFolder(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names = WriteNames(dir, true);
    JournalLines lines;
    QSet<QString> kept;
    for (const QString& name : names) {
        const std::optional<WriteName> parsed = ParseWriteName(name);
        if (parsed && parsed->Rest == KeptSuffix)
            kept.insert(parsed->Stem);
    }
    for (const QString& name : names) {
        const std::optional<WriteName> parsed = ParseWriteName(name);
        if (parsed && parsed->Rest == RecordSuffix && !IsInFlight(parsed->Stem) && !kept.contains(parsed->Stem) &&
            FinishRecord(dir, parsed->Stem, lines))
            kept.insert(parsed->Stem);
    }
    // What is left of a write that never reached its record: the old files are whole without it. The folder's
    // lock is held, so no other copy of the program is writing here, whatever became of the process ids. Only the
    // names a write makes go, and each write's are logged.
    QMap<QString, QStringList> removed;
    for (const QString& name : names) {
        const std::optional<WriteName> parsed = ParseWriteName(name);
        if (parsed && parsed->Rest != RecordSuffix && IsMadeByAWrite(parsed->Rest) && !kept.contains(parsed->Stem) &&
            !IsInFlight(parsed->Stem) && QFile::remove(dir.filePath(name)))
            removed[parsed->Stem] << name;
    }
    for (const QStringList& gone : std::as_const(removed))
        lines.push_back({QStringLiteral("Removed from %1, left by a save that was cut short and that no record puts "
                                        "in place: %2.")
                             .arg(folder, Listed(gone)),
                         false});
    return lines;
}

JournalLines SetAsideOlderSets(const QString& folder, const QStringList& written)
{
    const QStringList& fixed = SideAndSettingsFiles();
    const bool scenario =
        std::any_of(written.begin(), written.end(), [&](const QString& name) { return !fixed.contains(name); });
    if (!scenario)
        return {};
    const QDir dir(folder);
    JournalLines lines;
    for (const QString& name : WriteNames(dir, false)) {
        const std::optional<WriteName> parsed = ParseWriteName(name);
        if (!parsed || parsed->Rest != RecordSuffix || IsInFlight(parsed->Stem))
            continue;
        // The files the set names: every one a save writes where the record cannot be read (another user's).
        Found opened;
        const std::optional<QByteArray> text = RecordBytes(dir.filePath(name), opened);
        QStringList named;
        if (text) {
            try {
                for (const Entry& entry : ParseRecord(*text, parsed->Stem, folder))
                    named << entry.Final;
            } catch (const std::exception&) {
                continue;
            }
        } else if (opened.Is == Found::Unreadable) {
            named = fixed;
        } else {
            continue;
        }
        // Its scenario file, if not the one just written, is a game of its own beside the newer one.
        const bool older = std::all_of(named.begin(), named.end(), [&](const QString& final) {
            return written.contains(final) || !fixed.contains(final);
        });
        if (older && SetAside(dir, parsed->Stem))
            lines.push_back({QStringLiteral("A save to %1 that was cut short is older than the save now in place "
                                            "there. %2")
                                 .arg(folder, SetAsideEnd()),
                             false});
    }
    return lines;
}

} // namespace Shell::SaveSet
