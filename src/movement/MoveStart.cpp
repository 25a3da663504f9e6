// The start of a move, its cancelling and its undoing.
#include "movement/MoveStart.h"

#include "formations/FormationMovement.h"
#include "formations/StationKeeping.h"
#include "model/Edits.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "movement/ControlPanels.h"
#include "movement/MoveEnds.h"
#include "movement/MoveTimer.h"
#include "movement/TrackRecords.h"
#include "movement/TurnSaves.h"
#include "movement/UnitRemoval.h"
#include "movement/WayPoint.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"
#include "shell/WindowMainLink.h"

#include <QHash>
#include <algorithm>
#include <optional>

namespace Game::Movement {
namespace {

using WayPoint::WayPointPtr;

// The altitude or depth, the assigned one and the two rates, as Unit::VerticalFields names them.
struct VerticalState {
    double value = 0;
    std::int64_t rateUp = 0;
    std::int64_t rateDown = 0;
    std::int64_t assigned = 0;
};

// A unit as the move found it.
struct StartState {
    std::weak_ptr<Unit::CUnit> unit;
    QPointF location;
    double course = 0;
    double speed = 0;
    std::optional<VerticalState> vertical; // aircraft and subsurface units
    WayPointPtr lastBefore; // the newest past waypoint before the move; nullptr for an empty track
    std::vector<WayPointPtr> route; // its future waypoints, for a unit the move deletes
    double range = -1;
};

std::optional<VerticalState> VerticalOf(Unit::CMovableUnit& unit)
{
    const auto fields = unit.Vertical();
    if (!fields)
        return std::nullopt;
    return VerticalState{*fields->Value, *fields->RateUp, *fields->RateDown, *fields->Assigned};
}

// What the move changed of the unit itself, its track aside: place, course, speed, altitude or depth with its
// leg's values, and the range it spent.
void PutBackState(Unit::CMovableUnit& unit, const StartState& state)
{
    unit.Location = state.location;
    unit.Course = state.course;
    unit.Speed = state.speed;
    unit.Range = state.range;
    const auto fields = unit.Vertical();
    if (fields && state.vertical) {
        *fields->Value = state.vertical->value;
        *fields->RateUp = state.vertical->rateUp;
        *fields->RateDown = state.vertical->rateDown;
        *fields->Assigned = state.vertical->assigned;
    }
}

// What the move under way or last finished began with: the turn's start it began at, each unit's state and the
// ends a deletion stamps. A unit that has gone since is never matched, as everything holds it weakly; a record
// of another turn's start is never used.
struct StartRecord {
    Shell::GameTime turnStart;
    QHash<const Unit::CUnit*, StartState> states;
    std::optional<MoveEnds> ends;
};

StartRecord& Record()
{
    static StartRecord record;
    return record;
}

template <class Visit> void ForEachMovable(Visit&& visit)
{
    for (std::size_t i = 0; i < UnitArray.size(); ++i) {
        const UnitPtr unit = UnitArray[i];
        if (unit && Unit::IsMovable(unit->GetKind()))
            visit(unit, *static_cast<Unit::CMovableUnit*>(unit.get()));
    }
}

// Before the formations touch their units: every unit there is, so the formation units come back too, the
// units that cannot move by their place alone (a station formation sets them down).
void RecordStart()
{
    auto& record = Record();
    record.states.clear();
    record.ends.reset();
    record.turnStart = Status::CurrentTurnTime;
    for (const UnitPtr& unit : UnitArray) {
        if (!unit || !IsUnitActive(*unit))
            continue;
        Unit::CMovableUnit* movable = Unit::AsMovable(unit.get());
        if (!movable) {
            record.states.insert(unit.get(), StartState{unit, unit->Location});
            continue;
        }
        const WayPointPtr last = movable->PastWaypoints.empty() ? nullptr : movable->PastWaypoints.back();
        record.states.insert(unit.get(), StartState{unit, movable->Location, movable->Course, movable->Speed,
                                                    VerticalOf(*movable), last, movable->FutureWaypoints,
                                                    movable->Range});
    }
    record.ends = MoveEnds::Record();
}

// What the plotting changed of the members' own values is theirs whatever becomes of the move: recorded before the
// start is, a take-back keeps it.
void RecordOwnValuesOfMembers()
{
    const auto setDown = Shell::Guarded("Game.Movement.StartMove", [] {
        return Formations::Stations::SetDownPlaces(Status::CurrentPositionTime);
    });
    ForEachMovable([&](const UnitPtr& unit, Unit::CMovableUnit& movable) {
        if (!IsUnitActive(movable))
            return;
        if (const auto it = setDown.find(unit.get()); it != setDown.end())
            WayPoint::RecordOwnValues(movable, it->second.Place, it->second.Course, it->second.Speed);
    });
}

bool RecordFitsTurn()
{
    return Record().turnStart == Status::CurrentTurnTime;
}

const StartState* StartStateOf(const Unit::CUnit& unit)
{
    if (!RecordFitsTurn())
        return nullptr;
    const auto& states = Record().states;
    const auto it = states.constFind(&unit);
    if (it == states.constEnd() || it->unit.lock().get() != &unit)
        return nullptr;
    return &*it;
}

bool IsStartWaypoint(const WayPoint::CWayPoint& point, Shell::GameTime turnStart)
{
    return point.IsTurnTime && point.PositionTime == turnStart;
}

// Everything after the waypoint that ended the track at the start came with this move: the records of its start
// and end are dropped, the waypoints reached go back to the front of the route in their order.
bool TakeBackFromStartState(Unit::CMovableUnit& unit, const StartState& state)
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
        if (past[i] && !past[i]->IsTurnTime)
            reached.push_back(past[i]);
    }
    past.resize(keep);
    unit.FutureWaypoints.insert(unit.FutureWaypoints.begin(), reached.begin(), reached.end());
    PutBackState(unit, state);
    return true;
}

