#include "editors/RelativePosition.h"

#include "model/Edits.h"
#include "model/RangeBearing.h"
#include "model/Status.h"
#include "shell/Failure.h"
#include "shell/NumberFormat.h"
#include "shell/SameText.h"
#include "symbology/PaintContext.h"

namespace Editors {
namespace {

using Game::SymbolGenerator::PaintContext;
using Game::SymbolGenerator::UnitView;

// What the map shows the side of the unit's symbol: the symbol pass's own tests, the view left aside.
bool SeenOnMap(const UnitView& view, const PaintContext& context)
{
    if (!ShownAtClock(view.unit, context) || !SideMaySeeSymbol(view))
        return false;
    return !context.showFormations || context.PassesMemberTest(view.unit);
}

Game::Unit::LineParts PartsSeen(const UnitView& view)
{
    const Game::Unit::CUnit& unit = view.unit;
    Game::Unit::LineParts parts = Game::Unit::PartsOf(unit);
    if (view.otherSide && !view.neutralReference) {
        const Game::Perception::CPerception* record = view.Record();
        if (!record || !record->ShowName)
            parts.Name.clear();
        if (!record || !record->ShowClass)
            parts.UnitClass.clear();
    }
    return parts;
}

} // namespace

std::vector<ReferenceUnit> ReferenceUnits(const Game::UnitPtr& edited)
{
    PaintContext context = PaintContext::Current();
    const bool player = !Shell::SameText(Game::Status::PlayerSide, QStringLiteral("Referee"));
    if (player) {
        context.showSide = Game::Status::PlayerSide;
        context.showAll = false;
    }
    std::vector<ReferenceUnit> units;
    for (const UnitView& view : context.Views()) {
        const Game::Unit::CUnit& unit = view.unit;
        if (&unit == edited.get() || unit.PositionTimeDeleted <= context.clock)
            continue;
        if (player && !SeenOnMap(view, context))
            continue;
        units.push_back({std::const_pointer_cast<Game::Unit::CUnit>(unit.shared_from_this()),
                         Game::Unit::ShortUnitLine(PartsSeen(view))});
    }
    return units;
}

Typed ReadDistance(const QString& text, RangeUnit unit, const QLocale& locale)
{
    if (text.trimmed().isEmpty())
        return {0.0, {}};
    std::optional<double> miles = Shell::ReadNumber(text, locale);
    if (miles)
        *miles /= Game::PerMile(std::int64_t(unit));
    return CheckWithin(miles, Measure::Range, false, locale);
}

bool IsWithinPositionLimits(QPointF place)
{
    const FieldLimit& limit = LimitOf(Measure::Position);
    const auto within = [&](double v) { return v >= limit.lowest && v <= limit.highest; };
    return within(place.x()) && within(place.y());
}

bool StoreLocation(const Game::UnitPtr& unit, QPointF place)
{
    Shell::Check(unit != nullptr, "no unit to edit");
    // QPointF compares fuzzily: a move of a thousandth of a mile is still a move.
    if (unit->Location.x() == place.x() && unit->Location.y() == place.y())
        return false;
    unit->Location = place;
    Game::MarkEdited(unit);
    return true;
}

} // namespace Editors
