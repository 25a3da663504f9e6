// The start of a move, its cancelling and its undoing.
#include "movement/MoveStart.h"

#include "formations/FormationMovement.h"
#include "model/Edits.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "model/UnitRemoval.h"
#include "movement/MoveTimer.h"
#include "movement/WayPoint.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"
#include "shell/WindowMainLink.h"

#include <QHash>
#include <algorithm>

namespace Game::Movement {
namespace {

using WayPoint::WayPointPtr;

// A unit as the move found it.
struct StartState {
    std::weak_ptr<Unit::CUnit> unit;
    QPointF location;
    double course = 0;
    double speed = 0;
    WayPointPtr lastBefore; // the newest past waypoint before the move; nullptr for an empty track
};

// The states of the move under way or last finished, by unit. Kept until the next move starts; a unit that has
// gone since is never matched, as its state holds it weakly.
QHash<const Unit::CUnit*, StartState>& StartStates()
{
    static QHash<const Unit::CUnit*, StartState> states;
    return states;
}

template <class Visit> void ForEachMovable(Visit&& visit)
{
    for (std::size_t i = 0; i < UnitArray.size(); ++i) {
        const UnitPtr unit = UnitArray[i];
        if (unit && Unit::IsMovable(unit->GetKind()))
            visit(unit, *static_cast<Unit::CMovableUnit*>(unit.get()));
    }
}

// Before the formations touch their units: every unit there is, so the formation units come back too.
void RecordStartStates()
{
    auto& states = StartStates();
    states.clear();
    ForEachMovable([&](const UnitPtr& unit, Unit::CMovableUnit& movable) {
        if (!IsUnitActive(movable))
            return;
        const WayPointPtr last = movable.PastWaypoints.empty() ? nullptr : movable.PastWaypoints.back();
        states.insert(unit.get(), StartState{unit, movable.Location, movable.Course, movable.Speed, last});
    });
}

const StartState* StartStateOf(const Unit::CMovableUnit& unit)
{
    const auto& states = StartStates();
    const auto it = states.constFind(&unit);
    if (it == states.constEnd() || it->unit.lock().get() != &unit)
        return nullptr;
    return &*it;
}

bool IsStartWaypoint(const WayPoint::CWayPoint& point, Shell::GameTime turnStart)
{
    return point.IsTurnTime && point.PositionTime == turnStart;
}

// Everything after the waypoint that ended the track at the start came with this move: the start waypoints
// are dropped, the waypoints reached go back to the front of the route in their order.
bool TakeBackFromStartState(Unit::CMovableUnit& unit, const StartState& state, Shell::GameTime turnStart)
{
    auto& past = unit.PastWaypoints;
    std::size_t keep = 0;
    if (state.lastBefore) {
        const auto it = std::find(past.rbegin(), past.rend(), state.lastBefore);
        if (it == past.rend())
            return false; // the track was changed since: the times must tell
        keep = std::size_t(past.rend() - it);
    }
    std::vector<WayPointPtr> reached;
    for (std::size_t i = keep; i < past.size(); ++i) {
        if (past[i] && !IsStartWaypoint(*past[i], turnStart))
            reached.push_back(past[i]);
    }
    past.resize(keep);
    unit.FutureWaypoints.insert(unit.FutureWaypoints.begin(), reached.begin(), reached.end());
    unit.Location = state.location;
    unit.Course = state.course;
    unit.Speed = state.speed;
    return true;
}

// Without a state, the times tell: later waypoints go back to the route, a start waypoint at the turn's start
// gives back the unit's position, course and speed. A route waypoint reached at that very time stays in the
// track and gives back the position only.
void TakeBackByTimes(Unit::CMovableUnit& unit, Shell::GameTime turnStart)
{
    auto& past = unit.PastWaypoints;
    while (!past.empty()) {
        const WayPointPtr last = past.back();
        if (!last || !last->PositionTime || *last->PositionTime < turnStart)
            return;
        if (*last->PositionTime > turnStart) {
            unit.FutureWaypoints.insert(unit.FutureWaypoints.begin(), last);
            past.pop_back();
            continue;
        }
        unit.Location = last->Location;
        if (last->IsTurnTime) {
            unit.Course = last->Course;
            unit.Speed = last->Speed;
            past.pop_back();
        }
        return;
    }
}

// An undo also takes out the units made at the move's end (by the questions at last waypoints and empty
// ranges), with every reference to them; a cancel keeps every unit.
void TakeBack(const char* where, bool removeCreated)
{
    Shell::Guarded(where, [removeCreated] {
        if (removeCreated)
            RemoveUnitsCreatedAt(Status::CurrentPositionTime);
        Status::SelectedUnit.reset();
        Shell::WindowMain().SetMoveTimerMode(Shell::TimerMode::Off);
        IsPaused = false;
        Status::CurrentPositionTime = Status::CurrentTurnTime;
        Status::MovementEndTime = Status::CurrentPositionTime;
        Status::Phase = Status::PlottingPhase;
        ForEachMovable([&](const UnitPtr&, Unit::CMovableUnit& unit) {
            if (unit.FormationMovement || !IsUnitActive(unit))
                return;
            TakeBackUnit(unit);
        });
        for (std::size_t i = 0; i < Formations::FormationArray.size(); ++i) {
            const Formations::FormationPtr formation = Formations::FormationArray[i];
            Formations::CancelMovement(formation);
        }
        MarkEdited();
        emit Shell::Changes::Get().UnitChanged(nullptr);
        emit Shell::Changes::Get().SelectionChanged();
    });
}

} // namespace

void StartMove()
{
    Shell::Guarded("Game.Movement.StartMove", [] {
        if (Status::Phase != Status::PlottingPhase)
            return;
        Status::SelectedUnit.reset();
        Status::Phase = Status::MovementPhase;
        Status::MovementEndTime =
            Status::CurrentPositionTime.AddSeconds(Status::CurrentTurnInterval.TotalSeconds());
        Shell::TickFailures().Forget();
        RecordStartStates();
        Formations::PrepareForMovement();
        ForEachMovable([](const UnitPtr&, Unit::CMovableUnit& unit) {
            if (unit.FormationMovement || !IsUnitActive(unit) || !(unit.Speed > 0))
                return;
            // Set first, so a unit without a route records the course and speed it starts with.
            unit.OldSpeed = unit.Speed;
            unit.OldCourse = unit.Course;
            WayPoint::CreateWaypoint(unit);
            unit.CalcMoveVector();
        });
        IsPaused = false;
        Shell::WindowMain().SetMoveTimerMode(IsInstantMovement ? Shell::TimerMode::Single
                                                               : Shell::TimerMode::Repeating);
        MarkEdited();
        emit Shell::Changes::Get().UnitChanged(nullptr);
        emit Shell::Changes::Get().SelectionChanged();
    });
}

void TakeBackUnit(Unit::CMovableUnit& unit)
{
    const Shell::GameTime turnStart = Status::CurrentTurnTime;
    const StartState* state = StartStateOf(unit);
    if (!state || !TakeBackFromStartState(unit, *state, turnStart))
        TakeBackByTimes(unit, turnStart);
}

void ForgetMoveStart()
{
    StartStates().clear();
}

void CancelMove()
{
    if (Status::Phase == Status::MovementPhase)
        TakeBack("Game.Movement.CancelMove", false);
}

void UndoMove()
{
    if (Status::Phase == Status::PostMovementPhase)
        TakeBack("Game.Movement.UndoMove", true);
}

} // namespace Game::Movement
