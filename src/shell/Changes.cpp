#include "shell/Changes.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QThread>

namespace Shell {

Changes::Changes()
{
    // Queued connections copy the unit pointer across threads.
    qRegisterMetaType<Shell::ChangedUnit>("Shell::ChangedUnit");
    // Made first by a worker, it would belong to a thread that may end; the receivers' threads decide the
    // delivery, but the object itself is the application's.
    if (const QCoreApplication* app = QCoreApplication::instance())
        moveToThread(app->thread());
}

Changes& Changes::Get()
{
    static Changes changes;
    return changes;
}

} // namespace Shell
