#include "formations/FormationMovement.h"

namespace Formations {

// Placeholders until formation movement lands: formations keep still, and nothing is prepared or put back.
void Move(const FormationPtr&) {}
void PrepareForMovement() {}
void CancelMovement(const FormationPtr&) {}

} // namespace Formations
