// What the Formations switch acts on. Shown as such, a formation is drawn by its centre unit alone; in a player's
// file that holds for his own side's formations only. Another side's unit is drawn as his perception shows it,
// whatever company it sails in: the switch never hides a contact, nor tells him that it is one of a group.
#pragma once

#include <QString>

namespace Game::Display {

// Whether the switch, while on, may hide the unit as a member off its formation's centre: any unit in the
// referee's file ("Referee" the side of the file loaded), the units of the player's own side in a player's.
bool FormationSwitchActsOn(const QString& unitSide, const QString& playerSide);

} // namespace Game::Display
