// Copy Unit and Paste Unit: the kept unit, one copy operation per kind and the arc copies.
#pragma once

#include "model/Unit.h"

namespace Game::Unit::Copy {

// Keeps the selected unit as Game::CopiedUnit and announces GameChanged, so the map shows the copy banner (the
// caller sets copy mode).
void CopySelectedUnit();
// Makes one new unit from the kept unit, ends copy mode and marks the edit: the new unit changed and is selected.
// A copy with a value that a save could not write is not made: the message "Could not paste unit TN ..." names
// the value.
void PasteNewUnit();

void CopyAirUnit();
void CopySonobuoyUnit();
void CopyInstallationUnit();
void CopyLandUnit();
void CopyReferenceUnit();
void CopySurfaceUnit();
void CopySubsurfaceUnit();
void CopyVehicleUnit();

// Append copies of the kept unit's sensor or weapon arcs to the new unit's list.
void CopySensors(const UnitPtr& newUnit);
void CopyWeapons(const UnitPtr& newUnit);

} // namespace Game::Unit::Copy
