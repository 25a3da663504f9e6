// Both waypoint file forms, their scaling and their failure handling.
#include "movement/WayPointJson.h"

#include "model/Game.h"
#include "model/Status.h"
#include "shell/Failure.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Game::WayPoint {
namespace {

using Shell::Json::Node;
using Shell::Json::Value;

using Shell::Json::PositionScale;
using Shell::Json::ValueScale;
// The same word twice: this one is written into the array, the UTF-8 one is compared with the text
// read.
const QString NoTime = QStringLiteral("Nil");
constexpr std::string_view NoTimeUtf8 = "Nil";

// Rounded, not cut, so a load and a save never drift a stored value.
using Shell::Json::ToScaledInt;

// A value of the integer form, read back; one the writer could not write again is refused.
double Unscaled(Node number, double scale)
{
    // Divides by the scale first, then checks that the result can be scaled again for writing.
    return Shell::Json::Writable(Shell::Json::ToUnscaled(number, scale), scale);
}

// The same for the object form, whose values are divided only in an integer file.
double Member(Node item, const char* key, double scale, bool scaled)
{
    // The key is attached to whatever fails inside, the check for writing included, so the error
    // tells which value was bad.
    return Shell::Json::ReadingKey(key, [&] {
        const double value = Shell::Json::Get(item, key, 0.0, [&](Shell::Json::Node member) {
            return scaled ? Shell::Json::ToUnscaled(member, scale) : Shell::Json::ToDouble(member);
        });
        // Checked against the scale even when the file holds plain values, since the writer always
        // scales.
        return Shell::Json::Writable(value, scale);
    });
}

// Name, X, Y, Speed, Course, AltitudeDepth, AssignedAltDepth, Ascent, Descent, Number, IsTurnTime: the order
// both forms keep.
void StoreFields(const CWayPoint& point, Value& into, bool named)
{
    // One list of fields serves both forms. In the array the key is dropped and only the place
    // tells what a value is, so a field added, removed or moved here must be matched by the
    // indexes in LoadWaypoint.
    auto put = [&](const char* key, Value value) {
        if (named)
            Shell::Json::Add(into, key, std::move(value));
        else
            into.push_back(std::move(value));
    };
    put("Name", Shell::Json::FromString(point.Name));
    // An X of 12.345678 becomes 1234567.8, is stored as 1234568 and reads back as 12.34568; from
    // then on it stays the same through each save and load.
    put("X", ToScaledInt(point.Location.x(), PositionScale));
    put("Y", ToScaledInt(point.Location.y(), PositionScale));
    put("Speed", ToScaledInt(point.Speed, ValueScale));
    put("Course", ToScaledInt(point.Course, ValueScale));
    put("AltitudeDepth", ToScaledInt(point.AltitudeDepth, ValueScale));
    // From here on the values are whole numbers or a flag already and are stored without a scale.
    put("AssignedAltDepth", point.AssignedAltitudeDepth);
    put("Ascent", point.Ascent);
    put("Descent", point.Descent);
    put("Number", point.Number);
    put("IsTurnTime", point.IsTurnTime);
}

} // namespace

Value WaypointToJson(const CWayPoint* waypoint)
{
    return Shell::Guarded(
        "Game.WayPoint.WaypointToJson",
        [&] {
            Shell::Check(waypoint != nullptr, "no waypoint");
            Value object = Shell::Json::ObjectWithRoom(12);
            StoreFields(*waypoint, object, true);
            // A point without a time gets no key at all, and reading it back as an object gives it
            // the reader's clock; only the positional form keeps the absence.
            if (waypoint->PositionTime)
                Shell::Json::Add(object, "PositionTime", Value(waypoint->PositionTime->ToSqlUtf8()));
            return object;
        },
        Value::object());
}

