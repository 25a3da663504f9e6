// The edits a perception panel makes of what one side is shown of its unit. The panel holds, per side, the record
// it shows; each edit goes through the versioning rule (model/PerceptionVersions.h) on that record and is one
// Game::MarkEdited, so the scenario is unsaved and the map and the selected-unit panel follow. An edit that
// would change nothing writes nothing.
#pragma once

#include "model/Game.h"
#include "model/PerceptionVersions.h"

#include <optional>

namespace Editors {

// What a panel holds for one observing side.
struct HeldPerception {
    // The side's record in force as the panel last read or wrote it; null while the side does not see the unit.
    Game::Perception::PerceptionPtr record;
    // The record the panel hid at the clock, which showing the side again at that clock gives back.
    std::optional<Game::Perception::HiddenRecord> hidden;
};

// The side's record as the unit holds it now: the first in force at the movement clock, none for the unit's own
// side. A hide made at this clock is kept; one made at another is dropped.
void ReadHeld(const Game::Unit::CUnit& unit, const QString& side, HeldPerception& held);

// Reads the side's record again when the one held is no longer the unit's in force (the records changed
// unannounced, or an edit was refused), so the panel shows what the unit holds.
void RefreshHeld(const Game::Unit::CUnit& unit, const QString& side, HeldPerception& held);

// Shows the unit to the side (a new record of the shown type, or the one hidden at this clock given back) or
// hides it. Showing a side whose record is held changes nothing. Throws CheckFailed for a hide with no record
// held and for the unit's own side.
void StoreVisible(const Game::UnitPtr& unit, const QString& side, HeldPerception& held, bool visible,
                  const QString& shownType);
// A detail flag of the held record, versioned. Throws CheckFailed with no record held.
void StoreDetail(const Game::UnitPtr& unit, HeldPerception& held, bool Game::Perception::CPerception::* field,
                 bool value);
// The side or type the held record shows, versioned; a value equal but for case changes nothing. With no record
// held nothing is written: the pop-ups of an unseen side have nothing to change.
void StoreShown(const Game::UnitPtr& unit, HeldPerception& held, QString Game::Perception::CPerception::* field,
                const QString& value);

} // namespace Editors
