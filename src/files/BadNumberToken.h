// Where a line that does not parse holds a number no JSON file can carry: NaN, Infinity (either sign) or one too
// large for a double (1e999), which hand-edited templates and orders hold and the parsers refuse. The field is
// named as the readers name theirs, a key and then each element's number from 1: "Speed": NaN is not a number;
// "Units": element 1 "Waypoints": element 2 "X": 1e999 is too large a number.
#pragma once

#include <QByteArray>
#include <optional>
#include <string>

namespace Game::File {

// The first such number's field and what is wrong with it; nothing when the text fails otherwise (or parses).
std::optional<std::string> DescribeBadNumber(const QByteArray& text);

} // namespace Game::File
