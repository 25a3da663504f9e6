// The type names of the eight unit kinds; the first of each list is the kind's default type.
#include "model/UnitTypes.h"

namespace Game::Unit {
namespace {

// Keeps the order given and adds to what is there, so a second call with the same names would list
// each of them twice.
void Append(QStringList& list, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        list << QString::fromLatin1(name);
}

} // namespace

void InitAirTypes()
{
    // Positions count from 0: "Aircraft" is 0, "Helicopter" 14 and "Missile" 19. A name inserted
    // in the middle shifts all those after it, and with them the symbols picked by position; one
    // added at the end shifts none.
    Append(AirTypes, {"Aircraft", "AC Attack", "AC Bomber", "AC Transport", "AC Command Post", "AC Fighter",
                      "AC SAR", "AC EW", "AC Tanker", "AC Patrol", "AC Recon", "AC ASW", "AC AEW", "AC Drone",
                      "Helicopter", "Helo ASW", "Helo Attack", "Helo Transport", "ComAir", "Missile",
                      "Missile AAM", "Missile ASM", "Missile SAM", "Missile SSM"});
}

void InitSurfaceTypes()
{
    Append(SurfaceTypes, {"Surface Ship", "Carrier", "Battleship", "Cruiser", "Destroyer", "Frigate", "Patrol",
                          "LHD", "Landing Craft", "Troop Ship", "Tanker/Oiler", "Support", "Auxiliary", "MCM",
                          "Hospital", "Merchant", "Fishing"});
}

void InitSubsurfaceTypes()
{
    // The first name must stay equal to the defaultType text of the kind's row in Kinds(), here
    // "Subsurface"; the same holds for the other seven lists.
    Append(SubsurfaceTypes, {"Subsurface", "Submarine", "Sub Diesel", "Sub Diesel Attack", "Sub Diesel Missile",
                             "Sub Diesel Ballistic Missile", "Sub Nuclear", "Sub Nuclear Attack",
                             "Sub Nuclear Missile", "Sub Nuclear Ballistic Missile", "Mine", "Torpedo", "Fish"});
}

void InitInstallationTypes()
{
    // Some names also occur among the vehicle types at other positions: "Radar" is 5 here and 1
    // there, "SAM" 8 here and 3 there. A type name therefore has a position only together with its
    // kind.
    Append(InstallationTypes, {"Installation", "Military", "Civilian", "Airfield", "Port", "Radar",
                               "Communications", "SSM", "SAM", "EW"});
}

void InitSonobuoyTypes()
{
    Append(SonobuoyTypes,
           {"Sonobuoy", "BT", "LOFAR", "RO", "DIFAR", "VLAD", "DICASS", "Ambient Noise", "CASS", "ADAR"});
}

void InitReferencePointTypes()
{
    Append(ReferencePointTypes, {"Reference Point", "Datum"});
}

void InitLandFormationTypes()
{
    Append(LandFormationTypes, {"Formation", "Infantry", "Armor"});
}

void InitVehicleTypes()
{
    Append(VehicleTypes, {"Vehicle", "Radar", "SSM", "SAM", "AAA"});
}

// Each call fills a list of its own, so the order among them does not affect the contents.
void InitAllTypes()
{
    InitAirTypes();
    InitInstallationTypes();
    InitReferencePointTypes();
    InitSonobuoyTypes();
    InitSubsurfaceTypes();
    InitSurfaceTypes();
    InitLandFormationTypes();
    InitVehicleTypes();
}

} // namespace Game::Unit
