// The four sides a unit can be on, and as which a perception record shows it: "Blue", "Red", "Neutral" and
// "Unknown". Files may spell them in any letter case; the program keeps them in its own spelling.
#pragma once

#include <QString>
#include <optional>

namespace Game {

// The side the text names, letter case ignored, in the program's spelling ("red" is "Red"); nothing for any
// other text.
std::optional<QString> KnownSide(const QString& text);

} // namespace Game
