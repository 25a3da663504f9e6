/*
 * Compares side names through SameText; with the referee as player, the unit's side doesn't
 * matter.
 */
#include "view/FormationSwitch.h"

#include "shell/SameText.h"

namespace Game::Display {

bool FormationSwitchActsOn(const QString& unitSide, const QString& playerSide)
{
    return Shell::SameText(playerSide, QStringLiteral("Referee")) || Shell::SameText(unitSide, playerSide);
}

} // namespace Game::Display
