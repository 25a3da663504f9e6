#include "shell/SaveSet.h"

#include "shell/Json.h"
#include "shell/SaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <cerrno>
#include <cstring>
#include <limits>
#include <stdexcept>

#ifdef Q_OS_UNIX
#include <csignal>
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
// A record names a few files; anything larger is no record of ours.
constexpr qint64 MostRecordBytes = 64 * 1024;

std::mutex inFlightMutex;
QSet<QString> inFlight;

bool IsInFlight(const QString& stem)
{
    const std::lock_guard lock(inFlightMutex);
    return inFlight.contains(stem);
}

// A name of a write: its stem, the process that made it, and what follows the stem's dot ("set", a temporary's
// number, or that and the suffix QSaveFile gives its own temporary).
struct WriteName {
    QString Stem;
    qint64 Process = 0;
    QString Rest;
};

std::optional<WriteName> ParseWriteName(const QString& name)
{
    static const QRegularExpression form(QStringLiteral(R"(^(\.korvane-save-([0-9]{1,10})-[0-9a-f]{16})\.(.+)$)"));
    const QRegularExpressionMatch match = form.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    return WriteName{match.captured(1), match.captured(2).toLongLong(), match.captured(3)};
}

// Another copy of the program that is running may be writing its temporaries into the same folder.
bool IsAnotherRunningProcess(qint64 process)
{
    if (process == QCoreApplication::applicationPid())
        return false;
#ifdef Q_OS_UNIX
    return process > 0 && process <= std::numeric_limits<pid_t>::max() &&
           (::kill(pid_t(process), 0) == 0 || errno == EPERM);
#else
    return false;
#endif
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

// The bytes on the disk, not only handed to the system: the rename that follows must not put a file in place
// whose content a crash could still lose.
bool Synced(QSaveFile& file)
{
#ifdef Q_OS_UNIX
    return file.handle() >= 0 && ::fsync(file.handle()) == 0;
#else
    return true; // commit() syncs before it renames
#endif
}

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

// The record's entries; throws, with the reason, for anything that is not a record this program could write.
std::vector<Entry> ReadRecord(const QString& path, const QString& stem)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        Refuse(QStringLiteral("not a regular file"));
    if (info.size() > MostRecordBytes)
        Refuse(QStringLiteral("too large to be a record"));
    std::vector<Entry> entries;
    try {
        const Json::Document record = Json::Parse(ReadWholeFile(path));
        for (const Json::Node entry : Json::GetArray(record, "Files")) {
            if (entries.size() == MostFiles)
                Refuse(QStringLiteral("too many files"));
            entries.push_back({Json::GetString(entry, "Temporary"), Json::GetString(entry, "File"),
                               Json::ToUnsigned(Json::At(entry, "Id"))});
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

// Finishes one record; true when it stays (a rename failed), so its temporaries stay with it.
bool FinishRecord(const QDir& folder, const QString& stem, QStringList& lines)
{
    const QString recordPath = folder.filePath(RecordName(stem));
    std::vector<Entry> entries;
    try {
        entries = ReadRecord(recordPath, stem);
    } catch (const std::exception& problem) {
        QFile::remove(recordPath);
        lines << QStringLiteral("A save record in %1 was refused and removed: %2.")
                     .arg(folder.path(), QString::fromUtf8(problem.what()));
        return false;
    }
    // A temporary that is gone was renamed onto its file, which then has its identity; or it was lost.
    std::vector<bool> isWaiting;
    QStringList placed, old, lost; // old: not in place yet, its temporary waiting or lost
    for (const Entry& entry : entries) {
        const QFileInfo temporary(folder.filePath(entry.Temporary));
        const bool waiting = temporary.isFile() && !temporary.isSymLink();
        const bool isPlaced = !waiting && (entry.Id == 0 || FileId(folder.filePath(entry.Final)) == entry.Id);
        isWaiting.push_back(waiting);
        (isPlaced ? placed : old) << entry.Final;
        if (!waiting && !isPlaced)
            lost << entry.Final;
    }
    if (!lost.isEmpty()) {
        for (const Entry& entry : entries)
            QFile::remove(folder.filePath(entry.Temporary));
        QFile::remove(recordPath);
        QString line = QStringLiteral("A save to %1 that was cut short could not be finished, since the new %2 it had "
                                      "written %3 missing: %4 %5 the old save")
                           .arg(folder.path(), Listed(lost), Verb(lost, "is", "are"), Listed(old),
                                Verb(old, "keeps", "keep"));
        if (!placed.isEmpty())
            line += QStringLiteral(", while %1 %2 the new one").arg(Listed(placed), Verb(placed, "holds", "hold"));
        lines << line + u'.';
        return false;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QString problem;
        if (isWaiting[i] &&
            !Rename(folder.filePath(entries[i].Temporary), folder.filePath(entries[i].Final), &problem)) {
            lines << QStringLiteral("A save to %1 that was cut short could not be finished: %2. It is tried again "
                                    "the next time the folder is used.")
                         .arg(folder.path(), problem);
            return true;
        }
    }
    SyncFolder(folder.path());
    QFile::remove(recordPath);
    QStringList finals;
    for (const Entry& entry : entries)
        finals << entry.Final;
    lines << QStringLiteral("A save to %1 that was cut short has been finished: %2 %3 the new save.")
                 .arg(folder.path(), Listed(finals), Verb(finals, "holds", "hold"));
    return false;
}

} // namespace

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
    return name.startsWith(WritePrefix);
}

std::mutex& InstallLock()
{
    static std::mutex lock;
    return lock;
}

bool WriteNew(const QString& path, const QByteArray& bytes, QString* reason)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() &&
        file.flush() && file.error() == QFileDevice::NoError && Synced(file) && file.commit())
        return true;
    if (reason)
        *reason = file.errorString();
    file.cancelWriting();
    return false;
}

bool WriteRecord(const QString& folder, const QString& stem, const std::vector<Entry>& entries, QString* error)
{
    Json::Value files = Json::Value::array();
    for (const Entry& entry : entries) {
        Json::Value item = Json::Value::object();
        item["Temporary"] = Json::FromString(entry.Temporary);
        item["File"] = Json::FromString(entry.Final);
        item["Id"] = entry.Id;
        files.push_back(std::move(item));
    }
    Json::Value record = Json::Value::object();
    record["Files"] = std::move(files);
    const QString path = QDir(folder).filePath(RecordName(stem));
    if (!WriteNew(path, Json::Dump(record) + '\n', error))
        return false;
    SyncFolder(folder);
    return true;
}

QStringList FinishFolder(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList({WritePrefix + u'*'},
                                            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList lines;
    QSet<QString> kept;
    for (const QString& name : names) {
        const std::optional<WriteName> parsed = ParseWriteName(name);
        if (parsed && parsed->Rest == RecordSuffix && !IsInFlight(parsed->Stem) &&
            FinishRecord(dir, parsed->Stem, lines))
            kept.insert(parsed->Stem);
    }
    // What is left of a write that never reached its record: the old files are whole without it.
    for (const QString& name : names) {
        const std::optional<WriteName> parsed = ParseWriteName(name);
        if (parsed && parsed->Rest != RecordSuffix && !kept.contains(parsed->Stem) && !IsInFlight(parsed->Stem) &&
            !IsAnotherRunningProcess(parsed->Process))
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
    return std::nullopt;
}

std::uint64_t FileId(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? std::uint64_t(status.st_ino) : 0;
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

std::uint64_t FileId(const QString&)
{
    return 0;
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
