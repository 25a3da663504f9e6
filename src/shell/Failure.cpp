#include "shell/Failure.h"

#include "shell/App.h"

#include <new>

namespace Shell {
namespace {
void LogLine(const QString& line)
{
    try {
        App::SaveErrorLog(line);
    } catch (...) {
        // The log is the last resort; a failure inside it has nowhere else to go.
    }
}
} // namespace

void LogException(const QString& where)
{
    LogLine(QStringLiteral("Exception at ") + where);
}

QString LogCurrentException(const QString& where)
{
    LogException(where);
    QString why;
    try {
        if (const std::exception_ptr current = std::current_exception())
            std::rethrow_exception(current);
    } catch (const Explained& failure) {
        why = failure.Why();
    } catch (const std::bad_alloc&) {
        why = QStringLiteral("There is not enough memory left for it.");
    } catch (...) {
    }
    if (!why.isEmpty())
        LogLine(why);
    return why;
}

} // namespace Shell
