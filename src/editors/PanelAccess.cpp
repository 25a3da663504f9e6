/*
 * Decides access by testing for the referee first, then for the unit's own side.
 */
#include "editors/PanelAccess.h"

#include "shell/SameText.h"

namespace Editors {

Access AccessOf(const QString& playerSide, const QString& unitSide, OwnUnits own)
{
    if (Shell::SameText(playerSide, QStringLiteral("Referee")))
        return Access::Editable;
    // `own` matters only past this point, so it can't open up another side's unit.
    if (!Shell::SameText(playerSide, unitSide))
        return Access::Hidden;
    return own == OwnUnits::Editable ? Access::Editable : Access::ReadOnly;
}

} // namespace Editors
