// The player's identity in a side file: the name shown and written into movement orders, and the units the
// player moves.
#pragma once

#include <QString>
#include <QStringList>

namespace Game::Multiplayer {

inline QString PlayerName;
// Each text begins with the unit's track number in 4 characters (the unit-picker text).
inline QStringList UnitsUnderControl;

// Empties the units under control and names the player after the side of the loaded file.
void Reset();

} // namespace Game::Multiplayer
