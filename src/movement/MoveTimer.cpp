// The move timer's ticks, the end of a move and the speed choices.
#include "movement/MoveTimer.h"

#include "formations/Formation.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "movement/MoveStep.h"
#include "movement/Movement.h"
#include "movement/TrackRecords.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "shell/WindowMainLink.h"

#include <algorithm>

namespace Game::Movement {
namespace {

// A unit whose next waypoint falls due exactly at the end of the move is put on it; the step never meets such a
// waypoint, since the last second starts one second before the end. Standing on it, the unit heads along the
// leg it sails next, as the step would have it do in the second after: so the map, the panels and the files
// show the course the next move flies.
void PassWaypointAtEnd(Unit::CMovableUnit& unit)
{
    if (unit.FormationMovement || !IsUnitActive(unit) || !(unit.Speed > 0) || unit.FutureWaypoints.empty())
        return;
    const WayPoint::WayPointPtr due = unit.FutureWaypoints.front();
    AdvanceWaypoint(unit);
    if (unit.FutureWaypoints.empty())
        NoFutureWaypoints(unit);
    else if (unit.FutureWaypoints.front() != due)
        TakeLegAhead(unit);
}

} // namespace

void AnnounceMoved()
{
    auto& changes = Shell::Changes::Get();
    emit changes.GameChanged();
    emit changes.UnitChanged(nullptr);
}

int ChooseMoveSpeed(int row)
{
    return Shell::Guarded(
        "Game.Movement.ChooseMoveSpeed",
        [row] {
            auto& window = Shell::WindowMain();
            const int chosen = std::clamp(row, 0, int(MoveSpeeds.size()) - 1);
            const MoveSpeed& speed = MoveSpeeds.at(std::size_t(chosen));
            // A running smooth move cannot turn instant halfway.
            if (speed.Instant && window.MoveTimerMode() == Shell::TimerMode::Repeating)
                return LastSpeedRow;
            window.SetMoveTimerPeriod(speed.Period);
            IsInstantMovement = speed.Instant;
            LastSpeedRow = chosen;
            return chosen;
        },
        LastSpeedRow);
}

void PauseMove()
{
    if (Status::Phase != Status::MovementPhase)
        return;
    // Resuming always repeats: an instant move paused before its one tick runs its rest a second per tick.
    IsPaused = !IsPaused;
    Shell::WindowMain().SetMoveTimerMode(IsPaused ? Shell::TimerMode::Off : Shell::TimerMode::Repeating);
}

void OnMoveTimer()
{
    Shell::Guarded("CustomTimer.Action", [] {
        // A tick left over after the move was closed or taken back moves nothing.
        if (Status::Phase != Status::MovementPhase)
            return;
        if (Shell::WindowMain().MoveTimerMode() == Shell::TimerMode::Repeating)
            SmoothMove();
        else
            InstantMove();
    });
}

void InstantMove()
{
    Shell::Guarded("CustomTimer.InstantMove", [] {
        // Up to the end the start fixed, never past it and never longer than a turn can last, whatever the
        // interval says now.
        const std::int64_t left = Status::MovementEndTime.Seconds() - Status::CurrentPositionTime.Seconds();
        const std::int64_t seconds = std::clamp<std::int64_t>(left, 0, DateInterval::Longest().TotalSeconds());
        for (std::int64_t s = 0; s < seconds; ++s)
            StepOneSecond();
        EndMove();
    });
}

void SmoothMove()
{
    Shell::Guarded("CustomTimer.SmoothMove", [] {
        // At or past, before the step and after it: a move whose end was missed, or that had no second to run,
        // still stops, and never runs past its end.
        auto reachedEnd = [] {
            if (Status::CurrentPositionTime < Status::MovementEndTime)
                return false;
            Shell::WindowMain().SetMoveTimerMode(Shell::TimerMode::Off);
            EndMove();
            return true;
        };
        if (reachedEnd())
            return;
        StepOneSecond();
        if (!reachedEnd())
            AnnounceMoved();
    });
}

void EndMove()
{
    for (std::size_t i = 0; i < UnitArray.size(); ++i) {
        Unit::CUnit* unit = UnitArray[i].get();
        if (unit && Unit::IsMovable(unit->GetKind()))
            PassWaypointAtEnd(*static_cast<Unit::CMovableUnit*>(unit));
    }
    // After the last questions: what each unit ends with, for a replay of this move's last leg.
    WayPoint::RecordMoveEnds();
    for (std::size_t i = 0; i < Formations::FormationArray.size(); ++i) {
        const Formations::FormationPtr formation = Formations::FormationArray[i];
        Formations::SetUnitFormationFlag(formation, false);
    }
    Status::Phase = Status::PostMovementPhase;
    IsPaused = false;
    AnnounceMoved();
}

} // namespace Game::Movement
