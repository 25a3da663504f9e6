// The player's identity in a side file: the name shown and written into movement orders, and the units the
// player moves.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Game::Multiplayer {

inline QString PlayerName;
// Each text begins with the unit's track number in 4 characters (the unit-picker text).
inline QStringList UnitsUnderControl;
// The player's routes as his side file's load or his last orders export left them: routes that differ at the close
// would be lost unsent. Empty until a scenario is loaded.
inline QByteArray RoutesSent;

// Empties the units under control and names the player after the side of the loaded file.
void Reset();

} // namespace Game::Multiplayer
