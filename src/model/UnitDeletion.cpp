// Deleting a unit: the question and the deletion steps.
#include "model/Unit.h"

namespace Game::Unit {

void CUnit::DeleteUnit() {}

} // namespace Game::Unit
