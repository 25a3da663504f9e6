// NTDS cells. The side follows what the side shown may know; the category always follows the unit's own type,
// also for units seen through a record.
#include "symbology/Symbols.h"

#include "shell/Pictures.h"
#include "shell/RepeatingFailures.h"
#include "shell/SameText.h"
#include "symbology/PaintContext.h"
#include "symbology/SymbolCells.h"

namespace Game::SymbolGenerator::Symbols {
namespace {

bool StartsWith(const QString& text, const char* prefix)
{
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

bool IsOneOf(const QString& text, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (Shell::SameText(text, QLatin1String(name)))
            return true;
    return false;
}

// The side the unit is shown as; empty when the side shown has no record of it.
QString ShownSide(const UnitView& view, const PaintContext& context)
{
    if (context.showAll)
        return view.unit.Side;
    if (const int shown = SideIndex(context.showSide); shown != 0 && shown != 1)
        return QStringLiteral("Blue");
    if (!view.otherSide)
        return view.unit.Side;
    if (view.neutralReference)
        return QStringLiteral("Neutral");
    const Perception::CPerception* record = view.Record();
    return record ? ShownAsSide(*record) : QString();
}

} // namespace

int NtdsRow(const UnitView& view)
{
    const QString side = ShownSide(view, view.Context());
    if (side.isNull())
        return -1;
    // Blue, and any side that is none of the four, on the first rows.
    const int index = SideIndex(side);
    int row = index > 0 ? 2 * index : 0;
    if (view.unit.IdNum.endsWith(u'X', Qt::CaseInsensitive))
        ++row;
    return row;
}

int NtdsColumn(const Unit::CUnit& unit)
{
    const QString& type = unit.UnitType;
    switch (unit.GetKind()) {
    case Unit::Kind::Surface: return type.endsWith(QLatin1String("Carrier"), Qt::CaseInsensitive) ? 0 : 1;
    case Unit::Kind::LandFormation:
    case Unit::Kind::Vehicle: return 0;
    case Unit::Kind::Air: return StartsWith(type, "Helicopter") ? 3 : StartsWith(type, "Missile") ? 4 : 2;
    case Unit::Kind::Subsurface: return StartsWith(type, "Torpedo") ? 6 : 5;
    case Unit::Kind::Installation: return Shell::SameText(type, QStringLiteral("Airfield")) ? 8 : 7;
    case Unit::Kind::Sonobuoy:
        if (IsOneOf(type, {"LOFAR", "DIFAR", "Threshold", "VLAD", "BT", "Sonobuoy"}))
            return 9;
        return IsOneOf(type, {"CASS", "DICASS"}) ? 10 : 0;
    case Unit::Kind::ReferencePoint: return 11;
    }
    return 0;
}

void DrawUnitNtds(QPainter& g, const UnitView& view)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.Symbols.DrawUnitNtds", [&] {
        if (view.Context().metrics.IsDots()) {
            PaintDot(g, view, DotStyle{false, false});
            return;
        }
        const int row = NtdsRow(view);
        if (row < 0)
            return;
        // A sheet that did not open is reported once by the picture store; the unit is then left out.
        const QImage* sheet = view.Context().Picture(Pictures::modern_ntds_symbols);
        if (!sheet)
            return;
        PaintSheetCell(g, view, *sheet, 65 * NtdsColumn(view.unit), 65 * row);
    });
}

void DrawUnitNtds(QPainter& g, const Unit::UnitPtr& unit)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.Symbols.DrawUnitNtds", [&] {
        const PaintContext context = PaintContext::Current();
        DrawUnitNtds(g, UnitView(unit, context));
    });
}

} // namespace Game::SymbolGenerator::Symbols