// The start of the turn before the one that starts at the time; none for the first.
std::optional<Shell::GameTime> TurnBefore(Shell::GameTime turnStart)
{
    for (std::size_t i = 1; i < TurnArray.size(); ++i)
        if (TurnArray[i].TurnTime == turnStart)
            return TurnArray[i - 1].TurnTime;
    return std::nullopt;
}

// Whether the record ending the track at the turn's start is this move's own start. It may instead be the end of
// the move before, which the start then did not repeat: a move records its end only where it added to the track
// and the track does not end at the clock, so that end follows a point of the move before.
bool IsOwnStartRecord(const std::vector<WayPointPtr>& past, Shell::GameTime turnStart)
{
    if (past.size() < 2)
        return true;
    const WayPointPtr& before = past[past.size() - 2];
    if (!before || !before->PositionTime)
        return true;
    if (*before->PositionTime == turnStart)
        return true;
    const std::optional<Shell::GameTime> moveBefore = TurnBefore(turnStart);
    return !moveBefore || *before->PositionTime < *moveBefore;
}

// The altitude or depth a point of the track holds; a record of the unit's state holds its leg's values too.
void TakeVerticalFrom(Unit::CMovableUnit& unit, const WayPoint::CWayPoint& point)
{
    const auto fields = unit.Vertical();
    if (!fields)
        return;
    *fields->Value = point.AltitudeDepth;
    if (!point.IsTurnTime)
        return;
    *fields->RateUp = point.Ascent;
    *fields->RateDown = point.Descent;
    *fields->Assigned = point.AssignedAltitudeDepth;
}

// Without a state, the times tell: later waypoints go back to the route and later records go, a record at the
// turn's start gives back the unit's position, course, speed and vertical values, and goes when it is this move's
// own. A route waypoint reached at that very time stays in the track and gives back the position and the altitude
// or depth only.
void TakeBackByTimes(Unit::CMovableUnit& unit, Shell::GameTime turnStart)
{
    auto& past = unit.PastWaypoints;
    while (!past.empty()) {
        const WayPointPtr last = past.back();
        if (!last || !last->PositionTime || *last->PositionTime < turnStart)
            return;
        if (*last->PositionTime > turnStart) {
            if (!last->IsTurnTime)
                unit.FutureWaypoints.insert(unit.FutureWaypoints.begin(), last);
            past.pop_back();
            continue;
        }
        unit.Location = last->Location;
        TakeVerticalFrom(unit, *last);
        if (last->IsTurnTime) {
            unit.Course = last->Course;
            unit.Speed = last->Speed;
            if (IsOwnStartRecord(past, turnStart))
                past.pop_back();
        }
        return;
    }
}

