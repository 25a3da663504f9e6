#include "shell/SaveSet.h"

#include "shell/Json.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#define XXH_INLINE_ALL
#include <xxhash.h>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <filesystem>
#endif

namespace Shell::SaveSet {
namespace {

const QString WritePrefix = QStringLiteral(".korvane-save-");
const QString RecordSuffix = QStringLiteral("set");
const QString LockName = QStringLiteral(".korvane-save-lock");
// A record names a few files; anything larger is no record of ours.
constexpr qint64 MostRecordBytes = 64 * 1024;
// A save digests its old and its new files: XXH3's 128 bits tell two versions of a file apart as surely as a
// cryptographic digest would, at the speed of memory rather than a fraction of the disk's.
constexpr std::string_view DigestName = "XXH3-128";
// A save holds the lock for as long as it writes its files: a few seconds at most.
constexpr int LockWaitMs = 10000;
constexpr int StaleLockMs = 60000;

std::mutex inFlightMutex;
QSet<QString> inFlight;

bool IsInFlight(const QString& stem)
{
    const std::lock_guard lock(inFlightMutex);
    return inFlight.contains(stem);
}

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

// A name of a write: its stem and what follows the stem's dot ("set", a temporary's number, or that and the
// suffix QSaveFile gives its own temporary).
struct WriteName {
    QString Stem;
    QString Rest;
};

std::optional<WriteName> ParseWriteName(const QString& name)
{
    static const QRegularExpression form(QStringLiteral(R"(^(\.korvane-save-[0-9]{1,10}-[0-9a-f]{16})\.(.+)$)"));
    const QRegularExpressionMatch match = form.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    return WriteName{match.captured(1), match.captured(2)};
}

// A name in the record's folder: no way out of it, and none of the names the writes use for themselves.
bool IsNameInFolder(const QString& name)
{
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') || name.contains(QChar(0)))
        return false;
#ifndef Q_OS_UNIX
    if (name.contains(u'\\') || name.contains(u':'))
        return false;
#endif
    return !IsWriteName(name);
}

bool IsTemporaryOf(const QString& name, const QString& stem)
{
    static const QRegularExpression number(QStringLiteral(R"(^[0-9]{1,4}$)"));
    const std::optional<WriteName> parsed = ParseWriteName(name);
    return parsed && parsed->Stem == stem && number.match(parsed->Rest).hasMatch();
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The digest of bytes handed over in pieces.
class Digester {
public:
    Digester()
    {
        XXH3_INITSTATE(&state_);
        XXH3_128bits_reset(&state_);
    }
    void Add(QByteArrayView bytes)
    {
        XXH3_128bits_update(&state_, bytes.data(), std::size_t(bytes.size()));
        size_ += bytes.size();
    }
    Content Result() const
    {
        XXH128_canonical_t canonical;
        XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(&state_));
        return {size_, QByteArray(reinterpret_cast<const char*>(canonical.digest), sizeof canonical.digest).toHex()};
    }

private:
    XXH3_state_t state_;
    qint64 size_ = 0;
};

// What is at a path, looked at without following a link: its content and ownership when it is a regular file.
struct Found {
    enum Kind { Missing, File, NotAFile, Unreadable } Is = Missing;
    Content Held;
    Ownership Owned;
    QString Why; // for NotAFile and Unreadable
    std::uint64_t Id = 0;
};

#ifdef Q_OS_UNIX
// Opens a regular file itself, never what a link points at; the non-blocking open keeps a pipe without a writer
// from holding it. -1 with `found` telling what is there instead.
int OpenFile(const QString& path, Found& found, struct stat& status)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        found.Is = errno == ENOENT ? Found::Missing : errno == ELOOP ? Found::NotAFile : Found::Unreadable;
        found.Why = errno == ELOOP ? QStringLiteral("not a regular file") : SystemReason(errno);
        return -1;
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        found.Is = Found::NotAFile;
        found.Why = QStringLiteral("not a regular file");
        return -1;
    }
    return fd;
}

