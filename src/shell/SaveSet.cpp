#include "shell/SaveSet.h"

#include "shell/FileLook.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#else
#include <filesystem>
#endif

namespace Shell::SaveSet {
namespace {

using Detail::Found;
using Detail::SystemReason;

#ifdef Q_OS_UNIX
// The old file's owner where the process may give it (as root), else its group where the process is one of it;
// then its mode, which a change of owner may have narrowed.
void TakeOwnership(int fd, const Ownership& like)
{
    if (::fchown(fd, uid_t(like.Owner), gid_t(like.Group)) != 0)
        (void)::fchown(fd, uid_t(-1), gid_t(like.Group));
    (void)::fchmod(fd, mode_t(like.Mode));
}

// The process's umask, read without changing it (umask() would, for a moment, for every thread); nothing where the
// system does not tell it.
std::optional<mode_t> CurrentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("Umask:"))
            continue;
        bool read = false;
        const unsigned mask = line.mid(6).trimmed().toUInt(&read, 8);
        return read ? std::optional<mode_t>(mode_t(mask & 0777)) : std::nullopt;
    }
    return std::nullopt;
}

// A file made without a name takes the mode a plain creation gives: 0666 less the umask, or what the folder's
// default ACL gives, which the system applies itself. Older kernels left the umask out for such a file on a file
// system without ACLs, so the umask is applied again where the folder has no default ACL.
void TakeCreationMode(int fd, const QByteArray& folder)
{
    if (::getxattr(folder.constData(), "system.posix_acl_default", nullptr, 0) > 0)
        return;
    if (const std::optional<mode_t> mask = CurrentUmask())
        (void)::fchmod(fd, 0666 & ~*mask);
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

bool ReadOld(const QString& path, OldFile& old, QString* reason, bool digest)
{
    const Found found = Detail::Look(path, digest);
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
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // Where the file system can, the file is made without a name and linked to it once whole, with its owner,
    // group and mode; elsewhere it is made under the name, which no other write uses (its record, written once
    // every temporary is, knows a part of the bytes by its digest). A file that replaces another is made for its
    // owner alone until it has the old file's owner and mode, so that no one opens it meanwhile who may not read it.
    const mode_t made = like ? 0600 : 0666;
    for (const bool unnamed : {true, false}) {
#ifdef O_TMPFILE
        const int fd = unnamed ? ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, made)
                               : ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, made);
#else
        if (unnamed)
            continue;
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, made);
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
        else if (unnamed)
            TakeCreationMode(fd, folder);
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

#ifdef Q_OS_UNIX

std::optional<QString> ReplaceRefusal(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0)
        return errno == ENOENT ? std::nullopt : std::optional<QString>(SystemReason(errno));
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("is a symbolic link");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("is a folder");
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("not a regular file");
    // As QSaveFile has it: a file its owner made read-only is not replaced behind the owner's back.
    if (::access(name.constData(), W_OK) != 0)
        return SystemReason(errno);
    // Nor one that no one may write: the administrator's process may, but the owner meant it to stay.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return SystemReason(EACCES);
    return std::nullopt;
}

bool Rename(const QString& from, const QString& to, QString* error)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (error)
        *error = to + QStringLiteral(": ") + SystemReason(errno);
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
