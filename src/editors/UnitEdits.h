// The edits the unit panels make. Each goes through Game::MarkEdited and only when it changes the unit, so
// opening an editor or passing through its fields never marks the scenario unsaved nor announces anything.
#pragma once

#include "model/Edits.h"
#include "model/Unit.h"
#include "shell/Failure.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace Editors {

// Whether the unit is still one of the scenario's (a reset, a load or an undone move takes units out).
bool IsInScenario(const Game::UnitPtr& unit);

// Stores the value into a field of the unit when it differs, as one edit; true when it wrote.
template <class T> bool Store(const Game::UnitPtr& unit, T& field, const T& value)
{
    Shell::Check(unit != nullptr, "no unit to edit");
    if (field == value)
        return false;
    field = value;
    Game::MarkEdited(unit);
    return true;
}

// The rows of the side pop-up, in their order.
const QStringList& SideRows();
// The index of the first row equal to the value without regard to case; -1 for none.
int RowOf(const QStringList& rows, const QString& value);

// Whether a side change empties the unit's perceptions and bearings: every kind but the reference point, whose
// editor has no panel for them.
bool SideChangeResetsRecords(Game::Unit::Kind kind);
// A side picked for the unit. Its own side, in any case, changes nothing. Another side is stored and, where the
// kind resets its records, what each side was shown of the unit and the bearings it held go with it, in the same
// edit: they were made for the old side. True when it wrote.
bool StoreSide(const Game::UnitPtr& unit, const QString& side);
// A type picked for the unit; its own type, in any case, changes nothing. True when it wrote.
bool StoreType(const Game::UnitPtr& unit, const QString& type);

// Whether the side and type pop-ups are locked: the unit existed before the movement clock, so earlier turns
// already show it as it is.
bool IsCreationLocked(const Game::Unit::CUnit& unit);

// What the number field accepts while typing: up to three digits, none required.
inline constexpr const char* NumberPattern = "\\d{0,3}";
// The number field's text for a unit's Number: its digits, "1" for a number below 1.
QString NumberText(std::int64_t number);
// The Number a field's text stands for: 1 for an empty text, else its whole value; nullopt for a text that is
// no whole number (which the field's pattern lets nobody type).
std::optional<std::int64_t> NumberOfText(const QString& text);

} // namespace Editors
