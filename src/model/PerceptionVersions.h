// The one rule by which the perception editors keep each side's history of a unit, applied at the movement
// clock: a record that starts now changes in place, any older one ends now and a new version carries it on,
// so replays of earlier turns keep what each side saw then. The panels of every unit kind share it.
//
// Each step acts on the record the editor holds, never on one found again by a lookup: where a file leaves two
// records of a side in force, the editor keeps working on the one it showed. A unit is never shown to its own
// side, so a step for that side is refused; the records of that side a file holds stay as they were.
#pragma once

#include "model/Perception.h"

#include <optional>

namespace Game::Unit {
class CUnit;
}

namespace Game::Perception {

// Whether `side` is the unit's own side ("Blue" for a "Blue" unit, without regard to case). A "Neutral" or
// "Unknown" unit, or one of any other side, has no own side among "Blue" and "Red".
bool IsOwnSide(const QString& unitSide, const QString& side);

// Whether the unit holds the record and it is in force at the movement clock.
bool HoldsInForce(const Unit::CUnit& unit, const PerceptionPtr& record);

// A record an editor hid from its side by ending it at the movement clock, with the end it had before, so that
// showing the unit again at that clock gives the record back as it was.
struct HiddenRecord {
    PerceptionPtr record;
    Shell::GameTime endBefore;
};

// The record to change in place of `held`, the side's record in force: `held` itself when it starts now;
// otherwise `held` ends now and a new version is appended and returned (same details and detection time, in
// force from now for a year). Throws CheckFailed for no record, one the unit does not hold or that is not in
// force, and one of the unit's own side.
PerceptionPtr VersionForChange(Unit::CUnit& unit, const PerceptionPtr& held);

// Hides the unit from the side of `held`, its record in force: removed when it starts now (nullopt), else ended
// now (the record, with the end it had). Throws as VersionForChange does.
std::optional<HiddenRecord> HideFromSide(Unit::CUnit& unit, const PerceptionPtr& held);

// Shows the unit to the side again. The hidden record, while the unit holds it and it still ends now, gets back
// the end it had; otherwise a new record with the shown type is appended. A record of the side already in force
// is left alone. Returns the record in force afterwards. Throws CheckFailed for the unit's own side.
PerceptionPtr ShowToSide(Unit::CUnit& unit, const QString& side, const QString& shownType,
                         const std::optional<HiddenRecord>& hidden = std::nullopt);

} // namespace Game::Perception
