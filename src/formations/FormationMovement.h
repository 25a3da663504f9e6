// Formation movement: before a move the formations are prepared (members flagged, the centre and a column's
// followers given their start waypoints and routes), each second every formation moves as one body, and a
// cancelled or undone move puts its units back where the turn began.
#pragma once

#include "formations/Formation.h"

namespace Formations {

// One second of the formation's movement at the movement clock. Failures are logged once while they repeat
// second after second (the move step ends each second's pass of the tick failures).
void Move(const FormationPtr& formation);

// Prepares every formation not ended at the movement clock for the coming move. Failures are logged.
void PrepareForMovement();

// Puts the formation's units back as they stood at the start of the turn (the callers have set the movement clock
// to it) and clears their formation flags. Failures are logged.
void CancelMovement(const FormationPtr& formation);

namespace Movement {

// The steps of one second by formation type; any other type keeps still.
void DoMove(const FormationPtr& formation);
void MoveCourseFormation(const FormationPtr& formation);
void MoveCompassFormation(const FormationPtr& formation);
void MoveColumnFormation(const FormationPtr& formation);

void DoPrepare();
// The lead and its followers: each follower's route rejoins the lead's track and then takes the lead's route.
void PrepareColumnFormation(const FormationPtr& formation);

void DoCancel(const FormationPtr& formation);
void CancelCourseMovement(const FormationPtr& formation);
void CancelCompassMovement(const FormationPtr& formation);
void CancelColumnMovement(const FormationPtr& formation);

} // namespace Movement
} // namespace Formations
