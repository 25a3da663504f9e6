// What the editors take as a typed value: one table of limits, a row per measure, each wide enough for play
// and narrow enough that the files' integer form (the value times its scale, a 64-bit whole number) holds it.
// A text is read in the user's locale (Shell::ReadNumber); one that holds no number, or a number beyond its row,
// is refused with the message the editor shows beside the field.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

namespace Editors {

enum class Measure { Position, Range, Altitude, Depth, Speed, Station };

struct FieldLimit {
    Measure measure;
    double lowest;
    double highest;
    double fileScale;     // the factor of the integer form in the files
    const char* unitText; // "nmi", "m"
};

const std::vector<FieldLimit>& FieldLimits();
const FieldLimit& LimitOf(Measure measure);

// The unit a value is typed in where it is not its row's own: how many of it make one of the row's, and its
// name. The default is the row's own.
struct TypedUnit {
    double perRowUnit = 1;
    QString text;
};

// A typed value: the number, or the reason it is refused.
struct Typed {
    std::optional<double> value;
    QString refusal; // shown beside the field when there is no value
};

// The number the text holds when it lies within the measure's row; `whole` takes only an optional sign and
// digits. An empty text is refused: a caller that gives it a meaning looks first.
Typed ReadWithin(const QString& text, Measure measure, bool whole = false, const QLocale& locale = QLocale());
// The span of the measure's row as the messages give it, in the unit typed: "-1,000,000 to 1,000,000 nmi".
QString SpanText(Measure measure, const QLocale& locale = QLocale(), const TypedUnit& unit = {});
// The value, given in the unit typed, when there is one and it lies within the measure's row, or the refusal.
// `whole` words the refusal for a field of whole numbers.
Typed CheckWithin(std::optional<double> value, Measure measure, bool whole = false, const QLocale& locale = QLocale(),
                  const TypedUnit& unit = {});

} // namespace Editors
