#include "model/ValueLimits.h"

#include "shell/Failure.h"
#include "shell/NumberFormat.h"

namespace Game {

const std::vector<FieldLimit>& FieldLimits()
{
    // Positions and ranges are written times 100,000; altitudes, depths, speeds and station distances times 1,000.
    // A station lies within a few miles of its centre: a thousand miles are far beyond any formation, and the
    // member list still shows them whole in yards or metres.
    static const std::vector<FieldLimit> limits{
        {Measure::Position, -1000000, 1000000, 100000, "nmi"},
        {Measure::Range, 0, 1000000, 100000, "nmi"},
        {Measure::Altitude, -1000000, 1000000, 1000, "m"},
        {Measure::Depth, -1000000, 1000000, 1000, "m"},
        {Measure::Speed, 0, 1000000, 1000, "knots"},
        {Measure::Station, 0, 1000, 1000, "nmi"},
    };
    return limits;
}

const FieldLimit& LimitOf(Measure measure)
{
    for (const FieldLimit& limit : FieldLimits())
        if (limit.measure == measure)
            return limit;
    throw Shell::CheckFailed("no limit for the measure");
}

bool IsWithin(double value, Measure measure)
{
    const FieldLimit& limit = LimitOf(measure);
    return value >= limit.lowest && value <= limit.highest;
}

Measure VerticalMeasure(Unit::Kind kind)
{
    return kind == Unit::Kind::Subsurface ? Measure::Depth : Measure::Altitude;
}

QString SpanText(Measure measure, const QLocale& locale, const TypedUnit& unit)
{
    const FieldLimit& limit = LimitOf(measure);
    const QString pattern = QStringLiteral("#,##0");
    return QStringLiteral("%1 to %2 %3")
        .arg(Shell::FormatNumber(limit.lowest * unit.perRowUnit, pattern, locale),
             Shell::FormatNumber(limit.highest * unit.perRowUnit, pattern, locale),
             unit.text.isEmpty() ? QString::fromLatin1(limit.unitText) : unit.text);
}

} // namespace Game
