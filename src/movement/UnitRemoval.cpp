/*
 * Drops a set of units from the unit list, then clears what still names them, from the bearings of
 * the units that remain to the formations, the selection and the copied unit. Units are matched as
 * objects, not by their ids. Removal by creation time gathers its units first and hands them to
 * the same routine.
 */
#include "movement/UnitRemoval.h"

#include "formations/Formation.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "sensing/Bearing.h"
#include "shell/Failure.h"

#include <algorithm>

namespace Game {
namespace {

template <class T> void EraseIf(std::vector<T>& list, auto&& gone)
{
    list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
}

} // namespace

void RemoveUnits(const std::vector<UnitPtr>& units)
{
    if (units.empty())
        return;
    // Null is never a match, so empty entries and weak links whose unit is already gone are left
    // as they are.
    const auto removed = [&](const Unit::CUnit* unit) {
        return unit && std::find_if(units.begin(), units.end(), [&](const UnitPtr& u) { return u.get() == unit; }) !=
                           units.end();
    };
    // The caller's list still owns the units after this, so the weak links below can be resolved
    // and compared.
    EraseIf(UnitArray, [&](const UnitPtr& unit) { return removed(unit.get()); });
    for (const UnitPtr& holder : UnitArray) {
        Shell::Check(holder != nullptr, "missing unit in the unit list");
        EraseIf(holder->BearingArray, [&](const PassiveBearings::BearingPtr& bearing) {
            return bearing && (removed(bearing->Emitter.lock().get()) || removed(bearing->Observer.lock().get()));
        });
    }
    for (const Formations::FormationPtr& formation : Formations::FormationArray) {
        Shell::Check(formation != nullptr, "missing formation");
        const auto named = [&](const Formations::MemberPtr& member) {
            return member && removed(member->Unit.lock().get());
        };
        // The formation itself stays in its list, even when it loses its centre or its last
        // member.
        if (named(formation->CenterMember))
            formation->CenterMember = nullptr;
        EraseIf(formation->Members, named);
    }
    if (Formations::CurrentMember && removed(Formations::CurrentMember->Unit.lock().get()))
        Formations::CurrentMember = nullptr;
    if (removed(Status::SelectedUnit.get()))
        Status::SelectedUnit = nullptr;
    if (removed(CopiedUnit.get())) {
        CopiedUnit = nullptr;
        Status::IsCopyMode = false;
    }
}

std::size_t RemoveUnitsCreatedAt(const Shell::GameTime& time)
{
    // Gathered apart, because the removal changes UnitArray, which must not happen while it is
    // being walked.
    std::vector<UnitPtr> created;
    for (const UnitPtr& unit : UnitArray) {
        Shell::Check(unit != nullptr, "missing unit in the unit list");
        if (unit->PositionTimeCreated == time)
            created.push_back(unit);
    }
    RemoveUnits(created);
    return created.size();
}

} // namespace Game
