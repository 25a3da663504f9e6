// Range and bearing arithmetic.
#include "model/RangeBearing.h"

#include "model/Unit.h"
#include "shell/Failure.h"

#include <cmath>

namespace Game {
namespace {

// Callers use this inside their Guarded lambda, so that a null unit ends as the logged failure and
// the result of 0. Called outside the lambda, the failed check would escape. The reference points
// into the unit and lasts no longer than it does.
const QPointF& LocationOf(const Unit::CUnit* unit)
{
    Shell::Check(unit != nullptr, "no unit");
    return unit->Location;
}

double Range(QPointF a, QPointF b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

// From (0, 0) to (-1, 0), due west, atan2(-1, 0) gives about -90, and adding 360 makes it 270. Two
// equal places give 0.
double Bearing(QPointF from, QPointF to)
{
    // atan2 with east in the ordinate's place measures clockwise from north.
    double degrees = RadiansToDegrees(std::atan2(to.x() - from.x(), to.y() - from.y()));
    if (degrees < 0)
        degrees += 360;
    if (degrees >= 360) // a tiny negative angle rounds up to a full turn
        degrees -= 360;
    return degrees;
}

} // namespace

// Course 90 gives about (1, 0), due east, so a position moves along a course by adding this vector
// times the distance.
QPointF CourseVector(double degrees)
{
    const double c = DegreesToRadians(degrees);
    return QPointF(std::sin(c), std::cos(c));
}

double CalcRange(const Unit::CUnit* first, const Unit::CUnit* second)
{
    return Shell::Guarded("Game.CalcRange", [&] { return Range(LocationOf(first), LocationOf(second)); });
}

double CalcRange(double x1, double y1, double x2, double y2)
{
    return Shell::Guarded("Game.CalcRange", [&] { return Range(QPointF(x1, y1), QPointF(x2, y2)); });
}

double CalcRange(const Unit::CUnit* unit, double x, double y)
{
    return Shell::Guarded("Game.CalcRange", [&] { return Range(LocationOf(unit), QPointF(x, y)); });
}

double CalcBearing(const Unit::CUnit* unit, double x, double y)
{
    return Shell::Guarded("Game.CalcBearing", [&] { return Bearing(LocationOf(unit), QPointF(x, y)); });
}

double CalcBearing(const Unit::CUnit* first, const Unit::CUnit* second)
{
    return Shell::Guarded("Game.CalcBearing", [&] { return Bearing(LocationOf(first), LocationOf(second)); });
}

double CalcBearing(QPointF first, QPointF second)
{
    return Shell::Guarded("Game.CalcBearing", [&] { return Bearing(first, second); });
}

} // namespace Game
