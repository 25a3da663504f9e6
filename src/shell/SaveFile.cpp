#include "shell/SaveFile.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace Shell {
namespace {
[[noreturn]] void CannotRead(const QString& path, const std::string& why)
{
    throw std::runtime_error(path.toStdString() + ": " + why);
}

// The system's words for why an open failed ("Permission denied").
std::string OpenFailure()
{
    return std::strerror(errno);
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

// Unbuffered, so that a full disk fails the write itself: a buffered write fails only in commit()'s final flush,
// which QSaveFile does not check, and the empty new file would replace the old one.
bool WriteTemporary(QSaveFile& file, const QByteArray& bytes)
{
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() &&
           file.flush() && file.error() == QFileDevice::NoError && Synced(file);
}

void Explain(QString* error, const QSaveFile& file)
{
    if (error)
        *error = file.fileName() + QStringLiteral(": ") + file.errorString();
}
} // namespace

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    return WriteFileSet({{path, bytes}}, error);
}

bool WriteFileSet(const FileSet& files, QString* error)
{
    std::vector<std::unique_ptr<QSaveFile>> temporaries;
    temporaries.reserve(files.size());
    for (const auto& [path, bytes] : files) {
        temporaries.push_back(std::make_unique<QSaveFile>(path));
        if (!WriteTemporary(*temporaries.back(), bytes)) {
            Explain(error, *temporaries.back());
            for (const auto& temporary : temporaries)
                temporary->cancelWriting();
            return false; // the destructors remove the temporaries
        }
    }
    // Only renames from here on: each is one step of the file system, and they follow one another at once.
    bool all = true;
    for (const auto& temporary : temporaries)
        if (!temporary->commit() && all) {
            Explain(error, *temporary);
            all = false;
        }
    return all;
}

#ifdef Q_OS_UNIX
// The type is asked of the opened descriptor, not of the name, so nothing can swap the file in between; the
// non-blocking open keeps a pipe without a writer from holding it.
void OpenRegularFile(QFile& file)
{
    const QString path = file.fileName();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        CannotRead(path, OpenFailure());
    struct stat status {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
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
