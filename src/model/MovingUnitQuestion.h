// The question asked about a moving unit that has used up its range or reached its final waypoint, and what
// its answers share. The move timer is held while the user answers, so no tick steps the unit meanwhile.
#pragma once

#include "shell/WindowMainLink.h"

#include <QString>

namespace Game::Unit {

class CUnit;
class CMovableUnit;

// Asks "TN <description><what>" with "Continue Movement", "Delete Unit" and "Stop Unit". A repeating move timer
// is off while the question is open and repeating again after any answer; otherwise UnitChanged is announced
// first (for all units), so the map shows the positions reached.
Shell::Answer AskAboutMovingUnit(const CUnit& unit, const QString& what);

// An aircraft's or subsurface unit's assigned value from the last past waypoint, so it holds the leg it was
// on; kept as it is when the unit has no past waypoint.
void AssignFromLastPastWaypoint(CMovableUnit& unit);

} // namespace Game::Unit
