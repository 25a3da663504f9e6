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
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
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

// Whether the name still names the file the descriptor holds.
bool Names(const QByteArray& path, int fd)
{
    struct stat held {}, named {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 && SameFile(held, named);
}

QString NameOf(uid_t uid)
{
    std::vector<char> buffer(4096);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QStringLiteral("user %1").arg(uid);
}

// Who holds the lock, as its file says.
QByteArray HolderText()
{
    Json::Value holder = Json::Value::object();
    holder["Process"] = QCoreApplication::applicationPid();
    holder["User"] = NameOf(::geteuid()).toStdString();
    holder["Machine"] = QSysInfo::machineHostName().toStdString();
    return Json::Dump(holder) + '\n';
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

enum class Attempt {
    Held,     // the descriptor holds the lock of the file the lock's name names
    Busy,     // a living process holds it
    Untested, // a file no test of a lock reaches: a living process may hold it
    Refused,  // something the program never makes stands at the lock's name: no lock can be had there
    Again,    // the file went or changed under the attempt: another, at once
    None,     // no lock can be had here, nor needed: the work goes on without it
};

// A file system without locks, where nothing can keep two copies apart and none is tried.
bool NoLocksHere(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

// Puts a new lock file in place: made under a name of its own, its holder written and its lock taken before it
// is linked to the lock's name, so that no one meets it unheld, without its holder or with the narrower mode its
// maker's umask gives. Only a file made here is ever written. Where the file system has no links, it is made
// under the lock's name.
Attempt MakeLockFile(const QByteArray& path, const QByteArray& folder, int& fd)
{
    const QByteArray text = HolderText();
    const auto prepare = [&](int opened) {
        OpenToTheFolder(opened, folder);
        if (::flock(opened, LOCK_EX | LOCK_NB) != 0)
            return NoLocksHere(errno) ? Attempt::None : Attempt::Again;
        (void)!::pwrite(opened, text.constData(), std::size_t(text.size()), 0);
        return Attempt::Held;
    };
    const QString stem = Begin();
    const QByteArray made = QFile::encodeName(QDir(QFile::decodeName(folder)).filePath(TemporaryName(stem, 0)));
    const int opened = ::open(made.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    Attempt attempt = opened < 0 ? Attempt::None : prepare(opened);
    bool linkless = opened >= 0;
    if (attempt == Attempt::Held) {
        const bool linked = ::link(made.constData(), path.constData()) == 0;
        linkless = !linked && errno != EEXIST;
        attempt = linked ? Attempt::Held : Attempt::Again;
    }
    if (opened >= 0)
        ::unlink(made.constData());
    Done(stem);
    if (attempt == Attempt::Held) {
        fd = opened;
        return attempt;
    }
    if (opened >= 0)
        ::close(opened);
    if (!linkless)
        return attempt;
    const int named = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    attempt = named < 0 ? (errno == EEXIST ? Attempt::Again : Attempt::None) : prepare(named);
    if (attempt == Attempt::Held && !Names(path, named))
        attempt = Attempt::Again;
    if (attempt == Attempt::Held)
        fd = named;
    else if (named >= 0)
        ::close(named);
    return attempt;
}

// Whether a lock of the file is known to this machine, as /proc/locks lists every lock its processes hold;
// nothing where that cannot tell: a share, whose other machines lock it too, or no list to read. The file is
// matched by its inode alone: a file system that shows its files under a device of its own (a subvolume, an
// overlay) lists their locks under another, and the match of another file only makes the lock wait.
std::optional<bool> LockedOnThisMachine(const QByteArray& folder, const struct stat& file)
{
    struct statfs system {};
    if (::statfs(folder.constData(), &system) != 0)
        return std::nullopt;
    switch (static_cast<unsigned long>(system.f_type)) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x65735546UL: // FUSE
    case 0x00C36400UL: // Ceph
    case 0x5346414FUL: // AFS
    case 0x01021997UL: // 9P
        return std::nullopt;
    default: break;
    }
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray inode = ':' + QByteArray::number(quint64(file.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n'))
        for (const QByteArray& field : line.simplified().split(' '))
            if (field.count(':') == 2 && field.endsWith(inode))
                return true;
    return false;
}

// What stands at the lock's name where the program keeps none of its own, as the log tells its removal.
QString RemovalLine(const QByteArray& path, const struct stat& status)
{
    const QString name = QFile::decodeName(path);
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("Removed the symbolic link %1, which stood at the name of the folder's lock; what it "
                              "names is left as it was.").arg(name);
    if (status.st_nlink > 1)
        return QStringLiteral("Removed %1, a second name of another file, which stood at the name of the folder's "
                              "lock; that file is left as it was.").arg(name);
    return QStringLiteral("Removed the lock file %1 that %2 left and no process holds.")
        .arg(name, ShownText(LogText(NameOf(status.st_uid)), 64));
}

// Removes what stands at the lock's name, which no lock holds: the lock file a killed copy left, or what is none
// (a link, another user's file), whose removal is logged.
bool Remove(const QByteArray& path, const struct stat& status, JournalLines& lines)
{
    if (::unlink(path.constData()) != 0)
        return errno == ENOENT;
    if (S_ISLNK(status.st_mode) || status.st_nlink > 1 || status.st_uid != ::geteuid())
        lines.push_back({RemovalLine(path, status), false});
    return true;
}

// Why a save may not go on beside what stands at the lock's name.
QString NotALock(const QByteArray& path, const struct stat& status)
{
    const QString kind = S_ISDIR(status.st_mode)    ? QStringLiteral("a folder")
                         : S_ISFIFO(status.st_mode) ? QStringLiteral("a pipe")
                         : S_ISSOCK(status.st_mode) ? QStringLiteral("a socket")
                                                    : QStringLiteral("a device");
    return QStringLiteral("%1, the name of the folder's lock, is %2 that the program did not make, so nothing "
                          "would keep another copy's save from this one; remove it")
        .arg(QFile::decodeName(path), kind);
}

QString Untestable(const QByteArray& path, const struct stat& status)
{
    return QStringLiteral("the folder's lock file %1 belongs to %2, who alone may open it, and nothing here tells "
                          "whether a copy of the program holds it; remove it once no copy saves there")
        .arg(QFile::decodeName(path), ShownText(LogText(NameOf(status.st_uid)), 64));
}

// The folder's own lock: the lock file keeps the copies of other machines out, this one those of this machine
// out of the folder for as long as its lock file is being looked at, replaced or read past. Where the folder
// cannot be locked the lock file alone does.
Attempt LockFolder(const QByteArray& folder, int operation, int& fd)
{
    if (fd < 0)
        fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::flock(fd, operation | LOCK_NB) == 0)
        return Attempt::Held;
    const int error = errno;
    if (error == EWOULDBLOCK)
        return Attempt::Busy;
    if (error == EINTR)
        return Attempt::Again;
    ::close(fd);
    fd = -1;
    return Attempt::Held;
}

// A save's lock: a file the program made, held, at the lock's name. What stands there else is tested and, where
// no process holds it, removed under its own lock (so that a copy that opened it meanwhile finds it gone once
// it has that lock), and a new file made; nothing there is ever written into.
Attempt LockToWrite(const QByteArray& path, const QByteArray& folder, int& fd, JournalLines& lines, QString& refusal)
{
    struct stat named {};
    if (::lstat(path.constData(), &named) != 0)
        return errno == ENOENT ? MakeLockFile(path, folder, fd) : errno == EINTR ? Attempt::Again : Attempt::None;
    if (S_ISLNK(named.st_mode)) // no copy of the program locks through a link
        return Remove(path, named, lines) ? Attempt::Again : Attempt::None;
    if (!S_ISREG(named.st_mode)) {
        refusal = NotALock(path, named);
        return Attempt::Refused;
    }
    int opened = ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (opened < 0 && (errno == EACCES || errno == EPERM))
        opened = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (opened < 0) {
        if (errno == ENOENT || errno == ELOOP || errno == EINTR)
            return Attempt::Again;
        if (errno != EACCES && errno != EPERM)
            return Attempt::None;
        // A file this user may not even read: only the system's list of locks tells whether one is held.
        const std::optional<bool> locked = LockedOnThisMachine(folder, named);
        struct stat still {};
        if (!locked || ::lstat(path.constData(), &still) != 0 || !SameFile(named, still)) {
            refusal = Untestable(path, named);
            return locked ? Attempt::Again : Attempt::Untested;
        }
        if (*locked)
            return Attempt::Busy;
        refusal = Untestable(path, named);
        return Remove(path, named, lines) ? Attempt::Again : Attempt::Untested;
    }
    struct stat held {};
    if (::fstat(opened, &held) != 0 || !S_ISREG(held.st_mode) || !SameFile(held, named)) {
        ::close(opened);
        return Attempt::Again;
    }
    if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(opened);
        if (error == EWOULDBLOCK)
            return Attempt::Busy;
        if (error == EINTR)
            return Attempt::Again;
        if (NoLocksHere(error))
            return Attempt::None;
        refusal = Untestable(path, named); // a share that locks only what this user may write
        return Attempt::Untested;
    }
    if (!Names(path, opened)) {
        ::close(opened);
        return Attempt::Again;
    }
    if (Remove(path, held, lines)) {
        ::close(opened);
        return Attempt::Again;
    }
    // A file this user may not remove (a folder whose sticky bit keeps it to its owner) is held as it stands.
    fd = opened;
    return Attempt::Held;
}

// A load's lock: the lock file, where one is there, shared with other loads and never written or removed; a
// load meets no lock file while no save is under way.
Attempt LockToRead(const QByteArray& path, const QByteArray& folder, int& fd, QString& refusal)
{
    struct stat named {};
    if (::lstat(path.constData(), &named) != 0)
        return errno == EINTR ? Attempt::Again : Attempt::None;
    if (!S_ISREG(named.st_mode)) // kept out of every save of this release, which the folder's own lock holds
        return Attempt::None;
    const int opened = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (opened < 0) {
        if (errno == ENOENT || errno == ELOOP || errno == EINTR)
            return Attempt::Again;
        if (errno != EACCES && errno != EPERM)
            return Attempt::None;
        const std::optional<bool> locked = LockedOnThisMachine(folder, named);
        if (!locked)
            refusal = Untestable(path, named);
        return !locked ? Attempt::Untested : *locked ? Attempt::Busy : Attempt::None;
    }
    if (::flock(opened, LOCK_SH | LOCK_NB) != 0) {
        const int error = errno;
        ::close(opened);
        return error == EWOULDBLOCK ? Attempt::Busy : error == EINTR ? Attempt::Again : Attempt::None;
    }
    if (!Names(path, opened)) {
        ::close(opened);
        return Attempt::Again;
    }
    fd = opened;
    return Attempt::Held;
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

FolderLock::FolderLock(const QString& folder, const LockWait& wait, LockUse use)
    : folder_(QDir(folder).absolutePath()), use_(use)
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
    bool folderHeld = false;
    for (int again = 0;;) {
        refusal_.clear();
        Attempt attempt = folderHeld ? Attempt::Held
                                     : LockFolder(dir, use == LockUse::Write ? LOCK_EX : LOCK_SH, folderFd_);
        folderHeld = attempt == Attempt::Held;
        if (folderHeld)
            attempt = use == LockUse::Write ? LockToWrite(path, dir, fd_, lines_, refusal_)
                                            : LockToRead(path, dir, fd_, refusal_);
        if (attempt == Attempt::Held || attempt == Attempt::None)
            return;
        if (attempt == Attempt::Refused)
            break;
        // A file made or let go meanwhile is tried again at once, also by a write that may not wait.
        if (attempt == Attempt::Again && ++again < MostAtOnce)
            continue;
        again = 0;
        if (attempt != Attempt::Again)
            teller.Tell([&] { return HolderOf(path); });
        if (teller.Over())
            break;
        std::this_thread::sleep_for(Poll);
    }
    if (refusal_.isEmpty())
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
    {
        const std::lock_guard lock(holdingMutex);
        if (--holdings[folder_].Depth > 0)
            return;
    }
    // The files are let go without the process-wide lock: the other threads wait for this folder alone, and
    // those of other folders not at all. The entry keeps the folder this thread's until then.
#ifdef Q_OS_UNIX
    if (fd_ >= 0) {
        // A save's file goes with the lock while it is still ours: a copy that opened it meanwhile finds it gone
        // once it has the lock, and opens the next. A load's stays as it found it.
        const QByteArray path = QFile::encodeName(QDir(folder_).filePath(Detail::LockName));
        if (use_ == LockUse::Write && Names(path, fd_))
            ::unlink(path.constData());
        ::close(fd_);
        fd_ = -1;
    }
    if (folderFd_ >= 0) {
        ::close(folderFd_);
        folderFd_ = -1;
    }
#else
    file_.reset(); // lets the lock file go
#endif
    const std::lock_guard lock(holdingMutex);
    holdings.erase(folder_);
    holdingChanged.notify_all();
}

} // namespace Shell::SaveSet
