// Versioning of perception records at the movement clock.
#include "model/PerceptionVersions.h"

#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Failure.h"
#include "shell/SameText.h"

#include <algorithm>

namespace Game::Perception {
namespace {

bool Holds(const Unit::CUnit& unit, const PerceptionPtr& record)
{
    return std::ranges::find(unit.PerceptionArray, record) != unit.PerceptionArray.end();
}

void CheckNotOwnSide(const Unit::CUnit& unit, const QString& side)
{
    Shell::Check(!IsOwnSide(unit.Side, side), "a unit is not shown to its own side");
}

// The held record, checked: the unit's, in force, and not of its own side.
void CheckHeld(const Unit::CUnit& unit, const PerceptionPtr& held)
{
    Shell::Check(held != nullptr, "no perception record held");
    CheckNotOwnSide(unit, held->SeenBySide);
    Shell::Check(HoldsInForce(unit, held), "the perception record is not the unit's in force");
}

} // namespace

bool IsOwnSide(const QString& unitSide, const QString& side)
{
    return Shell::SameText(unitSide, side);
}

bool HoldsInForce(const Unit::CUnit& unit, const PerceptionPtr& record)
{
    return record && Holds(unit, record) && record->IsInForce(Status::CurrentPositionTime);
}

PerceptionPtr VersionForChange(Unit::CUnit& unit, const PerceptionPtr& held)
{
    CheckHeld(unit, held);
    const auto now = Status::CurrentPositionTime;
    if (held->PositionTimeStart == now)
        return held;
    held->PositionTimeEnd = now;
    auto next = std::make_shared<CPerception>(held->SeenBySide);
    CopyPerception(*held, *next);
    unit.PerceptionArray.push_back(next);
    return next;
}

std::optional<HiddenRecord> HideFromSide(Unit::CUnit& unit, const PerceptionPtr& held)
{
    CheckHeld(unit, held);
    const auto now = Status::CurrentPositionTime;
    if (held->PositionTimeStart == now) {
        std::erase(unit.PerceptionArray, held);
        return std::nullopt;
    }
    HiddenRecord hidden{held, held->PositionTimeEnd};
    held->PositionTimeEnd = now;
    return hidden;
}

PerceptionPtr ShowToSide(Unit::CUnit& unit, const QString& side, const QString& shownType,
                         const std::optional<HiddenRecord>& hidden)
{
    CheckNotOwnSide(unit, side);
    const auto now = Status::CurrentPositionTime;
    if (auto current = unit.GetCurrentPerception(side, false))
        return current;
    // Only the record this editor hid, and only as it was: another record of the side that ended now is a
    // version the editor moved on from, and an end of a year after the start could reach over later versions.
    if (hidden && hidden->record && Holds(unit, hidden->record) &&
        Shell::SameText(hidden->record->SeenBySide, side) && hidden->record->PositionTimeEnd == now) {
        hidden->record->PositionTimeEnd = hidden->endBefore;
        if (hidden->record->IsInForce(now))
            return hidden->record;
        hidden->record->PositionTimeEnd = now;
    }
    auto record = std::make_shared<CPerception>(side);
    record->ShowAsType = shownType;
    unit.PerceptionArray.push_back(record);
    return record;
}

} // namespace Game::Perception
