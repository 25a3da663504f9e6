/*
 * Requests for the main window go through one atomic pointer, set by SetWindowMain and resolved by
 * WindowMain, with silentLink standing in otherwise.
 */
#include "shell/WindowMainLink.h"

#include "shell/App.h"
#include "shell/Failure.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>

namespace Shell {
namespace {
IWindowMain silentLink;
std::atomic<IWindowMain*> installed{nullptr};
} // namespace

bool IsUiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

IWindowMain& WindowMain()
{
    if (!IsUiThread()) {
        LogException(QStringLiteral("Shell.WindowMain"));
        return silentLink;
    }
    // Loaded once, so the null test and the dereference see the same pointer even if SetWindowMain
    // runs between them.
    IWindowMain* link = installed.load();
    return link ? *link : silentLink;
}

void SetWindowMain(IWindowMain* link)
{
    installed.store(link);
}

void ShowAndLog(const QString& text)
{
    App::SaveErrorLog(text);
    WindowMain().ShowMessage(text);
}

} // namespace Shell
