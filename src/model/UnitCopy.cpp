// Copy and paste of units.
#include "model/UnitCopy.h"

namespace Game::Unit::Copy {

void CopySelectedUnit() {}
void PasteNewUnit() {}
void CopyAirUnit() {}
void CopySonobuoyUnit() {}
void CopyInstallationUnit() {}
void CopyLandUnit() {}
void CopyReferenceUnit() {}
void CopySurfaceUnit() {}
void CopySubsurfaceUnit() {}
void CopyVehicleUnit() {}
void CopySensors(const UnitPtr&) {}
void CopyWeapons(const UnitPtr&) {}

} // namespace Game::Unit::Copy
