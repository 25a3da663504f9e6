#include "shell/FolderLock.h"

#include "shell/SaveSet.h"
#include "shell/SaveSetNames.h"
#include "shell/ShownText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include "shell/Json.h"

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QLockFile>
#endif

namespace Shell::SaveSet {
namespace {

using Clock = std::chrono::steady_clock;

// The wait is told once it has lasted this long: a save holds the lock for a few seconds at most.
constexpr auto Moment = std::chrono::seconds(1);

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

// The holder named after "another copy of the program", where it is known.
QString AfterTheCopy(const QString& holder)
{
    return holder.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(holder);
}

QString WaitingText(const QString& folder, const QString& holder)
{
    return QStringLiteral("Waiting for another copy of the program%1 to end its save into %2.")
        .arg(AfterTheCopy(holder), folder);
}

// Tells the waiting once, when it has lasted a moment.
class WaitTeller {
public:
    WaitTeller(const QString& folder, const LockWait& wait)
        : folder_(folder), wait_(wait), start_(Clock::now()), end_(start_ + wait.Longest)
    {
    }
    bool Over() const { return Clock::now() >= end_; }
    template <class Holder> void Tell(Holder&& holder)
    {
        if (told_ || !wait_.Waiting || Clock::now() < start_ + Moment)
            return;
        told_ = true;
        wait_.Waiting(WaitingText(folder_, holder()));
    }
    // The point to wake at: the moment, until it has been told.
    Clock::time_point NextWake() const
    {
        return told_ || !wait_.Waiting ? end_ : std::min(end_, start_ + Moment);
    }

private:
    const QString& folder_;
    const LockWait& wait_;
    const Clock::time_point start_;
    const Clock::time_point end_;
    bool told_ = false;
};

#ifdef Q_OS_UNIX

constexpr auto Poll = std::chrono::milliseconds(20);
constexpr int MostAtOnce = 16;

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Everyone who may write into the folder may lock its file, which a network share grants only to a descriptor
// open for writing: the file is readable and writable by each class of users the folder is writable by, and in
// the folder's group. What it holds is who holds it, no secret.
void OpenToTheFolder(int fd, const QByteArray& folder)
{
    struct stat file {}, dir {};
    if (::fstat(fd, &file) != 0 || ::stat(folder.constData(), &dir) != 0)
        return;
    mode_t mode = file.st_mode & 0777;
    if (dir.st_mode & S_IWGRP) {
        mode |= S_IRGRP | S_IWGRP;
        if (file.st_gid != dir.st_gid)
            (void)::fchown(fd, uid_t(-1), dir.st_gid);
    }
    if (dir.st_mode & S_IWOTH)
        mode |= S_IROTH | S_IWOTH;
    (void)::fchmod(fd, mode);
}

// Puts a new lock file in place, made under a name of its own and linked to the lock's name once its mode lets
// every user of the folder lock it: no one meets it with the narrower mode its maker's umask gives. Where the
// file system has no links, it is made under the lock's name. False when no file can be made in the folder.
bool MakeLockFile(const QByteArray& path, const QByteArray& folder)
{
    const QString stem = Begin();
    const QByteArray made = QFile::encodeName(QDir(QFile::decodeName(folder)).filePath(TemporaryName(stem, 0)));
    const int fd = ::open(made.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    bool placed = false;
    if (fd >= 0) {
        OpenToTheFolder(fd, folder);
        placed = ::link(made.constData(), path.constData()) == 0 || errno == EEXIST;
        ::unlink(made.constData());
        ::close(fd);
    }
    if (fd >= 0 && !placed) {
        const int named = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        placed = named >= 0 || errno == EEXIST;
        if (named >= 0) {
            OpenToTheFolder(named, folder);
            ::close(named);
        }
    }
    Done(stem);
    return placed;
}

enum class Attempt {
    Held,  // the descriptor holds the lock of the file the lock's name names
    Busy,  // a living process holds it
    Again, // the file went or changed under the attempt: another, at once
    None,  // no lock can be had here, nor needed: the work goes on without it
};

// A lock file this user may not open for writing: one an earlier release of the program kept to its maker, or a
// file that is none of ours. No living process holds it once a shared lock of it is granted (or it cannot even be
// read, which no lock file of this release is to a user of its folder): then whoever may write into the folder
// may remove it.
Attempt TakeOver(const QByteArray& path)
{
    const int look = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (look >= 0 && ::flock(look, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(look);
        return Attempt::Busy;
    }
    const bool removed = ::unlink(path.constData()) == 0 || errno == ENOENT;
    if (look >= 0)
        ::close(look);
    return removed ? Attempt::Again : Attempt::None;
}

Attempt TryLock(const QByteArray& path, const QByteArray& folder, int& fd)
{
    const int opened = ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (opened < 0) {
        switch (errno) {
        case ENOENT: return MakeLockFile(path, folder) ? Attempt::Again : Attempt::None;
        case EINTR: return Attempt::Again;
        case EACCES:
        case EPERM:
        case ELOOP: return TakeOver(path);
        default: return Attempt::None; // a read-only file system, a folder that is gone
        }
    }
    struct stat held {}, named {};
    if (::fstat(opened, &held) != 0 || !S_ISREG(held.st_mode)) {
        ::close(opened);
        return Attempt::None;
    }
    if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(opened);
        return error == EWOULDBLOCK ? Attempt::Busy : error == EINTR ? Attempt::Again : Attempt::None;
    }
    // The file may have been let go and removed by its holder between the opening and the lock: a lock of a file
    // no longer named is no one's.
    if (::lstat(path.constData(), &named) != 0 || !SameFile(held, named)) {
        ::close(opened);
        return Attempt::Again;
    }
    fd = opened;
    return Attempt::Held;
}

QString UserName()
{
    const uid_t uid = ::geteuid();
    std::vector<char> buffer(4096);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QStringLiteral("user %1").arg(uid);
}

// Who holds the lock, written into its file once held.
void WriteHolder(int fd)
{
    Json::Value holder = Json::Value::object();
    holder["Process"] = QCoreApplication::applicationPid();
    holder["User"] = UserName().toStdString();
    holder["Machine"] = QSysInfo::machineHostName().toStdString();
    const QByteArray text = Json::Dump(holder) + '\n';
    if (::ftruncate(fd, 0) == 0)
        (void)!::pwrite(fd, text.constData(), std::size_t(text.size()), 0);
}

// The holder a lock file names, outside input: its process, user and machine as short one-line texts. Empty
// where it names none (a copy that has not written it yet, a file that is not one of ours). The file of an
// earlier release names the process and the machine on lines of their own.
QString HolderOf(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {};
    QByteArray text(1024, Qt::Uninitialized);
    const ssize_t read = ::pread(fd, text.data(), std::size_t(text.size()), 0);
    ::close(fd);
    text.truncate(qsizetype(std::max<ssize_t>(read, 0)));
    std::int64_t process = 0;
    QString user, machine;
    try {
        const Json::Document holder = Json::Parse(text.split('\n').front());
        process = Json::GetInt(holder, "Process");
        user = Json::GetString(holder, "User", QString());
        machine = Json::GetString(holder, "Machine", QString());
    } catch (const Json::Error&) {
        const QList<QByteArray> lines = text.split('\n');
        bool number = false;
        process = lines.size() >= 3 ? lines[0].toLongLong(&number) : 0;
        if (number)
            machine = QString::fromUtf8(lines[2]);
    }
    const auto shown = [](const QString& name) { return ShownText(LogText(name), 64); };
    if (process <= 0)
        return {};
    QString said = QStringLiteral("process %1").arg(process);
    if (!user.isEmpty())
        said += QStringLiteral(" of ") + shown(user);
    if (!machine.isEmpty())
        said += QStringLiteral(" on ") + shown(machine);
    return said;
}

#endif

} // namespace

QString BusyReason(const QString& holder)
{
    return QStringLiteral("another copy of the program%1 is saving into this folder").arg(AfterTheCopy(holder));
}

FolderLock::FolderLock(const QString& folder, const LockWait& wait) : folder_(QDir(folder).absolutePath())
{
    WaitTeller teller(folder_, wait);
    std::unique_lock lock(holdingMutex);
    const auto free = [&] {
        return !holdings.contains(folder_) || holdings[folder_].Thread == std::this_thread::get_id();
    };
    while (!free()) {
        teller.Tell([] { return QString(); });
        if (teller.Over())
            return;
        holdingChanged.wait_until(lock, teller.NextWake());
    }
    Holding& holding = holdings[folder_];
    held_ = true;
    if (holding.Depth++ > 0)
        return;
    holding.Thread = std::this_thread::get_id();
    lock.unlock();
#ifdef Q_OS_UNIX
    const QByteArray dir = QFile::encodeName(folder_);
    const QByteArray path = QFile::encodeName(QDir(folder_).filePath(Detail::LockName));
    for (int again = 0;;) {
        const Attempt attempt = TryLock(path, dir, fd_);
        if (attempt == Attempt::Held) {
            WriteHolder(fd_);
            return;
        }
        if (attempt == Attempt::None)
            return;
        // A file made or let go meanwhile is tried again at once, also by a write that may not wait.
        if (attempt == Attempt::Again && ++again < MostAtOnce)
            continue;
        again = 0;
        if (attempt == Attempt::Busy)
            teller.Tell([&] { return HolderOf(path); });
        if (teller.Over())
            break;
        std::this_thread::sleep_for(Poll);
    }
    holder_ = HolderOf(path);
#else
    file_ = std::make_unique<QLockFile>(QDir(folder_).filePath(Detail::LockName));
    file_->setStaleLockTime(60000);
    if (file_->tryLock(int(wait.Longest.count())) || file_->error() != QLockFile::LockFailedError)
        return;
#endif
    Release();
    held_ = false;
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
#ifdef Q_OS_UNIX
    if (fd_ >= 0) {
        // The file goes with the lock while it is still ours: a copy that opened it meanwhile finds it gone once
        // it has the lock, and opens the next.
        const QByteArray path = QFile::encodeName(QDir(folder_).filePath(Detail::LockName));
        struct stat held {}, named {};
        if (::fstat(fd_, &held) == 0 && ::lstat(path.constData(), &named) == 0 && SameFile(held, named))
            ::unlink(path.constData());
        ::close(fd_);
        fd_ = -1;
    }
#else
    file_.reset(); // lets the lock file go
#endif
    holdings.erase(folder_);
    holdingChanged.notify_all();
}

} // namespace Shell::SaveSet
