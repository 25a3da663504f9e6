// What a unit panel shows of a unit to the loaded file's side: the referee edits every unit; a player sees the
// panel of an own unit but cannot use it, and sees nothing of any other side's, "Neutral" and "Unknown" included.
// Sides compare without regard to case, so a file's "blue" is "Blue".
#pragma once

#include <QString>

namespace Editors {

enum class Access { Editable, ReadOnly, Hidden };

// The access for a file of `playerSide` ("Referee", "Blue" or "Red") to a unit of `unitSide`.
Access AccessOf(const QString& playerSide, const QString& unitSide);

} // namespace Editors
