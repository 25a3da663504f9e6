// The question asked about a moving unit that has used up its range or reached its final waypoint, and what
// its answers share. The move timer is held while the user answers, so no tick steps the unit meanwhile.
#pragma once

#include "shell/WindowMainLink.h"

#include <QString>

namespace Game::Unit {

class CUnit;
class CMovableUnit;

// Switches a repeating move timer off for its lifetime and back on at its end, even when the answer fails, so
// no tick runs while the question and what its answer asks (the deletion's confirmation) are open. With the
// timer not repeating (an instant move), the units are announced as changed instead, so the map shows the
// positions reached while the question is open.
class HeldMoveTimer {
public:
    HeldMoveTimer();
    ~HeldMoveTimer();
    HeldMoveTimer(const HeldMoveTimer&) = delete;
    HeldMoveTimer& operator=(const HeldMoveTimer&) = delete;

    // Whether one is held: a moving unit's question is open, within a move's step.
    static bool IsHeld() { return held_ > 0; }

private:
    bool wasRepeating_ = false;
    static inline int held_ = 0;
};

// Asks "TN <description><what>" with "Continue Movement", "Delete Unit" and "Stop Unit". The caller holds the
// move timer (HeldMoveTimer) until it has carried the answer out.
Shell::Answer AskAboutMovingUnit(const CUnit& unit, const QString& what);

// An aircraft's or subsurface unit's assigned value from the last past waypoint, so it holds the leg it was
// on; kept as it is when the unit has no past waypoint.
void AssignFromLastPastWaypoint(CMovableUnit& unit);

} // namespace Game::Unit
