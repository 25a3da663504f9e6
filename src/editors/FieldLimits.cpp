#include "editors/FieldLimits.h"

#include "shell/Failure.h"
#include "shell/NumberFormat.h"

#include <QRegularExpression>

namespace Editors {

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

QString SpanText(Measure measure, const QLocale& locale, const TypedUnit& unit)
{
    const FieldLimit& limit = LimitOf(measure);
    const QString pattern = QStringLiteral("#,##0");
    return QStringLiteral("%1 to %2 %3")
        .arg(Shell::FormatNumber(limit.lowest * unit.perRowUnit, pattern, locale),
             Shell::FormatNumber(limit.highest * unit.perRowUnit, pattern, locale),
             unit.text.isEmpty() ? QString::fromLatin1(limit.unitText) : unit.text);
}

Typed CheckWithin(std::optional<double> value, Measure measure, bool whole, const QLocale& locale,
                  const TypedUnit& unit)
{
    const FieldLimit& limit = LimitOf(measure);
    if (value && *value >= limit.lowest * unit.perRowUnit && *value <= limit.highest * unit.perRowUnit)
        return {value, {}};
    return {std::nullopt, QStringLiteral("Type a %1 from %2.")
                              .arg(whole ? QStringLiteral("whole number") : QStringLiteral("number"),
                                   SpanText(measure, locale, unit))};
}

Typed ReadWithin(const QString& text, Measure measure, bool whole, const QLocale& locale)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    if (whole && !wholeNumber.match(text).hasMatch())
        return CheckWithin(std::nullopt, measure, whole, locale);
    return CheckWithin(Shell::ReadNumber(text, whole ? QLocale::c() : locale), measure, whole, locale);
}

} // namespace Editors
