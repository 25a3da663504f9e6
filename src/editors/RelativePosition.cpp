#include "editors/RelativePosition.h"

#include "model/Edits.h"
#include "model/RangeBearing.h"
#include "model/UnitKinds.h"
#include "movement/WayPointTiming.h"
#include "shell/Failure.h"
#include "shell/NumberFormat.h"
#include "symbology/SideSight.h"

namespace Editors {

std::vector<ReferenceUnit> ReferenceUnits(const Game::UnitPtr& edited)
{
    using namespace Game::SymbolGenerator;
    const PaintContext context = ViewerContext();
    const bool player = IsPlayerView();
    std::vector<ReferenceUnit> units;
    for (const UnitView& view : context.Views()) {
        const Game::Unit::CUnit& unit = view.unit;
        if (&unit == edited.get() || unit.PositionTimeDeleted <= context.clock)
            continue;
        if (player && !SeenOnMap(view, context))
            continue;
        // A player's contact reads as his bearings name it: the side and type it is shown as.
        units.push_back({std::const_pointer_cast<Game::Unit::CUnit>(unit.shared_from_this()),
                         player ? PerceivedLine(view) : Game::Unit::ShortUnitLine(PartsSeen(view))});
    }
    return units;
}

const char* RangeUnitText(RangeUnit unit)
{
    switch (unit) {
    case RangeUnit::Yards: return "yards";
    case RangeUnit::Metres: return "meters";
    default: return "nmi";
    }
}

Typed ReadDistance(const QString& text, RangeUnit unit, const QLocale& locale)
{
    if (text.trimmed().isEmpty())
        return {0.0, {}};
    const double perMile = Game::PerMile(std::int64_t(unit));
    Typed typed = CheckWithin(Shell::ReadNumber(text, locale), Measure::Range, false, locale,
                              {perMile, QString::fromLatin1(RangeUnitText(unit))});
    if (typed.value)
        *typed.value /= perMile;
    return typed;
}

RangeTyping::RangeTyping(double& miles, RangeUnit unit, const QString& shown, const QLocale& locale)
    : LiveTyping(shown), miles_(miles), before_(miles), unit_(unit), locale_(locale)
{
}

LiveTyping::Outcome RangeTyping::Store(const QString& text)
{
    const Typed typed = ReadDistance(text, unit_, locale_);
    if (!typed.value)
        return {false, typed.refusal};
    const bool differs = miles_ != *typed.value;
    miles_ = *typed.value;
    return {differs, {}};
}

bool RangeTyping::Restore()
{
    const bool differs = miles_ != before_;
    miles_ = before_;
    return differs;
}

bool IsWithinPositionLimits(QPointF place)
{
    const FieldLimit& limit = LimitOf(Measure::Position);
    const auto within = [&](double v) { return v >= limit.lowest && v <= limit.highest; };
    return within(place.x()) && within(place.y());
}

QString BeyondPositionLimits()
{
    return QStringLiteral("That place lies beyond X and Y of %1.").arg(SpanText(Measure::Position));
}

bool StoreLocation(const Game::UnitPtr& unit, QPointF place)
{
    Shell::Check(unit != nullptr, "no unit to edit");
    // QPointF compares fuzzily: a move of a thousandth of a mile is still a move.
    if (unit->Location.x() == place.x() && unit->Location.y() == place.y())
        return false;
    unit->Location = place;
    // The route was timed from where the unit stood: sailed from here at its old bearings and times, the unit
    // would jump onto a waypoint. Stored and marked whatever the route holds.
    if (auto* movable = Game::Unit::AsMovable(unit.get()))
        Shell::Guarded("ContainerNewPosition.RecalcWaypoints",
                       [&] { Game::WayPoint::RetimeRouteFromNewPlace(*movable); });
    Game::MarkEdited(unit);
    return true;
}

} // namespace Editors
