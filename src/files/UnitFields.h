// The keys of a unit entry in the "Units" section, one row each: how its value is read (conversion, default,
// divisor in the integer form) and which field of the unit it fills. The rows read into a scratch unit of the
// entry's kind; only when the whole entry has been read are the fields taken over by the unit being filled, so
// an entry that fails leaves that unit as it was.
#pragma once

#include "model/Unit.h"
#include "sensing/UnitsById.h"
#include "shell/GameTime.h"
#include "shell/Json.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

namespace Game::File::UnitFields {

// An element of a unit's list that its reader could not read, so it is missing from the list.
struct DroppedElement {
    const char* Key;
    std::size_t Index;
};

// What the reading of one entry knows besides the entry.
struct EntryContext {
    Unit::UnitPtr Target;                    // the unit being filled: the observer of its bearings
    const PassiveBearings::UnitsById* Units; // the document's units, for the emitters of bearings
    bool IsIntegerFile = false;              // the document's own "IsIntegerFile"
    bool IsRefereeMode = true;
    Shell::GameTime Clock;                   // the document's movement clock
    QString DefaultType;                     // "UnitType" when the key is missing
    std::vector<DroppedElement>* Dropped = nullptr;
};

struct Field {
    const char* Key;
    // Reads the key's member of the entry (nothing for a missing key) into the scratch unit. False when the entry
    // leaves the field as the unit has it. Throws when the value cannot be read: the entry fails.
    bool (*Read)(const std::optional<Shell::Json::Node>& member, const Field& field, Unit::CUnit& scratch,
                 const EntryContext& context);
    // Takes over from the scratch unit what Read wrote: a value replaces the unit's, list records are appended.
    void (*Take)(Unit::CUnit& scratch, Unit::CUnit& target);
    double Fallback = 0;         // a missing number or truth value
    const char* TextFallback = "";
    double Divisor = 1;          // of a value present in an integer-form document
};

// Every key a unit entry may hold; the kinds' field sets list the ones they read, in their order.
namespace Keys {
extern const Field PositionTimeCreated, PositionTimeDeleted, IsActiveRadar, IsActiveSonar, Side, TrackNumber, Number,
    UnitClass, UnitType, Name;
extern const Field AssignedAltitude, Climb, AirDescend, Altitude;
extern const Field AssignedDepth, Ascend, SubsurfaceDepth, SubsurfaceDescend;
extern const Field SonobuoyDepth;
extern const Field TextTags, TextTagsWhenPresent, ShowSunk, FormationMovement, WpDistance;
extern const Field X, Y, Course, Range, Speed;
extern const Field PerceptionArray, PastWaypointArray, FutureWaypointArray, PastWaypointArray1, FutureWaypointArray1,
    SensorArray, WeaponArray, BearingArray;
} // namespace Keys

} // namespace Game::File::UnitFields
