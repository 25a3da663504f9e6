// The "Formations" section of the scenario document: every formation with its whole history of memberships and
// stations. The writer and the reader take and give plain values and touch no module state, so the scenario
// reader can read on its worker thread and install the formations on the user-interface thread.
#pragma once

#include "formations/Formation.h"
#include "shell/Json.h"

#include <optional>
#include <vector>

namespace Game::Unit {
class CUnit;
}

namespace Formations {

// The section, one object per formation in list order; positions, courses, bearings and distances as rounded
// scaled integers. A record missing a time stamp is written with the reader's default for it at `clock`.
// Throws for a missing record or a value that has no integer form.
Shell::Json::Value WriteFormations(const std::vector<FormationPtr>& formations, const Shell::GameTime& clock);

// The formations of a section, members bound by identity (letter case aside, the first unit listed wins) to
// `units`. A member naming no unit keeps the identity it named. Missing time stamps take `clock` (starts), `clock`
// plus a year (member and station ends) or no end (a formation). A bad formation, or a bad member (one without
// "Unit" included), is left out with a log line and the reading goes on.
std::vector<FormationPtr> ReadFormations(Shell::Json::Node section,
                                         const std::vector<std::shared_ptr<Game::Unit::CUnit>>& units,
                                         const Shell::GameTime& clock);

// The section of the formation list at the movement clock; nullopt, logged, when it cannot be written.
std::optional<Shell::Json::Value> SaveFormations();
// Appends the formations of the section, bound to the unit list, behind those already there (UI thread).
void LoadFormations(Shell::Json::Node section);

} // namespace Formations
