// The range and final-waypoint question with the move timer held.
#include "model/MovingUnitQuestion.h"

#include "model/Unit.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "shell/WindowMainLink.h"

namespace Game::Unit {
namespace {

// Switches a repeating move timer off for its lifetime, so even a failing answer lets the move go on. An
// instant move has drawn nothing since it began: it announces the units' new places, so the question is asked
// over the map as it stands.
class HeldMoveTimer {
public:
    HeldMoveTimer()
    {
        wasRepeating_ = Shell::WindowMain().MoveTimerMode() == Shell::TimerMode::Repeating;
        if (wasRepeating_)
            Shell::WindowMain().SetMoveTimerMode(Shell::TimerMode::Off);
        else
            emit Shell::Changes::Get().UnitChanged(nullptr);
    }
    ~HeldMoveTimer()
    {
        if (wasRepeating_)
            Shell::WindowMain().SetMoveTimerMode(Shell::TimerMode::Repeating);
    }
    HeldMoveTimer(const HeldMoveTimer&) = delete;
    HeldMoveTimer& operator=(const HeldMoveTimer&) = delete;

private:
    bool wasRepeating_ = false;
};

} // namespace

Shell::Answer AskAboutMovingUnit(const CUnit& unit, const QString& what)
{
    const Shell::ThreeButtonQuestion question{
        QStringLiteral("TN ") + Description(unit) + what,
        QStringLiteral("What do you want to do with it?"),
        QStringLiteral("Continue Movement"),
        QStringLiteral("Delete Unit"),
        QStringLiteral("Stop Unit"),
    };
    HeldMoveTimer held;
    return Shell::WindowMain().Ask(question);
}

void AssignFromLastPastWaypoint(CMovableUnit& unit)
{
    const auto vertical = unit.Vertical();
    if (!vertical || unit.PastWaypoints.empty())
        return;
    const auto& last = unit.PastWaypoints.back();
    Shell::Check(last != nullptr, "missing past waypoint");
    *vertical->Assigned = last->AssignedAltitudeDepth;
}

} // namespace Game::Unit
