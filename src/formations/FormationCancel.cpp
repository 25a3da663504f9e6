// Cancelling or undoing a move for the formations: every unit comes back from its start waypoint (the past
// waypoint stamped with the turn's start), the waypoints it reached during the move go back to the front of its
// route, and the members of the station types are set down again around the restored centre.
#include "formations/FormationMovement.h"

#include "formations/StationKeeping.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Failure.h"

namespace Formations {
namespace {

using Game::Unit::CMovableUnit;

void RestoreStart(CMovableUnit& unit)
{
    const Shell::GameTime turnStart = Game::Status::CurrentTurnTime;
    auto& track = unit.PastWaypoints;
    for (std::size_t i = track.size(); i-- > 0;) {
        const auto waypoint = track[i];
        Shell::Check(waypoint != nullptr, "missing past waypoint");
        Shell::Check(waypoint->PositionTime.has_value(), "past waypoint without a time");
        if (*waypoint->PositionTime == turnStart) {
            unit.Location = waypoint->Location;
            unit.Course = waypoint->Course;
            unit.Speed = waypoint->Speed;
            track.erase(track.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        if (*waypoint->PositionTime > turnStart) {
            unit.FutureWaypoints.insert(unit.FutureWaypoints.begin(), Game::WayPoint::CopyWayPoint(waypoint));
            track.erase(track.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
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
