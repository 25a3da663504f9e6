// The eight unit-type vocabularies, one per unit kind. A name's position in its list matters: the symbol
// painter picks the symbol cell by it, and the type pop-ups list the names in this order.
#pragma once

#include <QStringList>

namespace Game::Unit {

inline QStringList AirTypes;
inline QStringList SurfaceTypes;
inline QStringList SubsurfaceTypes;
inline QStringList InstallationTypes;
inline QStringList SonobuoyTypes;
inline QStringList ReferencePointTypes;
inline QStringList LandFormationTypes;
inline QStringList VehicleTypes;

// Each appends its kind's names to its list, without emptying it first (the main window fills them once).
void InitAirTypes();
void InitSurfaceTypes();
void InitSubsurfaceTypes();
void InitInstallationTypes();
void InitSonobuoyTypes();
void InitReferencePointTypes();
void InitLandFormationTypes();
void InitVehicleTypes();

// All eight, in the order the main window's opening uses: air, installation, reference point, sonobuoy,
// subsurface, surface, land formation, vehicle.
void InitAllTypes();

} // namespace Game::Unit
