/*
 * Reads the time from a replaceable function under a lock and drops the milliseconds.
 */
#include "shell/Clock.h"

#include <QMutex>

namespace Shell::Clock {
namespace {
QMutex sourceLock;
std::function<QDateTime()> nowSource;
} // namespace

QDateTime Now()
{
    QMutexLocker lock(&sourceLock);
    // nowSource runs under this non-recursive lock, so it must not call Now() itself.
    QDateTime now = nowSource ? nowSource() : QDateTime::currentDateTime();
    return now.addMSecs(-now.time().msec());
}

void SetNowSource(std::function<QDateTime()> source)
{
    QMutexLocker lock(&sourceLock);
    nowSource = std::move(source);
}

} // namespace Shell::Clock
