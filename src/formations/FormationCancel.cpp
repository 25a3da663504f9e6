// Cancelling or undoing a move for the formations: the centre (every member of a column) comes back to where it
// stood at the turn's start, the waypoints it reached during the move go back to the front of its route, and the
// members of the station types come back where the move found them, on station or off it where the referee put
// them; only a member the move's start did not record is set down again around the restored centre.
#include "formations/FormationMovement.h"

#include "formations/StationKeeping.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "movement/MoveStart.h"
#include "shell/Failure.h"

namespace Formations {
namespace {

using Game::Unit::CMovableUnit;

// As every other unit comes back: the move start's own record, else the times of the track.
void RestoreStart(CMovableUnit& unit)
{
    Game::Movement::TakeBackUnit(unit);
}

void CancelStationFormation(const FormationPtr& formation, bool relativeToCourse, const char* where)
{
    Shell::Guarded(where, [&] {
        SetUnitFormationFlag(formation, false);
        const auto roster = RosterAt(*Records::Present(formation), Game::Status::CurrentPositionTime);
        const auto centre = Stations::MovableCentre(*roster);
        if (!centre)
            return;
        RestoreStart(*centre);
        Stations::TakeCentreMotion(*formation, *centre);
        Stations::SetMembersDown(*formation, *roster, *centre, relativeToCourse);
        for (const auto& entry : roster->Entries)
            if (const auto unit = entry.Member->Unit.lock(); unit && unit != centre)
                Game::Movement::TakeBackPlace(*unit);
    });
}

} // namespace

void CancelMovement(const FormationPtr& formation)
{
    Shell::Guarded("Formations.CancelMovement", [&] { Movement::DoCancel(formation); });
}

namespace Movement {

void DoCancel(const FormationPtr& formation)
{
    Shell::Guarded("Formations.Movement.DoCancel", [&] {
        switch (Records::Present(formation)->FormationType) {
        case FormationTypes::Column: CancelColumnMovement(formation); break;
        case FormationTypes::RelativeToCompass: CancelCompassMovement(formation); break;
        case FormationTypes::RelativeToCourse: CancelCourseMovement(formation); break;
        }
    });
}

void CancelCourseMovement(const FormationPtr& formation)
{
    CancelStationFormation(formation, true, "Formations.Movement.CancelCourseMovement");
}

void CancelCompassMovement(const FormationPtr& formation)
{
    CancelStationFormation(formation, false, "Formations.Movement.CancelCompassMovement");
}

void CancelColumnMovement(const FormationPtr& formation)
{
    Shell::Guarded("Formations.Movement.CancelColumnMovement", [&] {
        SetUnitFormationFlag(formation, false);
        const auto roster = RosterAt(*Records::Present(formation), Game::Status::CurrentPositionTime);
        const auto lead = Stations::MovableCentre(*roster);
        if (!lead)
            return;
        for (const auto& entry : roster->Entries)
            if (auto unit = std::dynamic_pointer_cast<CMovableUnit>(entry.Member->Unit.lock()))
                RestoreStart(*unit);
        Stations::TakeCentreMotion(*formation, *lead);
    });
}

} // namespace Movement
} // namespace Formations
