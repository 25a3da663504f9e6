// The status reset. The turn interval, the selection and the open-window flags outlive it on purpose:
// the windows that own them clear them themselves.
#include "model/Status.h"

#include "shell/Clock.h"
#include "shell/Failure.h"

namespace Game::Status {

Shell::GameTime Now()
{
    // Local wall-clock fields taken as game time, so the clock reads what the user's watch reads.
    const QDateTime now = Shell::Clock::Now();
    const QDate d = now.date();
    const QTime t = now.time();
    return Shell::GameTime::FromFields(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()).value();
}

void Reset()
{
    Shell::Guarded("Game.Status.Reset", [] {
        Phase = PlottingPhase;
        IsRefereeMode = true;
        IsScenarioSaved = false;
        IsReplayMode = false;
        IsCopyMode = false;
        IsAddingWaypoint = false;
        IsRelocateMode = false;
        ScenarioName.clear();
        IsScenarioLoaded = false;
        CurrentTurnTime = Now();
        CurrentPositionTime = Now();
        MovementEndTime = Now();
        OneSecond = 1;
        PlayerSide = QStringLiteral("Referee");
        IsUnitWindowOpen = false;
        UseNewMap = false;
        SaveMovementTracks = true;
    });
}

} // namespace Game::Status
