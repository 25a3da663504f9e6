/*
 * The store functions share one shape: they refuse a missing unit, compare, write only on a
 * difference, then mark the unit once, so the result tells whether the scenario changed.
 */
#include "editors/UnitEdits.h"

#include "model/Game.h"
#include "model/Status.h"
#include "shell/SameText.h"

#include <algorithm>

namespace Editors {

bool IsInScenario(const Game::UnitPtr& unit)
{
    // The search compares pointers, so a copy with the same contents does not count; a null unit
    // gives false.
    return unit && std::ranges::find(Game::UnitArray, unit) != Game::UnitArray.end();
}

const QStringList& SideRows()
{
    static const QStringList rows{QStringLiteral("Neutral"), QStringLiteral("Blue"), QStringLiteral("Red")};
    return rows;
}

int RowOf(const QStringList& rows, const QString& value)
{
    for (int i = 0; i < rows.size(); ++i)
        if (Shell::SameText(rows[i], value))
            return i;
    return -1;
}

bool SideChangeResetsRecords(Game::Unit::Kind kind)
{
    return kind != Game::Unit::Kind::ReferencePoint;
}

bool StoreSide(const Game::UnitPtr& unit, const QString& side)
{
    Shell::Check(unit != nullptr, "no unit to edit");
    if (Shell::SameText(unit->Side, side))
        return false;
    unit->Side = side;
    // The old side's records go before the unit is marked, so the edit covers side and records
    // together.
    if (SideChangeResetsRecords(unit->GetKind())) {
        unit->PerceptionArray.clear();
        unit->BearingArray.clear();
    }
    Game::MarkEdited(unit);
    return true;
}

bool StoreType(const Game::UnitPtr& unit, const QString& type)
{
    Shell::Check(unit != nullptr, "no unit to edit");
    if (Shell::SameText(unit->UnitType, type))
        return false;
    unit->UnitType = type;
    Game::MarkEdited(unit);
    return true;
}

bool IsCreationLocked(const Game::Unit::CUnit& unit)
{
    return unit.PositionTimeCreated < Game::Status::CurrentPositionTime;
}

QString NumberText(std::int64_t number)
{
    // Numbers -4 and 0 both read "1"; 12 reads "12".
    return QString::number(std::max<std::int64_t>(number, 1));
}

std::optional<std::int64_t> NumberOfText(const QString& text)
{
    if (text.isEmpty())
        return 1;
    // "007" gives 7 and "0" gives 0, not 1; digits too many for 64 bits also give nullopt.
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace Editors
