// The engine behind the sixteen tag routines: one table of lines per unit kind, true and perceived, and one
// builder that walks a table. Which lines a unit shows is its own text-tag record's choice; the perceived form
// shows what the side shown's record allows.
#pragma once

#include "model/Perception.h"
#include "model/Unit.h"

#include <QString>

namespace Game::SymbolGenerator::TagLines {

// The tag text, lines joined by "\n". A perceived tag reads the record only for the lines that need it and fails
// (throws) when such a line is reached without one.
QString MakeTag(const Unit::CUnit& unit, bool perceived, const Perception::CPerception* record);

// MakeTag, kept per unit: made anew only when a value its lines read has changed (a repaint of a thousand tags
// would otherwise format a thousand sets of numbers that did not change). A tag that fails is not kept.
QString KeptTag(const Unit::CUnit& unit, bool perceived, const Perception::CPerception* record);

// The dotted name of the routine that makes the kind's true or perceived tag, for its failure line.
const char* RoutineName(Unit::Kind kind, bool perceived);

} // namespace Game::SymbolGenerator::TagLines
