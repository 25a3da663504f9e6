#include "shell/SaveFile.h"

#include "shell/App.h"
#include "shell/FileLook.h"
#include "shell/FolderLock.h"
#include "shell/SaveSet.h"
#include "shell/SaveSetNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <stdexcept>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Shell {
namespace {
std::function<void()> stepHook;

void Step()
{
    if (stepHook)
        stepHook();
}

[[noreturn]] void CannotRead(const QString& path, const std::string& why)
{
    throw std::runtime_error(path.toStdString() + ": " + why);
}

// The error of a write: the path, ": " and why.
void Fail(QString* error, const QString& path, const QString& why)
{
    if (error)
        *error = path + QStringLiteral(": ") + why;
}

// One write of a set: its temporaries, each beside the file it replaces, are removed again unless they were put
// in place, or a rename failed after the first and the record stays to finish them.
class SetWrite {
public:
    SetWrite(QString folder, std::size_t files)
        : folder_(std::move(folder)), stem_(SaveSet::Begin()), recording_(files > 1)
    {
    }
    ~SetWrite()
    {
        if (!keep_) {
            for (const SaveSet::Entry& entry : entries_)
                QFile::remove(folder_.filePath(entry.Temporary));
            if (recorded_)
                QFile::remove(folder_.filePath(SaveSet::RecordName(stem_)));
        }
        SaveSet::Done(stem_);
    }
    SetWrite(const SetWrite&) = delete;
    SetWrite& operator=(const SetWrite&) = delete;

    bool Stage(const QString& path, const QByteArray& bytes, QString* error)
    {
        const QString name = SaveSet::TemporaryName(stem_, entries_.size());
        QString why;
        // The old file lends the new one its owner, group and mode, and is read for the record, which knows it by
        // its content.
        SaveSet::OldFile old;
        if (!SaveSet::ReadOld(path, old, &why, recording_) ||
            !SaveSet::WriteNew(folder_.filePath(name), bytes, &why, old.Owned)) {
            Fail(error, path, why);
            return false;
        }
        entries_.push_back({name, QFileInfo(path).fileName(), SaveSet::ContentOf(bytes), old.Held, std::nullopt});
        Step();
        return true;
    }

    bool Install(QString* error)
    {
        // One file needs no record: its rename is one step.
        if (recording_) {
            QString why;
            if (!SaveSet::WriteRecord(folder_.path(), stem_, entries_, &why)) {
                Fail(error, folder_.path(), why); // the record's own name would tell the user nothing
                return false;
            }
            recorded_ = true;
            Step();
        }
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (!SaveSet::Rename(folder_.filePath(entries_[i].Temporary), folder_.filePath(entries_[i].Final),
                                 error)) {
                keep_ = i > 0 && recorded_;
                return false;
            }
            Step();
        }
        SaveSet::SyncFolder(folder_.path());
        Step();
        if (recorded_) {
            QFile::remove(folder_.filePath(SaveSet::RecordName(stem_)));
            recorded_ = false;
            Step();
        }
        entries_.clear();
        return true;
    }

private:
    QDir folder_;
    QString stem_;
    std::vector<SaveSet::Entry> entries_;
    bool recording_;
    bool recorded_ = false;
    bool keep_ = false;
};

// The one folder all files of the set are in, or nothing with the error.
std::optional<QString> FolderOf(const FileSet& files, QString* error)
{
    const QString folder = QFileInfo(files.front().first).absolutePath();
    for (const auto& [path, bytes] : files) {
        QString why;
        if (QFileInfo(path).absolutePath() != folder)
            why = QStringLiteral("not in the folder of the other files of its save");
        else if (SaveSet::IsWriteName(QFileInfo(path).fileName()))
            why = QStringLiteral("a name the program keeps for its own temporary files");
        else if (const std::optional<QString> refusal = SaveSet::ReplaceRefusal(path))
            why = *refusal;
        if (!why.isEmpty()) {
            Fail(error, path, why);
            return std::nullopt;
        }
    }
    // A set the finishing of its folder could not put in place after a kill is never begun.
    QStringList names;
    for (const auto& [path, bytes] : files)
        names << QFileInfo(path).fileName();
    if (const auto fault = files.size() > 1 ? SaveSet::Detail::SetFaultOf(folder, names) : std::nullopt) {
        Fail(error, QDir(folder).filePath(fault->Name), QStringLiteral("the set names %1").arg(fault->What));
        return std::nullopt;
    }
    return folder;
}

// Under the folder's lock: the sets a kill left go in first, so that this one is not undone by them later and
// its record names the old files as they are; then this one is written and put in place. The log's own write
// takes the lock only where it is free at once, and goes on without.
bool WriteUnderLock(const QString& folder, const FileSet& files, QString* error, LeftSets left,
                    const LockWait& wait, JournalLines& lines)
{
    const SaveSet::FolderLock lock(folder, left == LeftSets::Leave ? LockWait{std::chrono::milliseconds(0), {}} : wait);
    if (left == LeftSets::Leave) // the log's own lines would come back to the log
        lines.clear();
    else
        lines = lock.Lines();
    if (!lock.Held() && left == LeftSets::Finish) {
        Fail(error, folder, lock.Refusal().isEmpty() ? SaveSet::BusyReason(lock.Holder()) : lock.Refusal());
        return false;
    }
    if (left == LeftSets::Finish) {
        const JournalLines finished = SaveSet::FinishFolder(folder);
        lines.insert(lines.end(), finished.begin(), finished.end());
    }
    SetWrite write(folder, files.size());
    for (const auto& [path, bytes] : files)
        if (!write.Stage(path, bytes, error))
            return false;
    if (!write.Install(error))
        return false;
    // The sets the finishing could not put in place are older than this one now.
    if (files.size() > 1 && std::any_of(lines.begin(), lines.end(), [](const JournalLine& line) {
            return line.ForTheUser && !line.FilesWhole;
        })) {
        QStringList written;
        for (const auto& [path, bytes] : files)
            written << QFileInfo(path).fileName();
        for (JournalLine& line : SaveSet::SetAsideOlderSets(folder, written))
            lines.push_back(std::move(line));
    }
    return true;
}
} // namespace

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error, LeftSets left)
{
    return WriteFileSet({{path, bytes}}, error, left);
}

