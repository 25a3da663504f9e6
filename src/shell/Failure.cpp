#include "shell/Failure.h"

#include "shell/App.h"

namespace Shell {

void LogException(const QString& where)
{
    try {
        App::SaveErrorLog(QStringLiteral("Exception at ") + where);
    } catch (...) {
        // The log is the last resort; a failure inside it has nowhere else to go.
    }
}

} // namespace Shell
