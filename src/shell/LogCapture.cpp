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
    current = outer_;
}

bool LogCapture::Record(const QString& message)
{
    if (!current)
        return false;
    current->messages_.append(message);
    return current->lines_ == Lines::Held;
}

void LogCapture::RecordSkipped()
{
    if (current)
        ++current->skipped_;
}

void LogCapture::HandOn(const QStringList& messages, qsizetype skipped)
{
    if (current) {
        current->messages_ += messages;
        current->skipped_ += skipped;
    }
}

} // namespace Shell