// A unit the move deleted gets its route back as the move found it. Its track keeps what it held before the move
// and the start waypoints the take-back itself reads; the deletion's own record and the waypoints reached go,
// those being in the route again.
void GiveBackRoute(Unit::CMovableUnit& unit, const StartState& state, Shell::GameTime turnStart)
{
    auto& past = unit.PastWaypoints;
    auto from = past.begin();
    bool byTimes = false;
    if (state.lastBefore) {
        const auto before = std::find(past.begin(), past.end(), state.lastBefore);
        byTimes = before == past.end(); // the track was changed since: only the times tell what the move added
        if (!byTimes)
            from = before + 1;
    }
    const auto cameWithMove = [&](const WayPointPtr& point) {
        if (!point || IsStartWaypoint(*point, turnStart))
            return false;
        return !byTimes || (point->PositionTime && *point->PositionTime > turnStart);
    };
    past.erase(std::remove_if(from, past.end(), cameWithMove), past.end());
    unit.FutureWaypoints = state.route;
    unit.Range = state.range;
}

// The deletions of the move taken back, with all they ended; then each unit the move deleted has its route.
void TakeBackDeletions()
{
    auto& record = Record();
    if (!RecordFitsTurn() || !record.ends)
        return;
    const Shell::GameTime turnStart = Status::CurrentTurnTime;
    for (const UnitPtr& unit : record.ends->Restore()) {
        const StartState* state = StartStateOf(*unit);
        if (state && Unit::IsMovable(unit->GetKind()))
            GiveBackRoute(*static_cast<Unit::CMovableUnit*>(unit.get()), *state, turnStart);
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
        Status::SelectedWaypoint.reset();
        Shell::WindowMain().SetMoveTimerMode(Shell::TimerMode::Off);
        IsPaused = false;
        Status::CurrentPositionTime = Status::CurrentTurnTime;
        Status::MovementEndTime = Status::CurrentPositionTime;
        Status::Phase = Status::PlottingPhase;
        TakeBackDeletions();
        ForEachMovable([&](const UnitPtr&, Unit::CMovableUnit& unit) {
            if (unit.FormationMovement || !IsUnitActive(unit))
                return;
            TakeBackUnit(unit);
        });
        for (std::size_t i = 0; i < Formations::FormationArray.size(); ++i) {
            const Formations::FormationPtr formation = Formations::FormationArray[i];
            Formations::CancelMovement(formation);
        }
        // Spent: the move it describes is gone.
        ForgetMoveStart();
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
            Status::CurrentPositionTime.AddSeconds(Status::CurrentTurnInterval.Clamped().TotalSeconds());
        Shell::TickFailures().Forget();
        RecordOwnValuesOfMembers();
        RecordStart();
        Formations::PrepareForMovement();
        ForEachMovable([](const UnitPtr&, Unit::CMovableUnit& unit) {
            if (unit.FormationMovement || !IsUnitActive(unit))
                return;
            // Kept for a deletion during the move, which records them of a unit without a route: also of a unit at
            // rest, whose course its track must keep.
            unit.OldSpeed = unit.Speed;
            unit.OldCourse = unit.Course;
            if (!(unit.Speed > 0)) {
                WayPoint::RecordChangeAtStart(unit);
                return;
            }
            WayPoint::RecordMoveStart(unit);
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

void DoMove()
{
    Shell::Guarded("Game.Movement.DoMove", [] {
        if (Status::Phase == Status::MovementPhase) {
            CancelMove();
            return;
        }
        if (!Controls::CanStartMove())
            return;
        // Before anything changes: a dismissed dialog starts the move all the same.
        OfferSetupFile();
        StartMove();
    });
}

void TakeBackUnit(Unit::CMovableUnit& unit)
{
    const Shell::GameTime turnStart = Status::CurrentTurnTime;
    const StartState* state = StartStateOf(unit);
    if (!state || !TakeBackFromStartState(unit, *state))
        TakeBackByTimes(unit, turnStart);
}

bool TakeBackPlace(Unit::CUnit& unit)
{
    const StartState* state = StartStateOf(unit);
    if (!state)
        return false;
    if (Unit::CMovableUnit* movable = Unit::AsMovable(&unit))
        PutBackState(*movable, *state);
    else
        unit.Location = state->location;
    return true;
}

void ForgetMoveStart()
{
    Record().states.clear();
    Record().ends.reset();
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
