/*
 * Examines a file on disk: what kind of thing the path names, its size and digest, owner,
 * permissions and times. On Unix OpenRegular opens the path first and checks what it got, and the
 * reads and status calls then use that descriptor, so they describe one file even if the path is
 * replaced meanwhile. Elsewhere Qt's file classes do the work by path. A step that fails puts the
 * kind and the reason in Found, and the callers hand that back.
 */
#include "shell/FileLook.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#define XXH_INLINE_ALL
#include <xxhash.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Shell::SaveSet {
namespace {

using Detail::Found;
using Detail::SystemReason;

// The digest of bytes handed over in pieces.
class Digester {
public:
    Digester()
    {
        // The state is a plain member not made by xxHash's own create function, so it must be
        // initialised before the first reset.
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
        // The canonical form has a fixed byte order, so the 32 hex digits come out the same on
        // every machine.
        XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(&state_));
        return {size_, QByteArray(reinterpret_cast<const char*>(canonical.digest), sizeof canonical.digest).toHex()};
    }

private:
    XXH3_state_t state_;
    qint64 size_ = 0;
};

#ifdef Q_OS_UNIX
// Reads up to `most` bytes (all when negative) from the descriptor, each handed to `take`; false with the
// reason in `found` when a read fails.
template <class Take> bool ReadAll(int fd, qint64 most, Found& found, Take&& take)
{
    static constexpr qint64 Chunk = 1 << 20;
    QByteArray buffer(Chunk, Qt::Uninitialized);
    for (qint64 total = 0; most < 0 || total < most;) {
        // A limit of 2.5 MiB is asked for as 1, 1 and 0.5 MiB; short reads just add rounds, since
        // total counts the bytes received.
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
        // The view lies in the buffer the next round overwrites, so take must use or copy it
        // before returning.
        take(QByteArrayView(buffer.constData(), got));
        total += got;
    }
    return true;
}

std::int64_t Nanoseconds(const struct timespec& time)
{
    return std::int64_t(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// What the status tells of a regular file beside its content.
void Stamp(Found& found, const struct stat& status)
{
    found.Owned = {unsigned(status.st_uid), unsigned(status.st_gid), unsigned(status.st_mode & 07777)};
    found.Id = std::uint64_t(status.st_ino);
    found.Modified = Nanoseconds(status.st_mtim);
    found.Changed = Nanoseconds(status.st_ctim);
}

// When the opened file was made, where the system tells it.
void StampBirth(Found& found, int fd)
{
#if defined(STATX_BTIME)
    struct statx extended {};
    // The empty path with AT_EMPTY_PATH asks about the descriptor itself. The call can succeed
    // without a birth time, so the mask is tested before Born is set.
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &extended) == 0 && (extended.stx_mask & STATX_BTIME))
        found.Born = std::int64_t(extended.stx_btime.tv_sec) * 1000000000 + extended.stx_btime.tv_nsec;
#else
    (void)found;
    (void)fd;
#endif
}
#else
void Stamp(Found& found, const QFileInfo& info)
{
    found.Modified = info.lastModified().toMSecsSinceEpoch() * 1000000;
    found.Changed = info.metadataChangeTime().toMSecsSinceEpoch() * 1000000;
}
#endif

} // namespace

Content ContentOf(const QByteArray& bytes)
{
    Digester digester;
    digester.Add(bytes);
    return digester.Result();
}

namespace Detail {

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

#ifdef Q_OS_UNIX
// Gives a descriptor the caller must close, with status filled, or -1 with the kind and reason in
// found.
int OpenRegular(const QString& path, bool followLink, Found& found, struct stat& status)
{
    // O_NONBLOCK keeps the open of a named pipe from waiting for a writer; the regular-file test
    // below then turns it away.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | (followLink ? 0 : O_NOFOLLOW) | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const bool link = !followLink && errno == ELOOP;
        found.Is = errno == ENOENT ? Found::Missing : link ? Found::NotAFile : Found::Unreadable;
        found.Why = link ? QStringLiteral("not a regular file") : SystemReason(errno);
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

Found Look(const QString& path, bool digest)
{
    Found found;
    struct stat status {};
    const int fd = OpenRegular(path, false, found, status);
    if (fd < 0)
        return found;
    Digester digester;
    const bool read = !digest || ReadAll(fd, -1, found, [&](QByteArrayView bytes) { digester.Add(bytes); });
    if (!read) {
        ::close(fd);
        return found;
    }
    found.Is = Found::File;
    // Without digest nothing was read, so Held describes zero bytes, not the file.
    found.Held = digester.Result();
    Stamp(found, status);
    StampBirth(found, fd);
    ::close(fd);
    return found;
}

std::optional<QByteArray> SmallFileBytes(const QString& path, qint64 most, const QString& tooLarge, Found& found)
{
    struct stat status {};
    const int fd = OpenRegular(path, false, found, status);
    if (fd < 0)
        return std::nullopt;
    QByteArray bytes;
    // One byte more than allowed is asked for, to notice a file that grew after fstat: with most
    // at 100, reading 101 bytes proves it too large.
    const bool read =
        status.st_size <= most && ReadAll(fd, most + 1, found, [&](QByteArrayView chunk) { bytes += chunk; });
    ::close(fd);
    // Tested before read, which is also false when the size alone ruled the file out and no reason
    // was set.
    if (status.st_size > most || bytes.size() > most) {
        found.Is = Found::NotAFile;
        found.Why = tooLarge;
        return std::nullopt;
    }
    if (!read)
        return std::nullopt;
    Stamp(found, status);
    return bytes;
}
#else
Found Look(const QString& path, bool)
{
    Found found;
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one, so isSymLink() is asked too.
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
    // Owner and group are zeros here, and the permissions are Qt's own flags, not Unix mode bits.
    found.Owned = {0, 0, unsigned(file.permissions())};
    Stamp(found, info);
    return found;
}

std::optional<QByteArray> SmallFileBytes(const QString& path, qint64 most, const QString& tooLarge, Found& found)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile() || info.size() > most) {
        found.Is = Found::NotAFile;
        found.Why = info.size() > most ? tooLarge : QStringLiteral("not a regular file");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        found.Is = Found::Unreadable;
        found.Why = file.errorString();
        return std::nullopt;
    }
    Stamp(found, info);
    return file.read(most);
}
#endif

} // namespace Detail
} // namespace Shell::SaveSet
