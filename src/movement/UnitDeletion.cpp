// Deleting a unit: the question, then the unit is ended at the movement clock. It stays in the unit list, so
// replays of earlier turns still show it.
#include "formations/Formation.h"
#include "formations/FormationRoster.h"
#include "model/Edits.h"
#include "model/Game.h"
#include "model/MovingUnitQuestion.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "movement/TrackRecords.h"
#include "movement/WayPoint.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "shell/SameText.h"
#include "shell/WindowMainLink.h"

namespace Game::Unit {
namespace {

Shell::Answer AskDeletion(const CUnit& unit)
{
    return Shell::WindowMain().Ask({
        QStringLiteral("Confirm deletion for unit"),
        QStringLiteral("TN ") + Description(unit),
        QStringLiteral("Confirm"),
        QStringLiteral("Show as Sunk"),
        QStringLiteral("Cancel"),
    });
}

// Ends the other units' bearings on the deleted unit. A bearing that had already ended keeps its end, so a
// replay of the turns before shows it as it was; one that names no emitter points at nothing to end.
void EndBearingsOn(const CUnit& deleted)
{
    const Shell::GameTime clock = Status::CurrentPositionTime;
    for (const auto& holder : UnitArray) {
        Shell::Check(holder != nullptr, "missing unit in the unit list");
        if (Shell::SameText(holder->IdNum, deleted.IdNum))
            continue;
        for (const auto& bearing : holder->BearingArray) {
            Shell::Check(bearing != nullptr, "missing bearing");
            const auto emitter = bearing->Emitter.lock();
            if (!emitter || !Shell::SameText(emitter->IdNum, deleted.IdNum))
                continue;
            if (!bearing->PositionTimeEnd || *bearing->PositionTimeEnd > clock)
                bearing->PositionTimeEnd = clock;
        }
    }
}

// The track keeps the unit's last state; the unit then stands still with no route. The motion vector is
// cleared too: a unit deleted from the final-waypoint question would otherwise move on for that second. Nor does
// a formation move it any longer: one deleted within a move, in a column, would keep the mark of its members
// that the move's end clears only for the members still in force, and a replay passes over a unit so marked.
void StopForGood(CMovableUnit& unit)
{
    WayPoint::CreateWaypoint(unit);
    // Deleted at a question within a step, it went down in that step: the second it started showed it as the move
    // had it, a turn's start too, which the stop from the next second tells a replay.
    if (HeldMoveTimer::IsHeld())
        WayPoint::RecordFromNextSecond(unit, 0);
    unit.FormationMovement = false;
    unit.Speed = 0;
    unit.Course = 0;
    unit.CalcMoveVector();
    unit.Range = -1;
    unit.FutureWaypoints.clear();
}

// A deletion answered at a moving unit's question, within the step of the second the clock starts, ends the unit's
// membership with that second: the formation moved it, or with its centre the whole formation, through that step,
// and the map showed them so at the clock. A replay then shows that second as play did, and the next without them.
Shell::GameTime MembershipEnd()
{
    const Shell::GameTime clock = Status::CurrentPositionTime;
    return HeldMoveTimer::IsHeld() ? clock.AddSeconds(Status::OneSecond) : clock;
}

// The members of the formations the unit holds the centre of, as a move paused between two steps flagged them: the
// deletion ends those formations there, and the members sail on by themselves from the next step, as a deletion
// within a step leaves them. None outside a paused move, where no flag is set, nor within a step, whose end
// clears them.
std::vector<std::shared_ptr<const Formations::Roster>> FlaggedMembersLedBy(const CUnit& unit)
{
    std::vector<std::shared_ptr<const Formations::Roster>> led;
    if (Status::Phase != Status::MovementPhase || HeldMoveTimer::IsHeld())
        return led;
    // A damaged formation fails here as its removal below fails: logged, the deletion going on.
    Shell::Guarded("Formations.RemoveUnitFromFormation", [&] {
        const Shell::GameTime clock = Status::CurrentPositionTime;
        for (const auto& formation : Formations::FormationArray) {
            Shell::Check(formation != nullptr, "missing formation");
            const auto roster = Formations::RosterAt(*formation, clock);
            if (roster->Centre && roster->Centre->Unit.lock().get() == &unit)
                led.push_back(roster);
        }
    });
    return led;
}

// Each records how it sets off, which a station formation that set it down recorded nothing of.
void SetOff(const Formations::Roster& roster)
{
    for (const auto& entry : roster.Entries) {
        const auto held = entry.Member->Unit.lock();
        auto* unit = AsMovable(held.get());
        if (!unit || !IsUnitActive(*unit))
            continue;
        unit->FormationMovement = false;
        WayPoint::RecordSetOff(*unit);
        unit->CalcMoveVector();
    }
}

} // namespace

void CUnit::DeleteUnit()
{
    bool confirmed = false;
    Shell::Guarded("Game.Unit.CUnit.DeleteUnit", [this, &confirmed] {
        const Shell::Answer answer = AskDeletion(*this);
        if (answer == Shell::Answer::Cancel)
            return;
        confirmed = true;
        ShowSunk = answer == Shell::Answer::Alternate;

        Status::SelectedUnit.reset();
        if (Status::IsRefereeMode)
            EndBearingsOn(*this);
        if (auto* movable = dynamic_cast<CMovableUnit*>(this))
            StopForGood(*movable);
        const auto led = FlaggedMembersLedBy(*this);
        Formations::RemoveUnitFromFormation(shared_from_this(), MembershipEnd());
        PositionTimeDeleted = Status::CurrentPositionTime;
        for (const auto& roster : led)
            SetOff(*roster);
    });
    // A deletion is an edit like any other, even one that failed half-way: it must not be lost when the program
    // quits. It is announced once the unit is done with.
    if (confirmed) {
        MarkDeleted(weak_from_this().lock());
        emit Shell::Changes::Get().SelectionChanged();
    }
}

} // namespace Game::Unit