bool WriteFileSet(const FileSet& files, QString* error, LeftSets left, const LockWait& wait)
{
    if (files.empty())
        return true;
    if (files.size() > SaveSet::MostFiles) {
        Fail(error, files.front().first, QStringLiteral("one of more files than a save writes at once"));
        return false;
    }
    const std::optional<QString> folder = FolderOf(files, error);
    if (!folder)
        return false;
    JournalLines lines;
    const bool written = WriteUnderLock(*folder, files, error, left, wait, lines);
    // Logged once the lock is let go, which a log's write in the same folder then finds free.
    LogJournal(lines);
    return written;
}

QStringList LogJournal(const JournalLines& lines)
{
    QStringList forTheUser;
    for (const JournalLine& line : lines) {
        App::SaveErrorLog(line.Text);
        if (line.ForTheUser)
            forTheUser << line.Text;
    }
    return forTheUser;
}

namespace {
// Whether the folder holds anything of a write to finish: a lock file alone is none.
bool HasWritesToFinish(const QString& folder)
{
    if (!SaveSet::HasLeftovers(folder))
        return false;
    QStringList names = QDir(folder).entryList({SaveSet::Detail::WritePrefix + u'*'},
                                               QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(SaveSet::Detail::LockName);
    return !names.isEmpty();
}
} // namespace

// A load takes the folder as other loads may share it, writing nothing; only sets cut short there make it take
// the folder as a save does, to finish them.
FolderHold::FolderHold(const QString& folder, const LockWait& wait)
    : lock_(std::make_unique<SaveSet::FolderLock>(folder, wait, SaveSet::LockUse::Read))
{
    if (lock_->Held() && HasWritesToFinish(folder)) {
        lock_.reset();
        lock_ = std::make_unique<SaveSet::FolderLock>(folder, wait);
        lines_ = lock_->Lines();
        if (lock_->Held()) {
            const JournalLines finished = SaveSet::FinishFolder(folder);
            lines_.insert(lines_.end(), finished.begin(), finished.end());
        }
    }
    if (lock_->Held())
        return;
    // Judged without the lock: the user learns what the files were a moment ago, and nothing is touched.
    const QString why = lock_->Refusal().isEmpty()
                            ? QStringLiteral("The folder %1 is busy: %2.").arg(folder, SaveSet::BusyReason(lock_->Holder()))
                            : QStringLiteral("The folder %1 cannot be locked: %2.").arg(folder, lock_->Refusal());
    lines_.push_back({QStringLiteral("%1 %2. Nothing in it was read or changed for now.")
                          .arg(why, SaveSet::Standings(folder).join(QStringLiteral("; "))),
                      true});
}

FolderHold::~FolderHold() = default;

bool FolderHold::Whole() const
{
    return std::none_of(lines_.begin(), lines_.end(),
                        [](const JournalLine& line) { return line.ForTheUser && !line.FilesWhole; });
}

JournalLines FinishInterruptedSaves(const QString& folder, const LockWait& wait)
{
    if (!SaveSet::HasLeftovers(folder))
        return {};
    // A lock file alone goes where no process holds it, as the lock of a save takes it over.
    if (!HasWritesToFinish(folder))
        return SaveSet::FolderLock(folder, {std::chrono::milliseconds(0), {}}).Lines();
    return FolderHold(folder, wait).Lines();
}

void SetWriteStepHook(std::function<void()> hook)
{
    stepHook = std::move(hook);
}

#ifdef Q_OS_UNIX
// The type is asked of the opened descriptor, not of the name, so nothing can swap the file in between; the
// non-blocking open keeps a pipe without a writer from holding it, and the reads after it block as a file's do.
void OpenRegularFile(QFile& file)
{
    const QString path = file.fileName();
    SaveSet::Detail::Found found;
    struct stat status {};
    const int fd = SaveSet::Detail::OpenRegular(path, true, found, status);
    if (fd < 0)
        CannotRead(path, found.Why.toStdString());
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        CannotRead(path, "not a regular file");
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        CannotRead(path, file.errorString().toStdString());
    }
}
#else
void OpenRegularFile(QFile& file)
{
    if (!QFileInfo(file.fileName()).isFile())
        CannotRead(file.fileName(), "not a regular file");
    if (!file.open(QIODevice::ReadOnly))
        CannotRead(file.fileName(), file.errorString().toStdString());
}
#endif

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    OpenRegularFile(file);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        CannotRead(path, file.errorString().toStdString());
    return bytes;
}

} // namespace Shell
