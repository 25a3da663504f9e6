/*
 * Notes the end stamps of units, bearings and formations through weak pointers, and later puts
 * back those that deletions have moved. Restore works in two passes: the units come first, since a
 * changed deletion time there yields the list of times the second pass matches bearings,
 * formations, memberships and stations against. Nothing links an end to the deletion that caused
 * it, so equal times are the only test. The record itself stays unchanged.
 */
#include "movement/MoveEnds.h"

#include "formations/Formation.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "sensing/Bearing.h"
#include "shell/Failure.h"

#include <algorithm>

namespace Game::Movement {
namespace {

template <class T> const std::shared_ptr<T>& Present(const std::shared_ptr<T>& record, const char* what)
{
    Shell::Check(record != nullptr, what);
    return record;
}

// Puts the kept end back where a deletion moved it, on a record still there: its end is now one of the times
// units were deleted at. True when it did.
template <class T, class Field>
bool PutBack(const std::pair<std::weak_ptr<T>, std::optional<Shell::GameTime>>& kept, Field T::*field,
             const std::vector<Shell::GameTime>& deletions)
{
    const std::shared_ptr<T> record = kept.first.lock();
    if (!record)
        return false;
    // A reference into the record, so it shows the new value once the field is written; the tests
    // have to come first.
    const std::optional<Shell::GameTime>& end = record.get()->*field;
    if (end == kept.second || !end || std::find(deletions.begin(), deletions.end(), *end) == deletions.end())
        return false;
    record.get()->*field = kept.second;
    return true;
}

} // namespace

MoveEnds MoveEnds::Record()
{
    MoveEnds ends;
    for (const UnitPtr& unit : UnitArray) {
        Present(unit, "missing unit in the unit list");
        // Units already deleted are recorded too: their time compares equal in Restore, so an
        // earlier deletion stands.
        ends.units_.push_back({unit, unit->PositionTimeDeleted, unit->ShowSunk});
        for (const PassiveBearings::BearingPtr& bearing : unit->BearingArray)
            ends.bearings_.emplace_back(Present(bearing, "missing bearing"), bearing->PositionTimeEnd);
    }
    for (const Formations::FormationPtr& formation : Formations::FormationArray) {
        KeptFormation kept{{Present(formation, "missing formation"), formation->PositionTimeDeleted}, {}, {}};
        for (const Formations::MemberPtr& member : formation->Members) {
            kept.members.emplace_back(Present(member, "missing formation member"), member->PositionTimeRemoved);
            for (const Formations::PositionPtr& station : member->Positions)
                kept.stations.emplace_back(Present(station, "missing station"), station->PositionTimeStop);
        }
        ends.formations_.push_back(std::move(kept));
    }
    return ends;
}

std::vector<UnitPtr> MoveEnds::Restore() const
{
    std::vector<UnitPtr> undeleted;
    std::vector<Shell::GameTime> deletions;
    for (const KeptUnit& kept : units_) {
        const UnitPtr unit = kept.unit.lock();
        if (!unit || unit->PositionTimeDeleted == kept.deleted)
            continue;
        // Read before the kept time overwrites it below. A unit deleted at 10:00:05 lists 10:00:05
        // and 10:00:06: a bearing ended at 10:00:06 gets its kept end back, one ended at 10:00:07
        // keeps its new one.
        deletions.push_back(unit->PositionTimeDeleted);
        // One answered at a moving unit's question ends the memberships with that second.
        deletions.push_back(unit->PositionTimeDeleted.AddSeconds(Status::OneSecond));
        unit->PositionTimeDeleted = kept.deleted;
        unit->ShowSunk = kept.showSunk;
        undeleted.push_back(unit);
    }
    if (deletions.empty())
        return undeleted;
    // Only what those deletions ended: an edit made while the move was paused keeps its own stamps.
    for (const auto& kept : bearings_)
        PutBack(kept, &PassiveBearings::CBearing::PositionTimeEnd, deletions);
    for (const KeptFormation& kept : formations_) {
        bool changed = PutBack(kept.formation, &Formations::cFormation::PositionTimeDeleted, deletions);
        // PutBack stands left of the ||, so it runs for each membership; with changed first, the
        // first success would skip the rest.
        for (const auto& member : kept.members)
            changed = PutBack(member, &Formations::cFormationMember::PositionTimeRemoved, deletions) || changed;
        for (const auto& station : kept.stations)
            changed = PutBack(station, &Formations::cFormationPosition::PositionTimeStop, deletions) || changed;
        // Marked once, after the last stamp is back, so that no lookup is rebuilt from a
        // half-restored formation.
        if (const Formations::FormationPtr formation = kept.formation.first.lock(); formation && changed)
            Formations::MarkEdited(*formation);
    }
    return undeleted;
}

} // namespace Game::Movement
