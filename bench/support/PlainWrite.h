// What the machine does at best when a save writes its files: the same bytes as plainly as the system takes them,
// each file written to a temporary beside it, flushed to the disk with fdatasync, closed, then all renamed over
// the files. The benchmarks of saves measure themselves against it in the same run.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Bench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The milliseconds it took, -1 when the system refused a step.
inline double PlainWriteMilliseconds(const std::vector<std::pair<QString, QByteArray>>& files)
{
    const Clock::time_point start = Clock::now();
    for (const auto& [path, bytes] : files) {
        const QByteArray temporary = QFile::encodeName(path + QStringLiteral(".plain"));
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, bytes.constData(), std::size_t(bytes.size())) != bytes.size() ||
            ::fdatasync(fd) != 0 || ::close(fd) != 0)
            return -1;
    }
    for (const auto& [path, bytes] : files)
        if (::rename(QFile::encodeName(path + QStringLiteral(".plain")).constData(),
                     QFile::encodeName(path).constData()) != 0)
            return -1;
    return MillisecondsSince(start);
}

} // namespace Bench
