// Keeping station on the centre unit: what the one-second step and the cancel of a formation share.
#pragma once

#include "formations/FormationRoster.h"

#include <QPointF>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace Game::Unit {
class CUnit;
class CMovableUnit;
} // namespace Game::Unit

namespace Formations::Stations {

// The movable unit of the roster's centre member, or nullptr: such a formation keeps still.
std::shared_ptr<Game::Unit::CMovableUnit> MovableCentre(const Roster& roster);

// The formation takes the centre's course and its speed cut to whole knots (12.9 gives 12).
void TakeCentreMotion(cFormation& formation, const Game::Unit::CMovableUnit& centre);
// The same from a course and speed the centre had.
void TakeMotion(cFormation& formation, double course, double speed);

// Sets every current member but the centre down on its station in force around the centre, its bearing counted
// from the formation's course or from north; movable members take the formation's course and whole-knot speed.
// Throws at a member without a unit or without a station in force; the members before it stay set down.
void SetMembersDown(const cFormation& formation, const Roster& roster, const Game::Unit::CUnit& centre,
                    bool relativeToCourse);

// The units the formations relative to the compass or to their course set down at the clock: their current
// members but the centres, under a movable centre. Their own tracks hold nothing of that time. Throws where the
// lookups fail.
std::unordered_set<const Game::Unit::CUnit*> SetDownUnits(const Shell::GameTime& clock);

// Where a unit set down stands and how it heads: the place its station in force gives it around the centre as it
// stands, at the formation's course as it is (none without a station in force), and that course and whole-knot
// speed, which the last step gave it.
struct SetDownPlace {
    std::optional<QPointF> Place;
    double Course = 0;
    double Speed = 0;
};

// The same units, each where the last step set it down, unless the plotting moved it or the centre since. Throws
// where the lookups fail.
std::unordered_map<const Game::Unit::CUnit*, SetDownPlace> SetDownPlaces(const Shell::GameTime& clock);

} // namespace Formations::Stations
