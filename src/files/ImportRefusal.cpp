/*
 * Logs an import's reason, then shows it below the message; ReasonOf words an exception as a
 * sentence.
 */
#include "files/ImportRefusal.h"

#include "shell/App.h"
#include "shell/WindowMainLink.h"

namespace Game::File {

void RefuseImport(const QString& message, const QString& reason)
{
    App::SaveErrorLog(reason);
    Shell::WindowMain().ShowMessage(message + QStringLiteral("\n\n") + reason);
}

QString ReasonOf(const std::exception& problem)
{
    QString text = QString::fromUtf8(problem.what());
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    // A full stop already there is kept: "No route." does not become "No route..".
    return text.endsWith(u'.') ? text : text + u'.';
}

} // namespace Game::File
