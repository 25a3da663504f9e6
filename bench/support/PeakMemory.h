// The process's resident memory as Linux reports it in /proc/self/status: the figure a benchmark gives as the
// peak memory of one step. The peak is set back to the present size before the step, so each step's peak is its
// own, and memory freed by the steps before it is handed back to the system first, so it does not count.
#pragma once

#include <QByteArray>
#include <QFile>
#include <malloc.h>

namespace Bench {

// A "Vm..." line of the status file, in bytes; 0 where the system has none.
inline double StatusBytes(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toDouble() * 1024;
    return 0;
}

inline double ResidentBytes()
{
    return StatusBytes("VmRSS");
}

inline double PeakBytes()
{
    return StatusBytes("VmHWM");
}

// Frees what the allocator keeps and starts the peak again from the present size; false where the system does
// not let the peak be reset (the peak is then the whole run's).
inline bool StartPeak()
{
    malloc_trim(0);
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

} // namespace Bench