WayPointPtr ReadWaypoint(Node item, bool scaled, Shell::GameTime clock)
{
    using namespace Shell::Json;
    ToObject(item);
    // Starts at the clock given, which stands unless the item has a time of its own.
    auto point = std::make_shared<CWayPoint>(clock);
    // In the order the keys are written, so each is found where the last one ended.
    point->Name = GetNamed(item, "Name", QString(), ToString);
    // X is read in a statement of its own because C++ does not fix the order in which arguments
    // are evaluated: inside the one call, Y might be looked up first.
    const double x = Member(item, "X", PositionScale, scaled);
    point->Location = QPointF(x, Member(item, "Y", PositionScale, scaled));
    point->Speed = Member(item, "Speed", ValueScale, scaled);
    point->Course = Member(item, "Course", ValueScale, scaled);
    point->AltitudeDepth = Member(item, "AltitudeDepth", ValueScale, scaled);
    point->AssignedAltitudeDepth = GetNamed(item, "AssignedAltDepth", std::int64_t(0), ToWhole);
    point->Ascent = GetNamed(item, "Ascent", std::int64_t(0), ToWhole);
    point->Descent = GetNamed(item, "Descent", std::int64_t(0), ToWhole);
    // Unlike the other numbers, an absent count reads as 1, not 0.
    point->Number = GetNamed(item, "Number", std::int64_t(1), ToWhole);
    point->IsTurnTime = GetNamed(item, "IsTurnTime", false, ToBool);
    // Only a missing key falls back on the clock; a time that is there but cannot be read fails
    // the whole item.
    if (const std::optional<Node> time = Find(item, "PositionTime"))
        point->PositionTime = ReadingKey("PositionTime", [&] { return ToTime(*time); });
    return point;
}

WayPointPtr JsonToWaypoint(Node item, bool scaled, Shell::GameTime clock)
{
    // The guard turns the reader's exception into a log line and a null pointer, so one bad item
    // need not stop the caller's loop.
    return Shell::Guarded("Game.WayPoint.JsonToWaypoint", [&] { return ReadWaypoint(item, scaled, clock); });
}

WayPointPtr JsonToWaypoint(Node item)
{
    return JsonToWaypoint(item, Game::IsIntegerFile, Status::CurrentPositionTime);
}

Value SaveWaypoint(const CWayPoint* waypoint)
{
    return Shell::Guarded(
        "Game.WayPoint.SaveWaypoint",
        [&] {
            Shell::Check(waypoint != nullptr, "no waypoint");
            Value array = Value::array();
            array.get_ref<Value::array_t&>().reserve(12);
            StoreFields(*waypoint, array, false);
            // The time always fills the twelfth place, as text even when absent, because
            // LoadWaypoint refuses a shorter array.
            array.push_back(waypoint->PositionTime ? Value(waypoint->PositionTime->ToSqlUtf8()) : Shell::Json::FromString(NoTime));
            return array;
        },
        Value::array());
}

WayPointPtr LoadWaypoint(Node item)
{
    return Shell::Guarded("Game.WayPoint.LoadWaypoint", [&] {
        using namespace Shell::Json;
        const Node list = ToArray(item);
        // Values after the twelfth are ignored, so a longer array still loads.
        Shell::Check(list.Size() >= 12, "fewer than twelve values");
        std::array<Node, 12> values;
        std::copy_n(list.begin(), values.size(), values.begin());
        // Built with no time rather than by the default constructor, which would read the movement
        // clock: "Nil" must leave the time absent.
        auto point = std::make_shared<CWayPoint>(std::nullopt);
        point->Name = ToString(values[0]);
        point->Location = QPointF(Unscaled(values[1], PositionScale), Unscaled(values[2], PositionScale));
        point->Speed = Unscaled(values[3], ValueScale);
        point->Course = Unscaled(values[4], ValueScale);
        point->AltitudeDepth = Unscaled(values[5], ValueScale);
        point->AssignedAltitudeDepth = ToWhole(values[6]);
        point->Ascent = ToWhole(values[7]);
        point->Descent = ToWhole(values[8]);
        point->Number = ToWhole(values[9]);
        point->IsTurnTime = ToBool(values[10]);
        // Any text other than the exact word has to read as a time, or the whole waypoint is
        // refused.
        if (ToUtf8(values[11]) != NoTimeUtf8)
            point->PositionTime = ToTime(values[11]);
        return point;
    });
}

bool WrittenAlike(double a, double b)
{
    // Compares after the writer's scaling and rounding: 12.3446 and 12.3454 both give 12345 and
    // are alike, while 12.3456 gives 12346 and differs. A value that is no number is not even like
    // itself, so it counts as a change.
    return std::round(a * ValueScale) == std::round(b * ValueScale);
}

} // namespace Game::WayPoint
