/*
 * Finds the first value of a unit or a route that cannot be written to a file, and words the
 * message about it. Each check lists its numbers as Written rows, which FirstOf tests in order
 * through Enters: the number must have the form the writer uses and, where a limit is named, lie
 * within it. The unit's check goes through position, altitude or depth, movement with both routes,
 * then sensor and weapon arcs, and stops at the first failure. An empty optional means that
 * nothing was found, and Describe turns a found value into text.
 */
#include "model/WritableValues.h"

#include "shell/Json.h"

#include <cmath>
#include <initializer_list>

namespace Game::Unit {
namespace {

using Shell::Json::PositionScale;
using Shell::Json::ValueScale;

// A value as the writer writes it: scaled to the integer form, or as a real where the scale is 0; with the row
// of the limits it lies within, where it has one.
struct Written {
    const char* Key;
    double Value;
    double Scale;
    // Left empty for values without a row in the limits table, such as courses and arc angles;
    // these need only be writable.
    std::optional<Measure> Limit = std::nullopt;
    bool NoneAllowed = false; // -1 stands for no limit
};

constexpr double AsReal = 0;
constexpr double NoLimit = -1;

// The form is tested before the limit, so a value that cannot be written fails even where its
// limit would admit it.
bool Enters(const Written& written)
{
    const bool writable = written.Scale == AsReal ? Shell::Json::HasRealForm(written.Value)
                                                  : Shell::Json::HasIntegerForm(written.Value, written.Scale);
    if (!writable || !written.Limit)
        return writable;
    // With NoneAllowed, exactly -1 passes beside the row's span. For a range with the row 0 to
    // 1,000,000, -1 and 0 pass while -0.5 fails.
    return IsWithin(written.Value, *written.Limit) || (written.NoneAllowed && written.Value == NoLimit);
}

// The order of the rows decides which of several bad values is reported. The prefix goes before
// the key, so a field can read "past waypoint 3 Speed".
std::optional<UnwritableValue> FirstOf(std::initializer_list<Written> values, const QString& prefix = {})
{
    for (const Written& written : values)
        if (!Enters(written))
            return UnwritableValue{prefix + QLatin1String(written.Key), written.Value, written.Limit};
    return std::nullopt;
}

// All the digits it takes to tell the value from the limit it passes: 1000000.5, not 1e+06.
QString Shown(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Counts from 1 for the reader, so index 0 of "sensor arc" gives "sensor arc 1 ". The trailing
// space separates it from the key that follows.
QString Numbered(const QString& list, std::size_t index)
{
    return QStringLiteral("%1 %2 ").arg(list).arg(index + 1);
}

// The caller passes the vertical measure because a waypoint has one AltitudeDepth field for both
// and does not itself tell which limit applies.
std::optional<UnwritableValue> FirstOfWaypoint(const WayPoint::CWayPoint& point, const QString& prefix,
                                               Measure vertical)
{
    return FirstOf({{"X", point.Location.x(), PositionScale, Measure::Position},
                    {"Y", point.Location.y(), PositionScale, Measure::Position},
                    {"Speed", point.Speed, ValueScale, Measure::Speed},
                    {"Course", point.Course, ValueScale},
                    {"AltitudeDepth", point.AltitudeDepth, ValueScale, vertical}},
                   prefix);
}

// An empty pointer is skipped but still counted, so the number in the message remains the arc's
// place in the list.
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
        return FirstOf({{"Altitude", air->Altitude, ValueScale, Measure::Altitude}});
    if (const auto* boat = dynamic_cast<const CSubsurfaceUnit*>(&unit))
        return FirstOf({{"Depth", boat->Depth, ValueScale, Measure::Depth}});
    return std::nullopt;
}

// A unit that stays put has none of these fields and passes at once. Past waypoints are checked
// before future ones.
std::optional<UnwritableValue> FirstOfMovement(const CUnit& unit)
{
    const auto* movable = dynamic_cast<const CMovableUnit*>(&unit);
    if (!movable)
        return std::nullopt;
    // The final true lets a range of -1, meaning unlimited, through.
    if (auto found = FirstOf({{"Speed", movable->Speed, ValueScale, Measure::Speed},
                              {"Course", movable->Course, ValueScale},
                              {"Range", movable->Range, PositionScale, Measure::Range, true}}))
        return found;
    const Measure vertical = VerticalMeasure(unit.GetKind());
    if (auto found = Unit::FirstUnwritable(movable->PastWaypoints, QStringLiteral("past waypoint"), vertical))
        return found;
    return Unit::FirstUnwritable(movable->FutureWaypoints, QStringLiteral("future waypoint"), vertical);
}

} // namespace

QString Describe(const UnwritableValue& value)
{
    // Must come first: NaN fails every comparison, so a limited field would otherwise be reported
    // as outside its span. Infinities get this wording too.
    if (!std::isfinite(value.Value))
        return QStringLiteral("%1 is not a number").arg(value.Field);
    // A range of 1000000.5 ends here, reported with its row's span.
    if (value.Limit && !IsWithin(value.Value, *value.Limit))
        return QStringLiteral("%1 %2 is not within %3")
            .arg(value.Field, Shown(value.Value), SpanText(*value.Limit));
    // What is left is finite and either has no limit or lies within it, so only its written form
    // can have failed.
    return QStringLiteral("%1 %2 is too large to be saved").arg(value.Field, Shown(value.Value));
}

std::optional<UnwritableValue> FirstUnwritable(const CUnit& unit)
{
    if (auto found = FirstOf({{"X", unit.Location.x(), PositionScale, Measure::Position},
                              {"Y", unit.Location.y(), PositionScale, Measure::Position}}))
        return found;
    if (auto found = FirstOfKind(unit))
        return found;
    if (auto found = FirstOfMovement(unit))
        return found;
    if (auto found = FirstOfArcs(unit.SensorArray, QStringLiteral("sensor arc")))
        return found;
    return FirstOfArcs(unit.WeaponArray, QStringLiteral("weapon arc"));
}

// An empty route yields nullopt. Missing waypoints are passed over without changing the numbers of
// those after them.
std::optional<UnwritableValue> FirstUnwritable(const std::vector<WayPoint::WayPointPtr>& route, const QString& list,
                                               Measure vertical)
{
    for (std::size_t i = 0; i < route.size(); ++i)
        if (route[i])
            if (auto found = FirstOfWaypoint(*route[i], Numbered(list, i), vertical))
                return found;
    return std::nullopt;
}

} // namespace Game::Unit
