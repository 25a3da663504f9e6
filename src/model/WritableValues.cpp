#include "model/WritableValues.h"

#include "shell/Json.h"

#include <cmath>
#include <initializer_list>

namespace Game::Unit {
namespace {

using Shell::Json::PositionScale;
using Shell::Json::ValueScale;

// A value as the writer writes it: scaled to the integer form, or as a real where the scale is 0.
struct Written {
    const char* Key;
    double Value;
    double Scale;
};

constexpr double AsReal = 0;

std::optional<UnwritableValue> FirstOf(std::initializer_list<Written> values, const QString& prefix = {})
{
    for (const Written& written : values) {
        const bool writable = written.Scale == AsReal ? Shell::Json::HasRealForm(written.Value)
                                                      : Shell::Json::HasIntegerForm(written.Value, written.Scale);
        if (!writable)
            return UnwritableValue{prefix + QLatin1String(written.Key), written.Value};
    }
    return std::nullopt;
}

QString Numbered(const QString& list, std::size_t index)
{
    return QStringLiteral("%1 %2 ").arg(list).arg(index + 1);
}

std::optional<UnwritableValue> FirstOfWaypoint(const WayPoint::CWayPoint& point, const QString& prefix)
{
    return FirstOf({{"X", point.Location.x(), PositionScale},
                    {"Y", point.Location.y(), PositionScale},
                    {"Speed", point.Speed, ValueScale},
                    {"Course", point.Course, ValueScale},
                    {"AltitudeDepth", point.AltitudeDepth, ValueScale}},
                   prefix);
}

std::optional<UnwritableValue> FirstOfArcs(const std::vector<RangeGraphics::ArcPtr>& arcs, const QString& list)
{
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        if (!arcs[i])
            continue;
        const RangeGraphics::CArc& arc = *arcs[i];
        if (auto found = FirstOf({{"MinRange", arc.MinRange, AsReal},
                                  {"MaxRange", arc.MaxRange, AsReal},
                                  {"StartAngle", arc.StartAngle, AsReal},
                                  {"ArcAngle", arc.ArcAngle, AsReal}},
                                 Numbered(list, i)))
            return found;
    }
    return std::nullopt;
}

std::optional<UnwritableValue> FirstOfKind(const CUnit& unit)
{
    if (const auto* air = dynamic_cast<const CAirUnit*>(&unit))
        return FirstOf({{"Altitude", air->Altitude, ValueScale}});
    if (const auto* boat = dynamic_cast<const CSubsurfaceUnit*>(&unit))
        return FirstOf({{"Depth", boat->Depth, ValueScale}});
    return std::nullopt;
}

std::optional<UnwritableValue> FirstOfMovement(const CUnit& unit)
{
    const auto* movable = dynamic_cast<const CMovableUnit*>(&unit);
    if (!movable)
        return std::nullopt;
    if (auto found = FirstOf({{"Speed", movable->Speed, ValueScale},
                              {"Course", movable->Course, ValueScale},
                              {"Range", movable->Range, PositionScale}}))
        return found;
    if (auto found = Unit::FirstUnwritable(movable->PastWaypoints, QStringLiteral("past waypoint")))
        return found;
    return Unit::FirstUnwritable(movable->FutureWaypoints, QStringLiteral("future waypoint"));
}

} // namespace

QString Describe(const UnwritableValue& value)
{
    if (!std::isfinite(value.Value))
        return QStringLiteral("%1 is not a number").arg(value.Field);
    return QStringLiteral("%1 %2 is too large to be saved").arg(value.Field, QString::number(value.Value));
}

std::optional<UnwritableValue> FirstUnwritable(const CUnit& unit)
{
    if (auto found = FirstOf({{"X", unit.Location.x(), PositionScale}, {"Y", unit.Location.y(), PositionScale}}))
        return found;
    if (auto found = FirstOfKind(unit))
        return found;
    if (auto found = FirstOfMovement(unit))
        return found;
    if (auto found = FirstOfArcs(unit.SensorArray, QStringLiteral("sensor arc")))
        return found;
    return FirstOfArcs(unit.WeaponArray, QStringLiteral("weapon arc"));
}

std::optional<UnwritableValue> FirstUnwritable(const std::vector<WayPoint::WayPointPtr>& route, const QString& list)
{
    for (std::size_t i = 0; i < route.size(); ++i)
        if (route[i])
            if (auto found = FirstOfWaypoint(*route[i], Numbered(list, i)))
                return found;
    return std::nullopt;
}

} // namespace Game::Unit