// Reads up to `most` bytes (all when negative) from the descriptor, each handed to `take`; false with the
// reason in `found` when a read fails.
template <class Take> bool ReadAll(int fd, qint64 most, Found& found, Take&& take)
{
    static constexpr qint64 Chunk = 1 << 20;
    QByteArray buffer(Chunk, Qt::Uninitialized);
    for (qint64 total = 0; most < 0 || total < most;) {
        const qint64 want = most < 0 ? Chunk : std::min(Chunk, most - total);
        const ssize_t got = ::read(fd, buffer.data(), std::size_t(want));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            found.Is = Found::Unreadable;
            found.Why = SystemReason(errno);
            return false;
        }
        if (got == 0)
            break;
        take(QByteArrayView(buffer.constData(), got));
        total += got;
    }
    return true;
}

// What is at the path; its content only where `digest` asks for it.
Found Look(const QString& path, bool digest = true)
{
    Found found;
    struct stat status {};
    const int fd = OpenFile(path, found, status);
    if (fd < 0)
        return found;
    Digester digester;
    const bool read = !digest || ReadAll(fd, -1, found, [&](QByteArrayView bytes) { digester.Add(bytes); });
    ::close(fd);
    if (!read)
        return found;
    found.Is = Found::File;
    found.Held = digester.Result();
    found.Owned = {unsigned(status.st_uid), unsigned(status.st_gid), unsigned(status.st_mode & 07777)};
    found.Id = std::uint64_t(status.st_ino);
    return found;
}

// The record's bytes, read from the one descriptor it was opened by: at most one byte past its limit.
std::optional<QByteArray> RecordBytes(const QString& path, Found& found)
{
    struct stat status {};
    const int fd = OpenFile(path, found, status);
    if (fd < 0)
        return std::nullopt;
    QByteArray bytes;
    const bool read = status.st_size <= MostRecordBytes &&
                      ReadAll(fd, MostRecordBytes + 1, found, [&](QByteArrayView chunk) { bytes += chunk; });
    ::close(fd);
    if (status.st_size > MostRecordBytes || bytes.size() > MostRecordBytes) {
        found.Is = Found::NotAFile;
        found.Why = QStringLiteral("too large to be a record");
        return std::nullopt;
    }
    if (!read)
        return std::nullopt;
    return bytes;
}
#else
Found Look(const QString& path, bool = true)
{
    Found found;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return found;
    if (info.isSymLink() || !info.isFile()) {
        found.Is = Found::NotAFile;
        found.Why = QStringLiteral("not a regular file");
        return found;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        found.Is = Found::Unreadable;
        found.Why = file.errorString();
        return found;
    }
    Digester digester;
    digester.Add(file.readAll());
    found.Is = Found::File;
    found.Held = digester.Result();
    found.Owned = {0, 0, unsigned(file.permissions())};
    return found;
}

std::optional<QByteArray> RecordBytes(const QString& path, Found& found)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile() || info.size() > MostRecordBytes) {
        found.Is = Found::NotAFile;
        found.Why = info.size() > MostRecordBytes ? QStringLiteral("too large to be a record")
                                                  : QStringLiteral("not a regular file");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        found.Is = Found::Unreadable;
        found.Why = file.errorString();
        return std::nullopt;
    }
    return file.read(MostRecordBytes);
}
#endif

[[noreturn]] void Refuse(const QString& why)
{
    throw std::runtime_error(why.toStdString());
}

// A name read from a record as the log shows it: a control character as "?", so that it cannot forge lines.
QString Shown(QString name)
{
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control)
            c = u'?';
    return name;
}

QString Quoted(const QString& name)
{
    return u'"' + Shown(name) + u'"';
}

Content ContentAt(Json::Node node)
{
    const std::string_view digest = Json::ToUtf8(Json::At(node, "Digest"));
    return {Json::GetInt(node, "Size"), QByteArray(digest.data(), qsizetype(digest.size()))};
}

