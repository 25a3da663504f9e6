// Seen side: the unit's own for "All" and for the side shown's own units, "Neutral" for neutral reference points,
// else the record's; the Red player with friend colours sees his own in Blue and what he sees as Blue in Red.
#include "symbology/UnitColor.h"

#include "shell/RepeatingFailures.h"
#include "shell/SameText.h"
#include "symbology/PaintContext.h"
#include "view/Colors.h"

namespace Game::SymbolGenerator {
namespace {

QString SeenSide(const UnitView& view, const PaintContext& context)
{
    const QString neutral = QStringLiteral("Neutral");
    if (context.friendSymbols && Shell::SameText(context.playerSide, QStringLiteral("Red"))) {
        if (Shell::SameText(view.unit.Side, QStringLiteral("Red")))
            return QStringLiteral("Blue");
        if (view.neutralReference)
            return neutral;
        const QString seen = ShownAsSide(view.RequiredRecord());
        return Shell::SameText(seen, QStringLiteral("Blue")) ? QStringLiteral("Red") : seen;
    }
    if (!view.otherSide)
        return view.unit.Side;
    if (view.neutralReference)
        return neutral;
    return ShownAsSide(view.RequiredRecord());
}

QColor ColorOfSide(const QString& side)
{
    namespace Colors = Display::Colors;
    switch (SideIndex(side)) {
    case 0: return Colors::BlueForColor.ToQColor();
    case 1: return Colors::RedForColor.ToQColor();
    case 2: return Colors::NeutralForColor.ToQColor();
    case 3: return Colors::UnknownForColor.ToQColor();
    default: return QColor(Qt::black);
    }
}

} // namespace

QColor GetUnitColor(const UnitView& view)
{
    return Shell::PaintFailures().Guard(
        "Game.SymbolGenerator.GetUnitColor",
        [&] { return ColorOfSide(SeenSide(view, view.Context())); }, QColor(Qt::black));
}

QColor GetUnitColor(const Unit::UnitPtr& unit)
{
    return Shell::PaintFailures().Guard(
        "Game.SymbolGenerator.GetUnitColor",
        [&] {
            const PaintContext context = PaintContext::Current();
            return GetUnitColor(UnitView(unit, context));
        },
        QColor(Qt::black));
}

} // namespace Game::SymbolGenerator
