// Waypoint passage during movement: the planned route live, the recorded track in a replay.
#include "model/Unit.h"

namespace Game::Unit {

void CMovableUnit::CheckFutureWaypoints() {}
void CMovableUnit::CheckPastWaypoints() {}

} // namespace Game::Unit
