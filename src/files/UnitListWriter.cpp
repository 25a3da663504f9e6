#include "files/UnitListWriter.h"

#include "model/Perception.h"
#include "model/TextTag.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "movement/WayPointJson.h"
#include "sensing/ArcJson.h"
#include "sensing/BearingJson.h"
#include "shell/BandHelpers.h"
#include "shell/Failure.h"
#include "shell/LogCapture.h"

#include <algorithm>
#include <atomic>
#include <optional>

namespace Game::File::Referee {
namespace {

using Shell::Json::Add;
using Shell::Json::FromString;
using Shell::Json::ToScaledInt;
using Shell::Json::Value;
using namespace Game::Unit;

using Shell::Json::PositionScale;
using Shell::Json::ValueScale;
// The most keys an entry has: the fourteen common ones, a kind's four, the seven of movement, the text tag and the
// four record lists.
constexpr std::size_t EntryKeys = 30;
// A list this long is built on the helper threads, in about this many runs per thread.
constexpr std::size_t UnitsInRuns = 64;
constexpr std::size_t RunsPerThread = 4;

// A value or record of a unit that has no form in the file: the save names the unit and this, e.g. "a Speed".
struct NotWritable {
    const char* Field;
    std::optional<double> Value; // for a number
};

std::int64_t Scaled(const char* field, double value, double factor)
{
    try {
        return ToScaledInt(value, factor);
    } catch (const Shell::Json::Error&) {
        throw NotWritable{field, value};
    }
}

// The converters of the records log their own failure and give an empty value; here that fails the unit.
Value Written(Value value, const char* record)
{
    if (value.empty())
        throw NotWritable{record, std::nullopt};
    return value;
}

QString Unwritable(const CUnit& unit, const NotWritable& field)
{
    QString who = unit.IdNum;
    if (!unit.Name.isEmpty())
        who += QStringLiteral(" \"%1\"").arg(unit.Name);
    QString line = QStringLiteral("Unit %1 (track number %2) has %3 that cannot be written")
                       .arg(who)
                       .arg(unit.TrackNumber)
                       .arg(QLatin1String(field.Field));
    if (field.Value)
        line += QStringLiteral(": ") + QString::number(*field.Value, 'g', 6);
    return line + u'.';
}

void PutCommon(const CUnit& unit, Value& entry)
{
    Add(entry, "IdNum", FromString(unit.IdNum));
    Add(entry, "Side", FromString(unit.Side));
    Add(entry, "TrackNumber", unit.TrackNumber);
    Add(entry, "Name", FromString(unit.Name));
    Add(entry, "Number", unit.Number);
    Add(entry, "UnitClass", FromString(unit.UnitClass));
    Add(entry, "UnitType", FromString(unit.UnitType));
    Add(entry, "X", Scaled("an X position", unit.Location.x(), PositionScale));
    Add(entry, "Y", Scaled("a Y position", unit.Location.y(), PositionScale));
    Add(entry, "ShowSunk", unit.ShowSunk);
    Add(entry, "IsActiveRadar", unit.IsActiveRadar);
    Add(entry, "IsActiveSonar", unit.IsActiveSonar);
    Add(entry, "PositionTimeCreated", Value(unit.PositionTimeCreated.ToSqlUtf8()));
    Add(entry, "PositionTimeDeleted", Value(unit.PositionTimeDeleted.ToSqlUtf8()));
}

void PutAir(const CUnit& unit, Value& entry)
{
    const auto& air = static_cast<const CAirUnit&>(unit);
    Add(entry, "Altitude", Scaled("an Altitude", air.Altitude, ValueScale));
    Add(entry, "AssignedAltitude", air.AssignedAltitude);
    Add(entry, "Climb", air.RateOfClimb);
    Add(entry, "Descend", air.RateOfDescent);
}

void PutSubsurface(const CUnit& unit, Value& entry)
{
    const auto& boat = static_cast<const CSubsurfaceUnit&>(unit);
    Add(entry, "Depth", Scaled("a Depth", boat.Depth, ValueScale));
    Add(entry, "AssignedDepth", boat.AssignedDepth);
    Add(entry, "Ascend", boat.RateOfAscent);
    Add(entry, "Descend", boat.RateOfDescent);
}

// A sonobuoy's depth is a whole number of metres, written as it is.
void PutSonobuoy(const CUnit& unit, Value& entry)
{
    Add(entry, "Depth", static_cast<const CSonobuoy&>(unit).Depth);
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
    array.get_ref<Value::array_t&>().reserve(waypoints.size());
    for (const WayPoint::WayPointPtr& waypoint : waypoints)
        array.push_back(Written(WayPoint::SaveWaypoint(waypoint), "a waypoint"));
    return array;
}

// A range left, however little, is written as one: 0 would read back as a unit that cannot move.
std::int64_t RangeWritten(double range)
{
    const std::int64_t scaled = Scaled("a Range", range, PositionScale);
    return range > 0 && scaled == 0 ? 1 : scaled;
}

void PutMovement(const CMovableUnit& unit, bool saveMovementTracks, Value& entry)
{
    Add(entry, "FormationMovement", unit.FormationMovement);
    Add(entry, "Speed", Scaled("a Speed", unit.Speed, ValueScale));
    Add(entry, "Course", Scaled("a Course", unit.Course, ValueScale));
    Add(entry, "Range", RangeWritten(unit.Range));
    Add(entry, "WpDistance", std::int64_t(unit.WaypointDistance));
    if (saveMovementTracks)
        Add(entry, "PastWaypointArray1", Waypoints(unit.PastWaypoints));
    Add(entry, "FutureWaypointArray1", Waypoints(unit.FutureWaypoints));
}

template <class Record, class Convert>
void PutList(const std::vector<Record>& records, const char* key, const char* record, Convert convert, Value& entry)
{
    if (records.empty())
        return;
    Value array = Value::array();
    for (const Record& one : records)
        array.push_back(Written(convert(one), record));
    Add(entry, key, std::move(array));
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
    if (std::int64_t(array.size()) != std::int64_t(writable))
        throw NotWritable{"a passive bearing", std::nullopt};
    if (!array.empty())
        Add(entry, "BearingArray", std::move(array));
}

Value EntryOf(const UnitPtr& unit, bool saveMovementTracks)
{
    Shell::Check(unit != nullptr, "missing unit");
    return UnitToJson(*unit, saveMovementTracks);
}

// The entries built on the helper threads, each run of units into its own places, while the calling thread (the
// user-interface one) takes runs too and so changes nothing the entries read. Nothing when a run failed or logged
// anything: its lines are held, and the list is built again in order, which logs and fails as it always has.
std::optional<Value> EntriesInRuns(const std::vector<UnitPtr>& units, bool saveMovementTracks)
{
    Shell::BandHelpers& helpers = Shell::BandHelpers::Get();
    const std::size_t runs = std::min(units.size(), std::size_t(helpers.Threads()) * RunsPerThread);
    Value section = Value::array();
    auto& entries = section.get_ref<Value::array_t&>();
    entries.resize(units.size());
    std::atomic<bool> failed = false;
    helpers.Run(int(runs), [&](int run) {
        const Shell::LogCapture held(Shell::LogCapture::Lines::Held);
        try {
            for (std::size_t i = units.size() * std::size_t(run) / runs,
                             last = units.size() * std::size_t(run + 1) / runs;
                 i < last && !failed; ++i)
                entries[i] = EntryOf(units[i], saveMovementTracks);
        } catch (...) {
            failed = true;
        }
        if (!held.Messages().isEmpty())
            failed = true;
    });
    if (failed)
        return std::nullopt;
    return section;
}

} // namespace

Value UnitToJson(const CUnit& unit, bool saveMovementTracks)
{
    try {
        Value entry = Shell::Json::ObjectWithRoom(EntryKeys);
        PutCommon(unit, entry);
        PutKind(unit, entry);
        if (const auto* movable = dynamic_cast<const CMovableUnit*>(&unit))
            PutMovement(*movable, saveMovementTracks, entry);
        Add(entry, "TextTags", Written(UnitSupport::TextTagsToJson(unit.TextTags), "a text tag"));
        PutList(unit.PerceptionArray, "PerceptionArray", "a perception", &Perception::PerceptionToJson, entry);
        PutBearings(unit, entry);
        PutList(unit.SensorArray, "SensorArray", "a sensor arc", &RangeGraphics::ArcToJson, entry);
        PutList(unit.WeaponArray, "WeaponArray", "a weapon arc", &RangeGraphics::ArcToJson, entry);
        return entry;
    } catch (const NotWritable& field) {
        throw Shell::Explained(Unwritable(unit, field));
    }
}

Value SaveUnits(const std::vector<UnitPtr>& units, bool saveMovementTracks)
{
    if (units.size() >= UnitsInRuns && Shell::BandHelpers::Get().Threads() > 1)
        if (std::optional<Value> section = EntriesInRuns(units, saveMovementTracks))
            return std::move(*section);
    Value section = Value::array();
    for (const UnitPtr& unit : units)
        section.push_back(EntryOf(unit, saveMovementTracks));
    return section;
}

} // namespace Game::File::Referee