// The record's entries out of its text; throws, with the reason, for anything that is not a record this program
// could write. A record of the earlier form names the identity of each temporary instead of the content.
std::vector<Entry> ParseRecord(const QByteArray& text, const QString& stem)
{
    std::vector<Entry> entries;
    try {
        const Json::Document record = Json::Parse(text);
        const std::optional<Json::Node> digest = Json::Find(record, "Digest");
        if (digest && Json::ToUtf8(*digest) != DigestName)
            Refuse(QStringLiteral("a digest this program does not know"));
        for (const Json::Node node : Json::GetArray(record, "Files")) {
            if (entries.size() == MostFiles)
                Refuse(QStringLiteral("too many files"));
            Entry entry{Json::GetString(node, "Temporary"), Json::GetString(node, "File"), {}, {}, {}};
            if (digest) {
                entry.New = ContentAt(node);
                if (const Json::Node old = Json::At(node, "Old"); !old.IsNull())
                    entry.Old = ContentAt(old);
            } else {
                entry.Id = Json::ToUnsigned(Json::At(node, "Id"));
            }
            entries.push_back(std::move(entry));
        }
    } catch (const Json::Error& problem) {
        Refuse(QStringLiteral("not a record: %1").arg(QString::fromUtf8(problem.what())));
    }
    if (entries.empty())
        Refuse(QStringLiteral("it names no file"));
    QSet<QString> temporaries;
    for (const Entry& entry : entries) {
        if (!IsTemporaryOf(entry.Temporary, stem))
            Refuse(QStringLiteral("it names a temporary that is not its own: %1").arg(Quoted(entry.Temporary)));
        if (temporaries.contains(entry.Temporary))
            Refuse(QStringLiteral("it names a temporary twice: %1").arg(Quoted(entry.Temporary)));
        if (!IsNameInFolder(entry.Final))
            Refuse(QStringLiteral("it names a file outside its folder: %1").arg(Quoted(entry.Final)));
        temporaries.insert(entry.Temporary);
    }
    return entries;
}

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

// What one file of a record has become since the kill.
struct Standing {
    bool Placed = false;  // the file holds the new save
    bool Waiting = false; // its temporary holds it, the file the old save: a rename puts it in place
    bool Old = false;     // the file holds the old save
    bool Missing = false; // there is no file of that name
    bool Unknown = false; // a record of the earlier form cannot tell which save it holds
    QString Problem;      // why the set cannot be finished for this file; empty when it can
};

Standing Judge(const QDir& folder, const Entry& entry)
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
    if (entry.Id) {
        // The earlier form knows a renamed file only by its identity, and the old one not at all.
        standing.Waiting = temporary.Is == Found::File;
        standing.Placed = temporary.Is == Found::Missing && (*entry.Id == 0 || file.Id == *entry.Id);
        standing.Old = standing.Waiting;
        standing.Unknown = !standing.Waiting && !standing.Placed;
        if (standing.Unknown)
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

// The line for a set that cannot be finished: why, which file holds which save, and that all of it stays.
QString StuckLine(const QString& folder, const std::vector<Entry>& entries, const std::vector<Standing>& standings)
{
    QStringList problems, newer, older, missing, neither, unknown;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Standing& standing = standings[i];
        if (!standing.Problem.isEmpty())
            problems << standing.Problem;
        (standing.Placed    ? newer
         : standing.Unknown ? unknown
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
    if (!missing.isEmpty())
        holding << QStringLiteral("%1 %2 not there").arg(Listed(missing), Verb(missing, "is", "are"));
    return QStringLiteral("A save to %1 that was cut short could not be finished: %2. %3. Nothing of it was renamed "
                          "or removed: its record and the new files it had written stay in the folder, under names "
                          "that begin \"%4\".")
        .arg(folder, problems.join(QStringLiteral("; ")), holding.join(QStringLiteral("; ")), WritePrefix);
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
        entries = ParseRecord(*text, stem);
    } catch (const std::exception& problem) {
        QFile::remove(recordPath);
        lines.push_back({QStringLiteral("A save record in %1 was refused and removed: %2.")
                             .arg(folder.path(), QString::fromUtf8(problem.what())),
                         false});
        return false;
    }
    // Every file is judged before any is touched: a set is finished whole or not at all.
    std::vector<Standing> standings;
    bool finishable = true;
    for (const Entry& entry : entries) {
        standings.push_back(Judge(folder, entry));
        finishable = finishable && standings.back().Problem.isEmpty();
    }
    if (!finishable) {
        lines.push_back({StuckLine(folder.path(), entries, standings), true});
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

#ifdef Q_OS_UNIX
// The old file's owner where the process may give it (as root), else its group where the process is one of it;
// then its mode, which a change of owner may have narrowed.
void TakeOwnership(int fd, const Ownership& like)
{
    if (::fchown(fd, uid_t(like.Owner), gid_t(like.Group)) != 0)
        (void)::fchown(fd, uid_t(-1), gid_t(like.Group));
    (void)::fchmod(fd, mode_t(like.Mode));
}

// Every byte to the descriptor, with the system's reason when one cannot be written (a full disk part-way).
bool WriteAll(int fd, const QByteArray& bytes, QString* reason)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            if (reason)
                *reason = SystemReason(wrote < 0 ? errno : ENOSPC);
            return false;
        }
        done += wrote;
    }
    if (::fdatasync(fd) != 0) {
        if (reason)
            *reason = SystemReason(errno);
        return false;
    }
    return true;
}
#endif

} // namespace

