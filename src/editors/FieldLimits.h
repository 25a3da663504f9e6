// What the editors take as a typed value: the text read in the user's locale (Shell::ReadNumber) and held to its
// row of the one table of limits (model/ValueLimits.h). A text that holds no number, or a number beyond its row,
// is refused with the message the editor shows beside the field.
#pragma once

#include "model/ValueLimits.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace Editors {

using Game::FieldLimit;
using Game::FieldLimits;
using Game::LimitOf;
using Game::Measure;
using Game::SpanText;
using Game::TypedUnit;
using Game::VerticalMeasure;

// A typed value: the number, or the reason it is refused.
struct Typed {
    std::optional<double> value;
    QString refusal; // shown beside the field when there is no value
};

// The number the text holds when it lies within the measure's row; `whole` takes only an optional sign and
// digits. An empty text is refused: a caller that gives it a meaning looks first.
Typed ReadWithin(const QString& text, Measure measure, bool whole = false, const QLocale& locale = QLocale());
// The value, given in the unit typed, when there is one and it lies within the measure's row, or the refusal.
// `whole` words the refusal for a field of whole numbers.
Typed CheckWithin(std::optional<double> value, Measure measure, bool whole = false, const QLocale& locale = QLocale(),
                  const TypedUnit& unit = {});

} // namespace Editors
