#include "files/UnitListWriter.h"

#include "model/Perception.h"
#include "model/TextTag.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "movement/WayPointJson.h"
#include "sensing/ArcJson.h"
#include "sensing/BearingJson.h"
#include "shell/Failure.h"

#include <algorithm>

namespace Game::File::Referee {
namespace {

using Shell::Json::FromString;
using Shell::Json::ToScaledInt;
using Shell::Json::Value;
using namespace Game::Unit;

constexpr double PositionScale = 100000;
constexpr double ValueScale = 1000;

// The converters of the records log their own failure and give an empty value; here that fails the section.
Value Written(Value value, const char* what)
{
    Shell::Check(!value.empty(), what);
    return value;
}

void PutCommon(const CUnit& unit, Value& entry)
{
    entry["IdNum"] = FromString(unit.IdNum);
    entry["Side"] = FromString(unit.Side);
    entry["TrackNumber"] = unit.TrackNumber;
    entry["Name"] = FromString(unit.Name);
    entry["Number"] = unit.Number;
    entry["UnitClass"] = FromString(unit.UnitClass);
    entry["UnitType"] = FromString(unit.UnitType);
    entry["X"] = ToScaledInt(unit.Location.x(), PositionScale);
    entry["Y"] = ToScaledInt(unit.Location.y(), PositionScale);
    entry["ShowSunk"] = unit.ShowSunk;
    entry["IsActiveRadar"] = unit.IsActiveRadar;
    entry["IsActiveSonar"] = unit.IsActiveSonar;
    entry["PositionTimeCreated"] = Value(unit.PositionTimeCreated.ToSqlUtf8());
    entry["PositionTimeDeleted"] = Value(unit.PositionTimeDeleted.ToSqlUtf8());
}

void PutAir(const CUnit& unit, Value& entry)
{
    const auto& air = static_cast<const CAirUnit&>(unit);
    entry["Altitude"] = ToScaledInt(air.Altitude, ValueScale);
    entry["AssignedAltitude"] = air.AssignedAltitude;
    entry["Climb"] = air.RateOfClimb;
    entry["Descend"] = air.RateOfDescent;
}

void PutSubsurface(const CUnit& unit, Value& entry)
{
    const auto& boat = static_cast<const CSubsurfaceUnit&>(unit);
    entry["Depth"] = ToScaledInt(boat.Depth, ValueScale);
    entry["AssignedDepth"] = boat.AssignedDepth;
    entry["Ascend"] = boat.RateOfAscent;
    entry["Descend"] = boat.RateOfDescent;
}

// A sonobuoy's depth is a whole number of metres, written as it is.
void PutSonobuoy(const CUnit& unit, Value& entry)
{
    entry["Depth"] = static_cast<const CSonobuoy&>(unit).Depth;
}

struct KindKeys {
    Kind kind;
    void (*put)(const CUnit&, Value&);
};

// The kinds with keys of their own; the others have none.
constexpr KindKeys KindKeyRows[] = {
    {Kind::Air, &PutAir},
    {Kind::Subsurface, &PutSubsurface},
    {Kind::Sonobuoy, &PutSonobuoy},
};

void PutKind(const CUnit& unit, Value& entry)
{
    for (const KindKeys& row : KindKeyRows)
        if (row.kind == unit.GetKind())
            row.put(unit, entry);
}

Value Waypoints(const std::vector<WayPoint::WayPointPtr>& waypoints)
{
    Value array = Value::array();
    for (const WayPoint::WayPointPtr& waypoint : waypoints)
        array.push_back(Written(WayPoint::SaveWaypoint(waypoint), "waypoint not written"));
    return array;
}

void PutMovement(const CMovableUnit& unit, bool saveMovementTracks, Value& entry)
{
    entry["FormationMovement"] = unit.FormationMovement;
    entry["Speed"] = ToScaledInt(unit.Speed, ValueScale);
    entry["Course"] = ToScaledInt(unit.Course, ValueScale);
    entry["Range"] = ToScaledInt(unit.Range, PositionScale);
    entry["WpDistance"] = std::int64_t(unit.WaypointDistance);
    if (saveMovementTracks)
        entry["PastWaypointArray1"] = Waypoints(unit.PastWaypoints);
    entry["FutureWaypointArray1"] = Waypoints(unit.FutureWaypoints);
}

template <class Record, class Convert>
void PutList(const std::vector<Record>& records, const char* key, Convert convert, Value& entry)
{
    if (records.empty())
        return;
    Value array = Value::array();
    for (const Record& record : records)
        array.push_back(Written(convert(record), key));
    entry[key] = std::move(array);
}

// A bearing that names no emitter is left out by its converter (it was logged when read); any other that is
// missing from the list failed to write.
void PutBearings(const CUnit& unit, Value& entry)
{
    if (unit.BearingArray.empty())
        return;
    Value array = PassiveBearings::BearingsToJson(unit.BearingArray);
    const auto writable = std::count_if(unit.BearingArray.begin(), unit.BearingArray.end(),
                                        [](const auto& bearing) { return bearing && !bearing->Emitter.expired(); });
    Shell::Check(std::int64_t(array.size()) == std::int64_t(writable), "bearing not written");
    if (!array.empty())
        entry["BearingArray"] = std::move(array);
}

} // namespace

Value UnitToJson(const CUnit& unit, bool saveMovementTracks)
{
    Value entry = Value::object();
    PutCommon(unit, entry);
    PutKind(unit, entry);
    if (const auto* movable = dynamic_cast<const CMovableUnit*>(&unit))
        PutMovement(*movable, saveMovementTracks, entry);
    entry["TextTags"] = Written(UnitSupport::TextTagsToJson(unit.TextTags), "text tag not written");
    PutList(unit.PerceptionArray, "PerceptionArray", &Perception::PerceptionToJson, entry);
    PutBearings(unit, entry);
    PutList(unit.SensorArray, "SensorArray", &RangeGraphics::ArcToJson, entry);
    PutList(unit.WeaponArray, "WeaponArray", &RangeGraphics::ArcToJson, entry);
    return entry;
}

Value SaveUnits(const std::vector<UnitPtr>& units, bool saveMovementTracks)
{
    Value section = Value::array();
    for (const UnitPtr& unit : units) {
        Shell::Check(unit != nullptr, "missing unit");
        section.push_back(UnitToJson(*unit, saveMovementTracks));
    }
    return section;
}

} // namespace Game::File::Referee
