// Both waypoint file forms, their scaling and their failure handling.
#include "movement/WayPointJson.h"

#include "model/Game.h"
#include "model/Status.h"
#include "shell/Failure.h"

#include <cmath>

namespace Game::WayPoint {
namespace {

using Shell::Json::Value;

constexpr double PositionScale = 100000;
constexpr double ValueScale = 1000;
const QString NoTime = QStringLiteral("Nil");

// Rounded, not cut, so a load and a save never drift a stored value.
using Shell::Json::ToScaledInt;

double Unscaled(const Value& number, double scale)
{
    return Shell::Json::ToDouble(number) / scale;
}

// Name, X, Y, Speed, Course, AltitudeDepth, AssignedAltDepth, Ascent, Descent, Number, IsTurnTime: the order
// both forms keep.
void StoreFields(const CWayPoint& point, Value& into, bool named)
{
    auto put = [&](const char* key, Value value) {
        if (named)
            into[key] = std::move(value);
        else
            into.push_back(std::move(value));
    };
    put("Name", Shell::Json::FromString(point.Name));
    put("X", ToScaledInt(point.Location.x(), PositionScale));
    put("Y", ToScaledInt(point.Location.y(), PositionScale));
    put("Speed", ToScaledInt(point.Speed, ValueScale));
    put("Course", ToScaledInt(point.Course, ValueScale));
    put("AltitudeDepth", ToScaledInt(point.AltitudeDepth, ValueScale));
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
            Value object = Value::object();
            StoreFields(*waypoint, object, true);
            if (waypoint->PositionTime)
                object["PositionTime"] = Shell::Json::FromString(waypoint->PositionTime->ToSql());
            return object;
        },
        Value::object());
}

WayPointPtr JsonToWaypoint(const Value& item, bool scaled, Shell::GameTime clock)
{
    return Shell::Guarded("Game.WayPoint.JsonToWaypoint", [&] {
        using namespace Shell::Json;
        ToObject(item);
        auto point = std::make_shared<CWayPoint>(clock);
        point->Name = GetString(item, "Name", QString());
        point->Ascent = GetInt(item, "Ascent", 0);
        point->Descent = GetInt(item, "Descent", 0);
        point->Number = GetInt(item, "Number", 1);
        point->AssignedAltitudeDepth = GetInt(item, "AssignedAltDepth", 0);
        point->IsTurnTime = GetBool(item, "IsTurnTime", false);
        const double positionScale = scaled ? PositionScale : 1;
        const double valueScale = scaled ? ValueScale : 1;
        point->Location = QPointF(GetDouble(item, "X", 0) / positionScale, GetDouble(item, "Y", 0) / positionScale);
        point->Speed = GetDouble(item, "Speed", 0) / valueScale;
        point->Course = GetDouble(item, "Course", 0) / valueScale;
        point->AltitudeDepth = GetDouble(item, "AltitudeDepth", 0) / valueScale;
        if (const Value* time = Find(item, "PositionTime"))
            point->PositionTime = Shell::GameTime::ParseSql(ToString(*time));
        return point;
    });
}

WayPointPtr JsonToWaypoint(const Value& item)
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
            StoreFields(*waypoint, array, false);
            array.push_back(Shell::Json::FromString(waypoint->PositionTime ? waypoint->PositionTime->ToSql() : NoTime));
            return array;
        },
        Value::array());
}

WayPointPtr LoadWaypoint(const Value& item)
{
    return Shell::Guarded("Game.WayPoint.LoadWaypoint", [&] {
        using namespace Shell::Json;
        const Value& values = ToArray(item);
        Shell::Check(values.size() >= 12, "fewer than twelve values");
        auto point = std::make_shared<CWayPoint>(std::nullopt);
        point->Name = ToString(values.at(0));
        point->Location = QPointF(Unscaled(values.at(1), PositionScale), Unscaled(values.at(2), PositionScale));
        point->Speed = Unscaled(values.at(3), ValueScale);
        point->Course = Unscaled(values.at(4), ValueScale);
        point->AltitudeDepth = Unscaled(values.at(5), ValueScale);
        point->AssignedAltitudeDepth = ToInt(values.at(6));
        point->Ascent = ToInt(values.at(7));
        point->Descent = ToInt(values.at(8));
        point->Number = ToInt(values.at(9));
        point->IsTurnTime = ToBool(values.at(10));
        const QString time = ToString(values.at(11));
        if (time != NoTime)
            point->PositionTime = Shell::GameTime::ParseSql(time);
        return point;
    });
}

} // namespace Game::WayPoint
