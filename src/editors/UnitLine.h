// The text by which the unit pickers and lists of the dialogs name a unit, and by which the units under a player's
// control are stored: "1234  Alpha  (3x Frigate)". It begins with the track number, which is how the orders saver
// finds the unit again; everything else compares lines as whole texts.
#pragma once

#include <QString>

namespace Game::Unit {
class CUnit;
}

namespace Game::Editors {

// The track number in plain digits, two spaces and the name; then, when the unit has a class, two spaces and
// "(" with the number and "x " before the class when the number is above 1, and ")".
QString UnitLine(const Unit::CUnit& unit);

} // namespace Game::Editors
