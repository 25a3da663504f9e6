/*
 * Edits the record that one side has of a unit, while the caller's HeldPerception tracks which
 * record that is. ReadHeld fills it, StoreVisible moves a record between `record` and `hidden`,
 * and the other edits go through StoreVersioned. An edit can leave a different record in force, so
 * the held pointer is replaced as part of the edit.
 */
#include "editors/PerceptionEdits.h"

#include "model/Edits.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Failure.h"
#include "shell/SameText.h"

#include <functional>

namespace Editors {

using Game::Perception::CPerception;

namespace {

// The field of the held record set to the value by the versioning rule, unless it holds the same already.
template <class T, class Same>
void StoreVersioned(const Game::UnitPtr& unit, HeldPerception& held, T CPerception::* field, const T& value,
                    Same same)
{
    Shell::Check(unit != nullptr, "no unit to edit");
    // Compared before versioning, so an unchanged value creates no new version and marks no edit.
    if (same((*held.record).*field, value))
        return;
    // The value must go into the record returned here; writing first would alter the earlier one.
    held.record = Game::Perception::VersionForChange(*unit, held.record);
    (*held.record).*field = value;
    Game::MarkEdited(unit);
}

} // namespace

void ReadHeld(const Game::Unit::CUnit& unit, const QString& side, HeldPerception& held)
{
    held.record = Game::Perception::IsOwnSide(unit.Side, side) ? nullptr : unit.GetCurrentPerception(side, false);
    // A hidden record can be given back only while its end time equals the clock. Once the clock
    // moves it is dropped, and showing the side again starts a new record.
    if (held.hidden && held.hidden->record->PositionTimeEnd != Game::Status::CurrentPositionTime)
        held.hidden.reset();
}

void RefreshHeld(const Game::Unit::CUnit& unit, const QString& side, HeldPerception& held)
{
    if (held.record && !Game::Perception::HoldsInForce(unit, held.record))
        ReadHeld(unit, side, held);
}

void StoreVisible(const Game::UnitPtr& unit, const QString& side, HeldPerception& held, bool visible,
                  const QString& shownType)
{
    Shell::Check(unit != nullptr, "no unit to edit");
    if (visible) {
        if (held.record)
            return;
        held.record = Game::Perception::ShowToSide(*unit, side, shownType, held.hidden);
        // The hidden record has been used up by the call above, so it can't be given back twice.
        held.hidden.reset();
    } else {
        Shell::Check(held.record != nullptr, "no perception record held to hide");
        held.hidden = Game::Perception::HideFromSide(*unit, held.record);
        held.record = nullptr;
    }
    Game::MarkEdited(unit);
}

void StoreDetail(const Game::UnitPtr& unit, HeldPerception& held, bool CPerception::* field, bool value)
{
    // Checked here because StoreVersioned dereferences the held record without testing it.
    Shell::Check(held.record != nullptr, "no perception record held to change");
    StoreVersioned(unit, held, field, value, std::equal_to<>());
}

void StoreShown(const Game::UnitPtr& unit, HeldPerception& held, QString CPerception::* field, const QString& value)
{
    if (held.record)
        StoreVersioned(unit, held, field, value, &Shell::SameText);
}

} // namespace Editors