Content ContentOf(const QByteArray& bytes)
{
    Digester digester;
    digester.Add(bytes);
    return digester.Result();
}

QString Begin()
{
    const std::lock_guard lock(inFlightMutex);
    QString stem;
    do
        stem = WritePrefix + QStringLiteral("%1-%2")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(QRandomGenerator::system()->generate64(), 16, 16, QChar(u'0'));
    while (inFlight.contains(stem));
    inFlight.insert(stem);
    return stem;
}

void Done(const QString& stem)
{
    const std::lock_guard lock(inFlightMutex);
    inFlight.remove(stem);
}

QString TemporaryName(const QString& stem, std::size_t index)
{
    return stem + u'.' + QString::number(index);
}

QString RecordName(const QString& stem)
{
    return stem + u'.' + RecordSuffix;
}

bool IsWriteName(const QString& name)
{
    return name.startsWith(WritePrefix); // the lock's name among them
}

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
    file_ = std::make_unique<QLockFile>(QDir(folder_).filePath(LockName));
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

bool ReadOld(const QString& path, OldFile& old, QString* reason, bool digest)
{
    const Found found = Look(path, digest);
    if (found.Is == Found::File) {
        old = {digest ? std::optional<Content>(found.Held) : std::nullopt, found.Owned};
    } else if (found.Is != Found::Missing) {
        if (reason)
            *reason = found.Why;
        return false;
    }
    return true;
}

#ifdef Q_OS_UNIX
bool WriteNew(const QString& path, const QByteArray& bytes, QString* reason, const std::optional<Ownership>& like)
{
    const QByteArray name = QFile::encodeName(path);
    // Where the file system can, the file is made without a name and linked to it once whole, with its owner,
    // group and mode; elsewhere it is made under the name, which no other write uses (its record, written once
    // every temporary is, knows a part of the bytes by its digest).
    for (const bool unnamed : {true, false}) {
#ifdef O_TMPFILE
        const int fd = unnamed ? ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                                        O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600)
                               : ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
#else
        if (unnamed)
            continue;
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
#endif
        if (fd < 0) {
            if (unnamed)
                continue; // a file system without unnamed files
            if (reason)
                *reason = SystemReason(errno);
            return false;
        }
        if (like)
            TakeOwnership(fd, *like);
        const bool written = WriteAll(fd, bytes, reason);
        if (written && unnamed) {
            const QByteArray opened = "/proc/self/fd/" + QByteArray::number(fd);
            if (::linkat(AT_FDCWD, opened.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) != 0) {
                const int error = errno;
                ::close(fd);
                if (error == ENOENT)
                    continue; // no /proc: the named way
                if (reason)
                    *reason = SystemReason(error);
                return false;
            }
        }
        ::close(fd);
        if (!written && !unnamed)
            ::unlink(name.constData());
        return written;
    }
    return false;
}
#else
bool WriteNew(const QString& path, const QByteArray& bytes, QString* reason, const std::optional<Ownership>& like)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() &&
        file.error() == QFileDevice::NoError && file.commit()) {
        if (like)
            QFile::setPermissions(path, QFileDevice::Permissions(like->Mode));
        return true;
    }
    if (reason)
        *reason = file.errorString();
    file.cancelWriting();
    return false;
}
#endif

