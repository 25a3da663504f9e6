// Formation movement: each second of a move, a formation's centre steps along its course and every member keeps
// its station on it.
#pragma once

#include "formations/Formation.h"

namespace Formations {

// One second of the formation's movement at the movement clock. Failures are logged and the move goes on.
void Move(const FormationPtr& formation);

// Prepares every formation not ended at the movement clock for the coming move. Failures are logged.
void PrepareForMovement();

// Puts the formation's units back as they stood at the start of the turn (the callers have set the movement clock
// to it) and clears their formation flags. Failures are logged.
void CancelMovement(const FormationPtr& formation);

} // namespace Formations
