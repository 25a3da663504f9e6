// The eight field sets. The order of the keys decides which waypoints come first when an entry holds a list in
// both forms, so each kind keeps the order its documents have always been read in.
#include "files/UnitFieldSets.h"

#include "shell/Failure.h"

#include <initializer_list>

namespace Game::File::UnitFields {
namespace {

using namespace Keys;
using Fields = std::vector<const Field*>;

Fields Join(std::initializer_list<Fields> parts)
{
    Fields joined;
    for (const Fields& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// The keys every kind but the installation starts with.
const Fields& Common()
{
    static const Fields common{&PositionTimeCreated, &PositionTimeDeleted, &IsActiveRadar, &IsActiveSonar, &Side,
                               &TrackNumber, &Number, &UnitClass, &UnitType, &Name};
    return common;
}

const Fields& Motion()
{
    static const Fields motion{&X, &Y, &Course, &Range, &Speed};
    return motion;
}

// Perceptions, waypoints of both forms, arcs and bearings: the list keys of a ship, boat or aircraft.
const Fields& SeagoingLists()
{
    static const Fields lists{&PerceptionArray, &PastWaypointArray, &FutureWaypointArray, &PastWaypointArray1,
                              &FutureWaypointArray1, &SensorArray, &WeaponArray, &BearingArray};
    return lists;
}

FieldSet Row(Unit::Kind kind, const QString& defaultType, Fields fields)
{
    std::vector<std::string_view> keys;
    for (const Field* field : fields)
        keys.emplace_back(field->Key);
    return {kind, defaultType, std::move(fields), Shell::Json::KeySet(keys)};
}

std::vector<FieldSet> MakeFieldSets()
{
    using Unit::Kind;
    return {
        Row(Kind::Air, QStringLiteral("Aircraft"),
            Join({Common(),
                  {&AssignedAltitude, &Climb, &AirDescend, &ShowSunk, &FormationMovement, &WpDistance},
                  Motion(),
                  {&Altitude, &TextTagsWhenPresent},
                  SeagoingLists()})),
        Row(Kind::Surface, QStringLiteral("Surface Ship"),
            Join({Common(), {&TextTags, &ShowSunk, &FormationMovement, &WpDistance}, Motion(), SeagoingLists()})),
        Row(Kind::Subsurface, QStringLiteral("Subsurface"),
            Join({Common(),
                  {&AssignedDepth, &Ascend, &SubsurfaceDescend, &TextTags, &ShowSunk, &FormationMovement, &WpDistance},
                  Motion(),
                  {&SubsurfaceDepth},
                  SeagoingLists()})),
        // The installation reads its name where the others read their class, and no class.
        Row(Kind::Installation, QStringLiteral("Installation"),
            {&PositionTimeCreated, &PositionTimeDeleted, &IsActiveRadar, &IsActiveSonar, &Side, &TrackNumber, &Number,
             &Name, &UnitType, &TextTags, &ShowSunk, &X, &Y, &PerceptionArray, &SensorArray, &WeaponArray,
             &BearingArray}),
        Row(Kind::ReferencePoint, QStringLiteral("Reference Point"),
            Join({Common(), {&TextTags, &ShowSunk, &X, &Y, &SensorArray}})),
        Row(Kind::Sonobuoy, QStringLiteral("Sonobuoy"),
            Join({Common(), {&TextTags, &ShowSunk, &X, &Y, &SonobuoyDepth, &SensorArray, &PerceptionArray,
                             &BearingArray}})),
        // A land formation reads its arcs and bearings before its waypoints.
        Row(Kind::LandFormation, QStringLiteral("Land Formation"),
            Join({Common(),
                  {&TextTags, &ShowSunk, &FormationMovement, &WpDistance},
                  Motion(),
                  {&PerceptionArray, &SensorArray, &WeaponArray, &BearingArray, &PastWaypointArray, &FutureWaypointArray,
                   &PastWaypointArray1, &FutureWaypointArray1}})),
        // A vehicle's future route takes the positional waypoints first.
        Row(Kind::Vehicle, QStringLiteral("Vehicle"),
            Join({Common(),
                  {&TextTags, &ShowSunk, &FormationMovement, &WpDistance},
                  Motion(),
                  {&PerceptionArray, &PastWaypointArray, &PastWaypointArray1, &FutureWaypointArray1,
                   &FutureWaypointArray, &SensorArray, &WeaponArray, &BearingArray}})),
    };
}

} // namespace

const std::vector<FieldSet>& FieldSets()
{
    static const std::vector<FieldSet> sets = MakeFieldSets();
    return sets;
}

const FieldSet& FieldSetOf(Unit::Kind kind)
{
    for (const FieldSet& set : FieldSets())
        if (set.Kind == kind)
            return set;
    throw Shell::CheckFailed("no field set for the unit kind");
}

} // namespace Game::File::UnitFields
