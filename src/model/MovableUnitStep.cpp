// The one-second step of a movable unit: range, position, altitude and depth.
#include "model/Unit.h"

namespace Game::Unit {

void CMovableUnit::CalcDistanceToMove() {}
void CMovableUnit::CalcCourseToTarget() {}
void CMovableUnit::CalcMoveVector() {}
void CMovableUnit::Move() {}
bool CMovableUnit::HasRangeRemaining() { return true; }

void CAirUnit::ChangeAltitude(const WayPoint::CWayPoint&) {}
void CAirUnit::ChangeAltitude() {}
void CSubsurfaceUnit::ChangeDepth(const WayPoint::CWayPoint&) {}
void CSubsurfaceUnit::ChangeDepth() {}

} // namespace Game::Unit
