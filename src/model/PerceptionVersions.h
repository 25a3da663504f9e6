// The one rule by which the perception editors keep each side's history of a unit, applied at the movement
// clock: a record that starts now changes in place, any older one ends now and a new version carries it on,
// so replays of earlier turns keep what each side saw then. The panels of every unit kind share it.
#pragma once

#include "model/Perception.h"

namespace Game::Unit {
class CUnit;
}

namespace Game::Perception {

// The record to change for the side: the record in force when it starts now, otherwise a new version appended
// to the unit's list (same details and detection time, in force from now for a year) after the old one is
// ended now. nullptr when the side has no record in force (the unit is hidden from it).
PerceptionPtr VersionForChange(Unit::CUnit& unit, const QString& side);

// Hides the unit from the side: the record in force is removed when it starts now, else it ends now.
void HideFromSide(Unit::CUnit& unit, const QString& side);

// Shows the unit to the side again: a record hidden at this same clock is reopened for a year from its
// start; otherwise a new record with the shown type is appended. A record already in force is left alone.
// Returns the record in force afterwards.
PerceptionPtr ShowToSide(Unit::CUnit& unit, const QString& side, const QString& shownType);

} // namespace Game::Perception
