// A passive bearing as an element of a unit's "BearingArray" and back. The reader touches no module state: the
// unit list reader calls it off the user-interface thread with the units it made and the clock it read.
#pragma once

#include "sensing/Bearing.h"
#include "sensing/UnitsById.h"
#include "shell/GameTime.h"
#include "shell/Json.h"

#include <optional>
#include <vector>

namespace Game::PassiveBearings {

// The bearing's object in the file's key order. Nothing for a bearing without an emitter, which is not written
// (it was logged when read); nothing and a log line when the record cannot be written.
std::optional<Shell::Json::Value> BearingToJson(const BearingPtr& bearing);
// A unit's "BearingArray": the objects of the bearings that can be written, in list order.
Shell::Json::Value BearingsToJson(const std::vector<BearingPtr>& bearings);

// One element held by `observer`, its emitter found among `units`. Every key is optional; a missing start is
// `clock` and a missing end one year after it. An element that cannot be read gives a blank bearing and a log
// line; one whose emitter is no unit is kept with one log line, never in force. Never null.
BearingPtr JsonToBearing(Shell::Json::Node object, const std::shared_ptr<Unit::CUnit>& observer,
                         const UnitsById& units, const Shell::GameTime& clock);

} // namespace Game::PassiveBearings
