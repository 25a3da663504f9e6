// The convoy dialog's six fields read into a convoy record, and its OK: what the user typed is checked whole
// before anything is made, and a refusal names the field or the value at fault.
#pragma once

#include "movement/Convoy.h"

#include <QString>
#include <optional>

namespace Game::Convoy {

// The texts of the dialog's fields, as typed.
struct ConvoyFields {
    QString NumColumns, NumRows, SpaceColumns, SpaceRows, Course, Speed;
};

// Reads the fields into the record as whole numbers in the user's locale ("1,500" in English). Why they make no
// convoy: the first field that is no whole number, a speed below 0, or what RefuseConvoy refuses. Nothing when
// they do; the record is filled only then.
std::optional<QString> ReadConvoyFields(const ConvoyFields& fields, cConvoy& convoy);

// OK: a convoy from the fields is built and its record appended to ConvoyArray. A refusal is shown as a message
// and adds nothing. True when the convoy was built.
bool ConfirmConvoy(const ConvoyFields& fields);

} // namespace Game::Convoy
