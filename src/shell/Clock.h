// The wall clock of the program: what "now" is for log lines and file names. Tests fix it.
#pragma once

#include <QDateTime>
#include <functional>

namespace Shell::Clock {

// The current local date and time, whole seconds.
QDateTime Now();

// Replaces the source of Now(); an empty function restores the system clock.
void SetNowSource(std::function<QDateTime()> source);

} // namespace Shell::Clock
