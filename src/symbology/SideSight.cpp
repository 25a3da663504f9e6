/*
 * Decides which units a viewer may know of and how much a line of text tells of them. SeenAsItIs
 * separates units described from their own data from those described through the side's perception
 * record. For the latter, PartsSeen starts from the full parts and blanks what the record
 * withholds, while PerceivedLine starts from nothing and adds what it grants.
 */
#include "symbology/SideSight.h"

#include "model/Status.h"
#include "shell/SameText.h"

namespace Game::SymbolGenerator {

bool IsPlayerView()
{
    return !Shell::SameText(Status::PlayerSide, QStringLiteral("Referee"));
}

PaintContext ViewerContext()
{
    PaintContext context = PaintContext::Current();
    // Replaces the display's choice of side, so "All" chosen there does not widen a player's view.
    if (IsPlayerView()) {
        context.showSide = Status::PlayerSide;
        context.showAll = false;
    }
    return context;
}

bool SeenOnMap(const UnitView& view, const PaintContext& context)
{
    if (!ShownAtClock(view.unit, context) || !SideMaySeeSymbol(view))
        return false;
    return !context.showFormations || context.PassesMemberTest(view.unit);
}

bool SeenAsItIs(const UnitView& view)
{
    return !view.otherSide || view.neutralReference;
}

Unit::LineParts PartsSeen(const UnitView& view)
{
    Unit::LineParts parts = Unit::PartsOf(view.unit);
    if (!SeenAsItIs(view)) {
        const Perception::CPerception* record = view.Record();
        // No record counts as nothing shown, so name and class both go.
        if (!record || !record->ShowName)
            parts.Name.clear();
        if (!record || !record->ShowClass)
            parts.UnitClass.clear();
    }
    return parts;
}

QString PerceivedLine(const UnitView& view)
{
    if (SeenAsItIs(view))
        return Unit::ShortUnitLine(Unit::PartsOf(view.unit));
    const Perception::CPerception* record = view.Record();
    if (!record)
        return {};
    Unit::LineParts parts;
    parts.TrackNumber = view.unit.TrackNumber;
    if (record->ShowName)
        parts.Name = view.unit.Name;
    // Trimming drops the joining space when the type is empty.
    parts.UnitClass = (ShownAsSide(*record) + QLatin1Char(' ') + record->ShowAsType).trimmed();
    return Unit::ShortUnitLine(parts);
}

} // namespace Game::SymbolGenerator
