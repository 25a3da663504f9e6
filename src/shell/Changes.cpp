#include "shell/Changes.h"

#include <QMetaType>

namespace Shell {

Changes::Changes()
{
    // Queued connections copy the unit pointer across threads.
    qRegisterMetaType<Shell::ChangedUnit>("Shell::ChangedUnit");
}

Changes& Changes::Get()
{
    static Changes changes;
    return changes;
}

} // namespace Shell
