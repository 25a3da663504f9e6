#include "shell/LogCapture.h"

namespace Shell {
namespace {
thread_local LogCapture* current = nullptr;
}

LogCapture::LogCapture() : outer_(current)
{
    current = this;
}

LogCapture::~LogCapture()
{
    current = outer_;
}

void LogCapture::Record(const QString& message)
{
    if (current)
        current->messages_.append(message);
}

void LogCapture::RecordSkipped()
{
    if (current)
        ++current->skipped_;
}

} // namespace Shell
