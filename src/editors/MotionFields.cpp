/*
 * Looks up, formats, parses and stores the numbers of the motion panels, all driven by one static
 * table. The table ties each unit kind to a getter and a setter, so the functions below find the
 * entry for the unit's kind and call through its pointers instead of branching on the unit's
 * class. MotionText and ReadMotion are the two directions between a stored number and the field's
 * text. StoreMotion tests no limits itself, so typed text goes through ReadMotion first and only
 * an accepted value is passed on.
 */
#include "editors/MotionFields.h"

#include "model/Edits.h"
#include "shell/Failure.h"
#include "shell/NumberFormat.h"

#include <algorithm>

namespace Editors {
namespace {

using Game::Unit::CUnit;
using Game::Unit::Kind;

// Kind and class are matched only by the table's entries, so the cast is checked at run time: an
// entry that pairs a kind with an accessor for another class throws here instead of reaching into
// the wrong object.
template <class Unit> Unit& As(CUnit& unit)
{
    auto* typed = dynamic_cast<Unit*>(&unit);
    Shell::Check(typed != nullptr, "the unit lacks the panel's field");
    return *typed;
}
template <class Unit> const Unit& As(const CUnit& unit)
{
    // Casting const away lets both overloads share one check; the result is const again on return,
    // so nothing is written through it.
    return As<Unit>(const_cast<CUnit&>(unit));
}

double RangeOf(const CUnit& unit) { return As<Game::Unit::CMovableUnit>(unit).Range; }
void SetRange(CUnit& unit, double value) { As<Game::Unit::CMovableUnit>(unit).Range = value; }
double AltitudeOf(const CUnit& unit) { return As<Game::Unit::CAirUnit>(unit).Altitude; }
void SetAltitude(CUnit& unit, double value) { As<Game::Unit::CAirUnit>(unit).Altitude = value; }
double SubDepthOf(const CUnit& unit) { return As<Game::Unit::CSubsurfaceUnit>(unit).Depth; }
void SetSubDepth(CUnit& unit, double value) { As<Game::Unit::CSubsurfaceUnit>(unit).Depth = value; }
double BuoyDepthOf(const CUnit& unit) { return double(As<Game::Unit::CSonobuoy>(unit).Depth); }
void SetBuoyDepth(CUnit& unit, double value) { As<Game::Unit::CSonobuoy>(unit).Depth = std::int64_t(value); }

constexpr double Unlimited = -1;

} // namespace

const std::vector<MotionFieldRow>& MotionFieldRows()
{
    // Built on the first call and never changed after, so references and pointers to its rows stay
    // valid until the program ends. Range stands at x 406 for Air and Subsurface because their
    // altitude or depth panel takes x 202: 202 + 192 wide ends at 394, which leaves a gap of 12.
    // The other kinds have no such panel, so Range moves up to 202.
    static const std::vector<MotionFieldRow> rows{
        {MotionField::Range, "ContainerMovement", QSize(192, 80), "GroupMovement", "Movement", "Labels(2)",
         "Range (nmi)", QRect(20, 37, 75, 20), false, "TextRange", QRect(112, 36, 60, 22), "", Measure::Range, true,
         false,
         {{Kind::Air, QRect(406, 38, 192, 80), "0.#", false, &RangeOf, &SetRange},
          {Kind::Subsurface, QRect(406, 38, 192, 80), "0.#", false, &RangeOf, &SetRange},
          {Kind::LandFormation, QRect(202, 38, 192, 80), "0.#", false, &RangeOf, &SetRange},
          {Kind::Surface, QRect(202, 38, 192, 80), "0.#", false, &RangeOf, &SetRange},
          {Kind::Vehicle, QRect(202, 38, 192, 80), "0.#", false, &RangeOf, &SetRange}}},
        {MotionField::Altitude, "ContainerAltitude", QSize(192, 77), "GroupAltitude", "Altitude", "Labels",
         "Altitude (m)", QRect(20, 36, 120, 20), false, "TextAltitude", QRect(112, 35, 60, 22),
         "The actual altitude in meters", Measure::Altitude, false, true,
         {{Kind::Air, QRect(202, 38, 192, 77), "###,##0", false, &AltitudeOf, &SetAltitude}}},
        // The sonobuoy's editor gives the panel more height; the field needs the full width either way.
        {MotionField::Depth, "ContainerDepth", QSize(192, 77), "GroupAltitude", "Depth", "Labels(0)", "Depth (m)",
         QRect(20, 36, 75, 20), true, "TextDepth", QRect(112, 35, 60, 22), "", Measure::Depth, true, false,
         {{Kind::Subsurface, QRect(202, 38, 192, 77), "0.####", false, &SubDepthOf, &SetSubDepth},
          {Kind::Sonobuoy, QRect(202, 38, 192, 111), "0", true, &BuoyDepthOf, &SetBuoyDepth}}},
    };
    return rows;
}

const MotionFieldRow& MotionFieldRowOf(MotionField field)
{
    for (const MotionFieldRow& row : MotionFieldRows())
        if (row.field == field)
            return row;
    throw Shell::CheckFailed("no motion-field row");
}

const MotionValue& MotionValueOf(const MotionFieldRow& row, Kind kind)
{
    const auto found = std::ranges::find(row.values, kind, &MotionValue::kind);
    Shell::Check(found != row.values.end(), "the motion-field panel does not serve the kind");
    return *found;
}

// Air gives Range then Altitude, and Sonobuoy gives Depth alone. A kind that no row serves gives
// an empty list, where MotionValueOf would throw.
std::vector<const MotionFieldRow*> MotionFieldsOf(Kind kind)
{
    std::vector<const MotionFieldRow*> rows;
    for (const MotionFieldRow& row : MotionFieldRows())
        if (std::ranges::find(row.values, kind, &MotionValue::kind) != row.values.end())
            rows.push_back(&row);
    return rows;
}

QString MotionText(const MotionFieldRow& row, const CUnit& unit)
{
    const MotionValue& value = MotionValueOf(row, unit.GetKind());
    const double stored = value.get(unit);
    // Only the range treats -1 as a marker; an altitude or depth of -1 is formatted like any other
    // number.
    if (row.field == MotionField::Range && stored == Unlimited)
        return {};
    return Shell::FormatNumber(stored, QString::fromLatin1(value.pattern));
}

Typed ReadMotion(const MotionFieldRow& row, const CUnit& unit, const QString& text)
{
    const MotionValue& value = MotionValueOf(row, unit.GetKind());
    const bool range = row.field == MotionField::Range;
    // Blank text is settled before any number parsing, so it is never refused as a malformed
    // number.
    if (text.trimmed().isEmpty())
        return {range ? Unlimited : 0, {}};
    if (!range)
        return ReadWithin(text, row.measure, value.whole);
    // Has to come before ReadWithin, which would refuse -1 as below the range's lowest value.
    if (Shell::ReadNumber(text) == Unlimited)
        return {Unlimited, {}};
    Typed typed = ReadWithin(text, row.measure, value.whole);
    // Typing -5 as a range ends here: the refusal from ReadWithin stays and the hint is added. The
    // other fields returned earlier, since an empty text means 0 for them.
    if (!typed.value)
        typed.refusal += QStringLiteral(" Leave it empty for no limit.");
    return typed;
}

bool StoreMotion(const MotionFieldRow& row, const Game::UnitPtr& unit, double value)
{
    Shell::Check(unit != nullptr, "no unit to edit");
    const MotionValue& kind = MotionValueOf(row, unit->GetKind());
    // Compared exactly, after the getter's conversion to double: storing 90 over a buoy depth of
    // 90 returns false and marks no edit.
    if (kind.get(*unit) == value)
        return false;
    kind.set(*unit, value);
    // Marked after the write, so whatever follows the edit reads the new value.
    Game::MarkEdited(unit);
    return true;
}

} // namespace Editors
