// One second of a formation's movement: the centre (a column's lead) makes its own step and the formation takes
// its course and speed; members of the two station types are set down on their stations around it, the members
// of a column step along the routes their preparation gave them. A centre deleted in its step ends the formation:
// the members sail on by themselves. A fault in the records would come back every second, so it is logged once
// while it lasts.
#include "formations/FormationMovement.h"

#include "formations/StationKeeping.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "movement/TrackRecords.h"
#include "shell/RepeatingFailures.h"

namespace Formations {
namespace {

// The centre's step deleted it, and the formation with it: the members sail on as free units from where the
// formation set them down, on its course and speed, this second too (as a column's followers do), each recording
// how it sets off, since nothing in its track holds that; a replay's members follow those records. Their flags the
// second's end clears.
void SailOn(const Roster& roster, const Game::Unit::CMovableUnit& centre)
{
    for (const auto& entry : roster.Entries) {
        const auto held = entry.Member->Unit.lock();
        auto* unit = Game::Unit::AsMovable(held.get());
        if (!unit || unit == &centre || !Game::IsUnitActive(*unit))
            continue;
        if (!Game::Status::IsReplayMode)
            Game::WayPoint::RecordSetOff(*unit);
        unit->CalcMoveVector();
        if (unit->Speed > 0)
            unit->Move();
    }
}

void StationStep(const FormationPtr& formation, bool relativeToCourse, const char* where)
{
    Shell::TickFailures().Guard(where, [&] {
        const auto roster = RosterAt(*Records::Present(formation), Game::Status::CurrentPositionTime);
        const auto centre = Stations::MovableCentre(*roster);
        if (!centre)
            return;
        centre->Move();
        if (centre->PositionTimeDeleted <= Game::Status::CurrentPositionTime) {
            SailOn(*roster, *centre);
            return;
        }
        Stations::TakeCentreMotion(*formation, *centre);
        Stations::SetMembersDown(*formation, *roster, *centre, relativeToCourse);
    });
}

} // namespace

void Move(const FormationPtr& formation)
{
    Shell::TickFailures().Guard("Formations.Move", [&] { Movement::DoMove(formation); });
}

namespace Movement {

void DoMove(const FormationPtr& formation)
{
    Shell::TickFailures().Guard("Formations.Movement.DoMove", [&] {
        switch (Records::Present(formation)->FormationType) {
        case FormationTypes::Column: MoveColumnFormation(formation); break;
        case FormationTypes::RelativeToCompass: MoveCompassFormation(formation); break;
        case FormationTypes::RelativeToCourse: MoveCourseFormation(formation); break;
        }
    });
}

void MoveCourseFormation(const FormationPtr& formation)
{
    StationStep(formation, true, "Formations.Movement.MoveCourseFormation");
}

void MoveCompassFormation(const FormationPtr& formation)
{
    StationStep(formation, false, "Formations.Movement.MoveCompassFormation");
}

void MoveColumnFormation(const FormationPtr& formation)
{
    Shell::TickFailures().Guard("Formations.Movement.MoveColumnFormation", [&] {
        const auto roster = RosterAt(*Records::Present(formation), Game::Status::CurrentPositionTime);
        const auto lead = Stations::MovableCentre(*roster);
        if (!lead)
            return;
        // The lead steps at its own place in the list; each member keeps to its own route.
        for (const auto& entry : roster->Entries) {
            const auto held = entry.Member->Unit.lock();
            auto* unit = Game::Unit::AsMovable(held.get());
            if (!unit)
                continue;
            unit->Move();
            if (unit == lead.get())
                Stations::TakeCentreMotion(*formation, *lead);
        }
    });
}

} // namespace Movement
} // namespace Formations
