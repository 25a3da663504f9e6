/*
 * Places formation members around their centre unit by bearing and distance, and hands them the
 * formation's course and speed. SetMembersDown moves the units themselves, while SetDownPlaces
 * works out the same positions for a given clock and moves nothing; SetDownUnits keeps just its
 * keys. Both read the course and speed stored in the formation, so a new centre motion has to be
 * taken before members are set down by it.
 */
#include "formations/StationKeeping.h"

#include "model/RangeBearing.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "shell/Failure.h"

#include <cmath>

namespace Formations::Stations {
namespace {

std::int64_t WholeKnots(double speed)
{
    const double whole = std::trunc(speed);
    // The test comes before the cast because converting NaN, infinity or a value beyond the 64-bit
    // range is undefined; the limit lies just under 2^63. Truncation goes towards zero, so -3.7
    // gives -3.
    Shell::Check(std::isfinite(whole) && std::abs(whole) < 9.0e18, "speed out of range");
    return static_cast<std::int64_t>(whole);
}

} // namespace

std::shared_ptr<Game::Unit::CMovableUnit> MovableCentre(const Roster& roster)
{
    if (!roster.Centre)
        return nullptr;
    auto unit = roster.Centre->Unit.lock();
    if (!Game::Unit::AsMovable(unit.get()))
        return nullptr;
    return std::static_pointer_cast<Game::Unit::CMovableUnit>(std::move(unit));
}

void TakeCentreMotion(cFormation& formation, const Game::Unit::CMovableUnit& centre)
{
    TakeMotion(formation, centre.Course, centre.Speed);
}

void TakeMotion(cFormation& formation, double course, double speed)
{
    formation.Course = course;
    formation.Speed = WholeKnots(speed);
}

void SetMembersDown(const cFormation& formation, const Roster& roster, const Game::Unit::CUnit& centre,
                    bool relativeToCourse)
{
    const QPointF origin = centre.Location;
    for (const auto& entry : roster.Entries) {
        const auto unit = entry.Member->Unit.lock();
        // The centre is passed over before the checks, so it needs no station. A null unit never
        // equals the centre's address and goes on to the check below.
        if (unit.get() == &centre)
            continue;
        Shell::Check(unit != nullptr, "formation member without a unit");
        Shell::Check(entry.Station != nullptr, "formation member without a station in force");
        // With course 90 and station bearing 45 the angle is 135 relative to the course, and 45
        // relative to north.
        const double angle = relativeToCourse ? formation.Course + entry.Station->Bearing : entry.Station->Bearing;
        auto& direction = entry.Direction;
        direction.Take(angle);
        const double distance = entry.Station->Distance;
        // Sine goes to x and cosine to y because bearings run clockwise from north (+y): angle 90
        // at distance 2 from (10, 5) gives (12, 5).
        unit->Location = QPointF(origin.x() + direction.Sin() * distance, origin.y() + direction.Cos() * distance);
        if (auto* movable = Game::Unit::AsMovable(unit.get())) {
            movable->Course = formation.Course;
            movable->Speed = static_cast<double>(formation.Speed);
        }
    }
}

std::unordered_set<const Game::Unit::CUnit*> SetDownUnits(const Shell::GameTime& clock)
{
    std::unordered_set<const Game::Unit::CUnit*> setDown;
    for (const auto& [unit, place] : SetDownPlaces(clock))
        setDown.insert(unit);
    return setDown;
}

std::unordered_map<const Game::Unit::CUnit*, SetDownPlace> SetDownPlaces(const Shell::GameTime& clock)
{
    std::unordered_map<const Game::Unit::CUnit*, SetDownPlace> places;
    for (const FormationPtr& formation : FormationArray) {
        const FormationTypes type = Records::Present(formation)->FormationType;
        if (type != FormationTypes::RelativeToCompass && type != FormationTypes::RelativeToCourse)
            continue;
        const auto roster = RosterAt(*formation, clock);
        const auto centre = MovableCentre(*roster);
        if (!centre)
            continue;
        for (const auto& entry : roster->Entries) {
            const auto unit = entry.Member->Unit.lock();
            if (!unit || unit == centre)
                continue;
            // The entry is made before the station test, so a member without a station still
            // counts as set down, with course and speed but an empty Place.
            SetDownPlace& setDown = places[unit.get()];
            setDown.Course = formation->Course;
            setDown.Speed = double(formation->Speed);
            if (!entry.Station)
                continue;
            const double bearing = type == FormationTypes::RelativeToCourse ? formation->Course + entry.Station->Bearing
                                                                            : entry.Station->Bearing;
            const double a = Game::DegreesToRadians(bearing);
            setDown.Place = QPointF(centre->Location.x() + std::sin(a) * entry.Station->Distance,
                                    centre->Location.y() + std::cos(a) * entry.Station->Distance);
        }
    }
    return places;
}

} // namespace Formations::Stations
