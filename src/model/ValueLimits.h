// What a unit's measured values may be, whichever way they enter the scenario: the editors, a template, a paste,
// the convoy and imported orders all take them from this one table, a row per measure, each wide enough for play
// and narrow enough that the files' integer form (the value times its scale, a 64-bit whole number) holds it
// after any move the value can make.
#pragma once

#include "model/Unit.h"

#include <QLocale>
#include <QString>
#include <vector>

namespace Game {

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
// Whether the value is a number within the measure's row.
bool IsWithin(double value, Measure measure);

// The limits of a waypoint's altitude or depth: those of the kind's, which an assigned value becomes.
Measure VerticalMeasure(Unit::Kind kind);

// The unit a value is typed in where it is not its row's own: how many of it make one of the row's, and its
// name. The default is the row's own.
struct TypedUnit {
    double perRowUnit = 1;
    QString text;
};

// The span of the measure's row as the messages give it, in the unit typed: "-1,000,000 to 1,000,000 nmi".
QString SpanText(Measure measure, const QLocale& locale = QLocale(), const TypedUnit& unit = {});

} // namespace Game
