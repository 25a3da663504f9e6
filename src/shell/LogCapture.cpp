/*
 * Collects a thread's log messages and skip counts in the innermost capture, the static calls
 * reaching it through a thread-local pointer. Captures nest: each remembers the one before and
 * puts it back when ended or destroyed, so they must end in reverse order, on their own thread.
 */
#include "shell/LogCapture.h"

namespace Shell {
namespace {
thread_local LogCapture* current = nullptr;
}

LogCapture::LogCapture(Lines lines) : lines_(lines), outer_(current)
{
    current = this;
}

LogCapture::~LogCapture()
{
    // After End, a newer capture may be current; restoring again would drop it.
    if (!ended_)
        current = outer_;
}

LogCapture::Collected LogCapture::End()
{
    if (!ended_) {
        ended_ = true;
        current = outer_;
    }
    times_.clear();
    return std::move(collected_);
}

bool LogCapture::Keep(const QString& message)
{
    // A repeated text stops being kept after NamedSkips copies, so it cannot fill HeldLines alone.
    if (lines_ == Lines::Held &&
        (collected_.Messages.size() >= HeldLines || times_.value(message) >= NamedSkips)) {
        ++collected_.LeftOut;
        return false;
    }
    if (lines_ == Lines::Held)
        ++times_[message];
    collected_.Messages.append(message);
    return true;
}

bool LogCapture::Record(const QString& message)
{
    if (!current)
        return false;
    current->Keep(message);
    // True even when Keep only counted the message.
    return current->lines_ == Lines::Held;
}

bool LogCapture::RecordSkipped()
{
    if (!current)
        return true;
    if (++current->collected_.Skipped <= NamedSkips)
        return true;
    ++current->collected_.Unnamed;
    return false;
}

bool LogCapture::HandOn(const Collected& collected)
{
    if (!current)
        return false;
    // Passing through Keep again applies this capture's own limits to the inner one's messages.
    for (const QString& message : collected.Messages)
        current->Keep(message);
    current->collected_.Skipped += collected.Skipped;
    current->collected_.Unnamed += collected.Unnamed;
    current->collected_.LeftOut += collected.LeftOut;
    return current->lines_ == Lines::Held;
}

} // namespace Shell
