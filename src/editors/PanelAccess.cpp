#include "editors/PanelAccess.h"

#include "shell/SameText.h"

namespace Editors {

Access AccessOf(const QString& playerSide, const QString& unitSide)
{
    if (Shell::SameText(playerSide, QStringLiteral("Referee")))
        return Access::Editable;
    return Shell::SameText(playerSide, unitSide) ? Access::ReadOnly : Access::Hidden;
}

} // namespace Editors
