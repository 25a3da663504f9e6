// Formation movement: each second of a move, a formation's centre steps along its course and every member keeps
// its station on it.
#pragma once

#include "formations/Formation.h"

namespace Formations {

// One second of the formation's movement at the movement clock. Failures are logged and the move goes on.
void Move(const FormationPtr& formation);

} // namespace Formations
