// Every change to the scenario in memory goes through here: it marks the scenario unsaved and announces what
// changed, so no window has to remember both. Only the savers and the loader set the saved flag again.
#pragma once

#include "model/Game.h"

namespace Game {

// An edit of one unit (its fields, waypoints, perceptions, bearings, arcs) or of a new one.
void MarkEdited(const UnitPtr& unit);
// An edit of scenario-wide state (formations, turns, imported orders, several units at once).
void MarkEdited();
// A unit was deleted or shown as sunk.
void MarkDeleted(const UnitPtr& unit);

} // namespace Game
