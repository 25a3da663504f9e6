/*
 * Reads a typed text as a number and holds it to its measure's limits; ReadWithin parses and
 * leaves both the range test and the refusal to CheckWithin.
 */
#include "editors/FieldLimits.h"

#include "shell/NumberFormat.h"

#include <QRegularExpression>

namespace Editors {

Typed CheckWithin(std::optional<double> value, Measure measure, bool whole, const QLocale& locale,
                  const TypedUnit& unit)
{
    const FieldLimit& limit = LimitOf(measure);
    // Both ends are included. The limits are scaled to the typed unit and the value is returned
    // unconverted: with perRowUnit 3, a row of 0 to 100 takes 0 to 300.
    if (value && *value >= limit.lowest * unit.perRowUnit && *value <= limit.highest * unit.perRowUnit)
        return {value, {}};
    return {std::nullopt, QStringLiteral("Type a %1 from %2.")
                              .arg(whole ? QStringLiteral("whole number") : QStringLiteral("number"),
                                   SpanText(measure, locale, unit))};
}

Typed ReadWithin(const QString& text, Measure measure, bool whole, const QLocale& locale)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    // Passing no value yields the same refusal as a number out of range.
    if (whole && !wholeNumber.match(text).hasMatch())
        return CheckWithin(std::nullopt, measure, whole, locale);
    return CheckWithin(Shell::ReadNumber(text, whole ? QLocale::c() : locale), measure, whole, locale);
}

} // namespace Editors
