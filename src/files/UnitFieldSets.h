// The keys each unit kind reads from its entry in the "Units" section, in the kind's order, and the type it takes
// when the entry names none: one row per kind, read by the unit list reader's one engine.
#pragma once

#include "files/UnitFields.h"
#include "model/Unit.h"

#include <QString>
#include <vector>

namespace Game::File::UnitFields {

struct FieldSet {
    Unit::Kind Kind;
    QString DefaultType; // "UnitType" when the entry has none
    std::vector<const Field*> Fields;
    Shell::Json::KeySet Keys; // of the fields, in their order
};

// All eight, in the order A, S, U, I, R, B, L, V.
const std::vector<FieldSet>& FieldSets();
// Throws Shell::CheckFailed for a kind without a row.
const FieldSet& FieldSetOf(Unit::Kind kind);

} // namespace Game::File::UnitFields
