// The range and final-waypoint question and the move timer held around it.
#include "model/MovingUnitQuestion.h"

#include "model/Unit.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "shell/WindowMainLink.h"

namespace Game::Unit {

// The hold counts up before the timer is switched off or the signal sent, so code run by either
// already sees IsHeld() true. A second hold opened inside the first finds the timer off, so its
// own end leaves it off and the outer hold restarts it.
HeldMoveTimer::HeldMoveTimer()
{
    ++held_;
    auto& window = Shell::WindowMain();
    wasRepeating_ = window.MoveTimerMode() == Shell::TimerMode::Repeating;
    if (wasRepeating_)
        window.SetMoveTimerMode(Shell::TimerMode::Off);
    else
        emit Shell::Changes::Get().UnitChanged(nullptr);
}

HeldMoveTimer::~HeldMoveTimer()
{
    --held_;
    if (wasRepeating_)
        Shell::WindowMain().SetMoveTimerMode(Shell::TimerMode::Repeating);
}

Shell::Answer AskAboutMovingUnit(const CUnit& unit, const QString& what)
{
    const Shell::ThreeButtonQuestion question{
        QStringLiteral("TN ") + Description(unit) + what,
        QStringLiteral("What do you want to do with it?"),
        QStringLiteral("Continue Movement"),
        QStringLiteral("Delete Unit"),
        QStringLiteral("Stop Unit"),
    };
    return Shell::WindowMain().Ask(question);
}

void AssignFromLastPastWaypoint(CMovableUnit& unit)
{
    // A unit without a vertical part has nothing to assign and returns here, as does one that has
    // no past waypoints.
    const auto vertical = unit.Vertical();
    if (!vertical || unit.PastWaypoints.empty())
        return;
    const auto& last = unit.PastWaypoints.back();
    // Checked before the assignment, so a null entry leaves the assigned value as it was.
    Shell::Check(last != nullptr, "missing past waypoint");
    *vertical->Assigned = last->AssignedAltitudeDepth;
}

} // namespace Game::Unit
