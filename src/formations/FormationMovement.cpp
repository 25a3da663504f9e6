#include "formations/FormationMovement.h"

namespace Formations {

// Placeholder until formation movement lands: formations keep still.
void Move(const FormationPtr&) {}

} // namespace Formations
