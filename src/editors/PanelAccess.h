// What a unit panel shows of a unit to the loaded file's side: the referee edits every unit; a player sees the
// panel of an own unit but cannot use it (or, for the panels a player keeps up for the own units, such as their
// arcs and active sensors, uses it), and sees nothing of any other side's, "Neutral" and "Unknown" included.
// Sides compare without regard to case, so a file's "blue" is "Blue".
#pragma once

#include <QString>

namespace Editors {

enum class Access { Editable, ReadOnly, Hidden };
// What a player may do with a panel of an own unit.
enum class OwnUnits { ReadOnly, Editable };

// The access for a file of `playerSide` ("Referee", "Blue" or "Red") to a unit of `unitSide`.
Access AccessOf(const QString& playerSide, const QString& unitSide, OwnUnits own = OwnUnits::ReadOnly);

} // namespace Editors
