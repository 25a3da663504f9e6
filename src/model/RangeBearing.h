// Range and bearing on the game's flat plane (nautical miles, x east, y north; bearings clockwise from north),
// and the one degree-radian factor that every conversion in the program uses.
#pragma once

#include <QPointF>
#include <cstdint>
#include <memory>

namespace Game::Unit {
class CUnit;
}

namespace Game {

// The program's degree factor: this 14-decimal value, not the full-precision pi / 180.
inline constexpr double DegreeFactor = 0.01745329251994;

// Yards and metres to the nautical mile, wherever a distance is shown or typed in them.
inline constexpr double YardsPerMile = 2025.37;
inline constexpr double MetresPerMile = 1852;

// How many of a distance unit make one nautical mile, by the code the files store for a unit's waypoint distance
// and a formation's distance: 0 nautical miles, 1 yards, 2 metres; 1 for a code that names no unit.
constexpr double PerMile(std::int64_t unitCode)
{
    return unitCode == 1 ? YardsPerMile : unitCode == 2 ? MetresPerMile : 1;
}

constexpr double DegreesToRadians(double degrees) { return degrees * DegreeFactor; }
constexpr double RadiansToDegrees(double radians) { return radians / DegreeFactor; }

// The unit vector of a course or bearing: (sine, cosine) in (east, north).
QPointF CourseVector(double degrees);

// Ranges; a missing unit logs "Exception at Game.CalcRange" and gives 0.
double CalcRange(const Unit::CUnit* first, const Unit::CUnit* second);
double CalcRange(double x1, double y1, double x2, double y2);
double CalcRange(const Unit::CUnit* unit, double x, double y);
inline double CalcRange(const std::shared_ptr<Unit::CUnit>& a, const std::shared_ptr<Unit::CUnit>& b)
{
    return CalcRange(a.get(), b.get());
}
inline double CalcRange(const std::shared_ptr<Unit::CUnit>& unit, double x, double y)
{
    return CalcRange(unit.get(), x, y);
}

// Bearings from the first place to the second, 0 up to 360; a missing unit logs
// "Exception at Game.CalcBearing" and gives 0.
double CalcBearing(const Unit::CUnit* unit, double x, double y);
double CalcBearing(const Unit::CUnit* first, const Unit::CUnit* second);
double CalcBearing(QPointF first, QPointF second);
inline double CalcBearing(const std::shared_ptr<Unit::CUnit>& unit, double x, double y)
{
    return CalcBearing(unit.get(), x, y);
}
inline double CalcBearing(const std::shared_ptr<Unit::CUnit>& a, const std::shared_ptr<Unit::CUnit>& b)
{
    return CalcBearing(a.get(), b.get());
}

} // namespace Game