bool WriteRecord(const QString& folder, const QString& stem, const std::vector<Entry>& entries, QString* error)
{
    const auto content = [](const Content& held) {
        Json::Value item = Json::Value::object();
        item["Size"] = held.Size;
        item["Digest"] = held.Digest.toStdString();
        return item;
    };
    Json::Value files = Json::Value::array();
    for (const Entry& entry : entries) {
        Json::Value item = content(entry.New);
        item["Temporary"] = Json::FromString(entry.Temporary);
        item["File"] = Json::FromString(entry.Final);
        item["Old"] = entry.Old ? content(*entry.Old) : Json::Value(nullptr);
        files.push_back(std::move(item));
    }
    Json::Value record = Json::Value::object();
    record["Digest"] = DigestName;
    record["Files"] = std::move(files);
    const QString path = QDir(folder).filePath(RecordName(stem));
    if (!WriteNew(path, Json::Dump(record) + '\n', error))
        return false;
    SyncFolder(folder);
    return true;
}

namespace {
// The names of writes in the folder, sorted. Read straight from the folder where the system lets it: a folder
// of a thousand games is passed over without a look at any of them, which the start pays for "Scenarios".
QStringList WriteNames(const QDir& dir)
{
#ifdef Q_OS_UNIX
    QStringList names;
    if (DIR* listing = ::opendir(QFile::encodeName(dir.path()).constData())) {
        const QByteArray prefix = QFile::encodeName(WritePrefix);
        while (const dirent* entry = ::readdir(listing))
            if (std::strncmp(entry->d_name, prefix.constData(), std::size_t(prefix.size())) == 0)
                names << QFile::decodeName(entry->d_name);
        ::closedir(listing);
    }
    names.sort();
    return names;
#else
    return dir.entryList({WritePrefix + u'*'}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
#endif
}
} // namespace

bool HasLeftovers(const QString& folder)
{
    // The lock counts: one a killed write left goes when the finishing takes it over.
    return !WriteNames(QDir(folder)).isEmpty();
}

JournalLines FinishFolder(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names = WriteNames(dir);
    JournalLines lines;
    QSet<QString> kept;
    for (const QString& name : names) {
        const std::optional<WriteName> parsed = ParseWriteName(name);
        if (parsed && parsed->Rest == RecordSuffix && !IsInFlight(parsed->Stem) &&
            FinishRecord(dir, parsed->Stem, lines))
            kept.insert(parsed->Stem);
    }
    // What is left of a write that never reached its record: the old files are whole without it. The folder's
    // lock is held, so no other copy of the program is writing here, whatever became of the process ids.
    for (const QString& name : names) {
        const std::optional<WriteName> parsed = ParseWriteName(name);
        if (parsed && parsed->Rest != RecordSuffix && !kept.contains(parsed->Stem) && !IsInFlight(parsed->Stem))
            QFile::remove(dir.filePath(name));
    }
    return lines;
}

#ifdef Q_OS_UNIX

std::optional<QString> ReplaceRefusal(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0)
        return errno == ENOENT ? std::nullopt : std::optional<QString>(QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("is a symbolic link");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("is a folder");
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("not a regular file");
    // As QSaveFile has it: a file its owner made read-only is not replaced behind the owner's back.
    if (::access(name.constData(), W_OK) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    // Nor one that no one may write: the administrator's process may, but the owner meant it to stay.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return QString::fromLocal8Bit(std::strerror(EACCES));
    return std::nullopt;
}

bool Rename(const QString& from, const QString& to, QString* error)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (error)
        *error = to + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

void SyncFolder(const QString& folder)
{
    // Some file systems cannot sync a folder; their renames are then as safe as they make them.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

#else

std::optional<QString> ReplaceRefusal(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QStringLiteral("is a symbolic link");
    if (!info.exists())
        return std::nullopt;
    if (info.isDir())
        return QStringLiteral("is a folder");
    if (!info.isFile())
        return QStringLiteral("not a regular file");
    if (!info.isWritable())
        return QStringLiteral("Permission denied");
    return std::nullopt;
}

bool Rename(const QString& from, const QString& to, QString* error)
{
    std::error_code failure;
    std::filesystem::rename(from.toStdU16String(), to.toStdU16String(), failure);
    if (failure && error)
        *error = to + QStringLiteral(": ") + QString::fromStdString(failure.message());
    return !failure;
}

void SyncFolder(const QString&) {}

#endif

} // namespace Shell::SaveSet
