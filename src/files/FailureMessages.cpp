/*
 * Joins a fixed message with its reason for the screen, while the log gets the bare reason;
 * ReasonOf makes such a reason from an exception.
 */
#include "files/FailureMessages.h"

#include "shell/App.h"
#include "shell/WindowMainLink.h"

namespace Game::File {

QString WithReason(const QString& message, const QString& why)
{
    return why.isEmpty() ? message : message + QStringLiteral("\n\n") + why;
}

void RefuseImport(const QString& message, const QString& reason)
{
    App::SaveErrorLog(reason);
    Shell::WindowMain().ShowMessage(WithReason(message, reason));
}

QString ReasonOf(const std::exception& problem)
{
    QString text = QString::fromUtf8(problem.what());
    // Guards text[0], which an empty what() does not have.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text.endsWith(u'.') ? text : text + u'.';
}

} // namespace Game::File
