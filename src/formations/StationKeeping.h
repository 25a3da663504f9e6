// Keeping station on the centre unit: what the one-second step and the cancel of a formation share.
#pragma once

#include "formations/FormationRoster.h"

#include <QPointF>
#include <memory>

namespace Game::Unit {
class CUnit;
class CMovableUnit;
} // namespace Game::Unit

namespace Formations::Stations {

// The movable unit of the roster's centre member, or nullptr: such a formation keeps still.
std::shared_ptr<Game::Unit::CMovableUnit> MovableCentre(const Roster& roster);

// The formation takes the centre's course and its speed cut to whole knots (12.9 gives 12).
void TakeCentreMotion(cFormation& formation, const Game::Unit::CMovableUnit& centre);

// Sets every current member but the centre down on its station in force around the centre, its bearing counted
// from the formation's course or from north; movable members take the formation's course and whole-knot speed.
// Throws at a member without a unit or without a station in force; the members before it stay set down.
void SetMembersDown(const cFormation& formation, const Roster& roster, const Game::Unit::CUnit& centre,
                    bool relativeToCourse);

// Whether a formation relative to the compass or to its course sets the unit down at the clock: a current member
// of it, not its centre, under a movable centre. Its own track holds nothing of that time. Throws where the
// lookups fail.
bool IsSetDown(const Game::Unit::CUnit& unit, const Shell::GameTime& clock);

} // namespace Formations::Stations
