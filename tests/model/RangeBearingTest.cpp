// Range and bearing with the program's shortened degree factor.
#include "ModelFixture.h"

#include "model/RangeBearing.h"

#include <cmath>
#include <numbers>

using namespace Game;

namespace {

// Covers the shared geometry: y points north, x points east, and bearings are compass degrees from
// the first point to the second.
class RangeBearingTest : public Testing::ModelTest {};

TEST_F(RangeBearingTest, BearingsFromTheOriginRunClockwiseFromNorthWithoutNegatives)
{
    struct Case {
        // In the last case the angle is a tiny negative number; adding 360 rounds to exactly 360,
        // which has to be folded back to 0.
        double x, y, bearing;
    } cases[] = {{0, 10, 0}, {10, 0, 90}, {0, -10, 180}, {-10, 0, 270}, {-10, 10, 315}, {10, 10, 45},
                 {-1e-300, 10, 0}}; // a hair west of north rounds to a full turn: north again
    for (const auto& c : cases) {
        const double b = CalcBearing(QPointF(0, 0), QPointF(c.x, c.y));
        EXPECT_NEAR(b, c.bearing, 1e-9) << c.x << "," << c.y;
        // Checked apart from the tolerance above, which would let a value just below zero pass for
        // north.
        EXPECT_GE(b, 0);
        EXPECT_LT(b, 360);
    }
}

TEST_F(RangeBearingTest, UnitOverloadsUseTheUnitsLocations)
{
    auto a = Add<Unit::CSurfaceUnit>();
    auto b = Add<Unit::CInstallation>();
    a->Location = QPointF(1, 1);
    b->Location = QPointF(4, 5);
    // The offset from (1, 1) to (4, 5) is 3 by 4, which makes 5. The bearing there is about 36.87
    // and back about 216.87, half a turn apart.
    EXPECT_DOUBLE_EQ(CalcRange(a, b), 5);
    EXPECT_DOUBLE_EQ(CalcRange(b, a), 5);
    EXPECT_DOUBLE_EQ(CalcRange(a, 4, 5), 5);
    EXPECT_DOUBLE_EQ(CalcRange(0, 0, 3, 4), 5);
    EXPECT_DOUBLE_EQ(CalcRange(3, 4, 0, 0), 5);
    const double there = CalcBearing(a, b);
    const double back = CalcBearing(b, a);
    EXPECT_NEAR(std::fmod(there + 180, 360), back, 1e-9);
    EXPECT_NEAR(CalcBearing(a, 1, -9), 180, 1e-9);
}

TEST_F(RangeBearingTest, ConversionsUseTheShortenedFactor)
{
    EXPECT_NEAR(RadiansToDegrees(std::numbers::pi), 180.000000000034, 1e-9);
    // The tolerance above would also accept exactly 180. This bound makes sure that the shortened
    // factor is in use.
    EXPECT_GT(RadiansToDegrees(std::numbers::pi), 180.00000000003);
    EXPECT_NEAR(DegreesToRadians(180), 3.1415926535892, 1e-13);
    // The same factor is used both ways, so its error cancels out.
    EXPECT_NEAR(RadiansToDegrees(DegreesToRadians(123.456)), 123.456, 1e-12);
}

TEST_F(RangeBearingTest, CourseVectorPointsAlongSineAndCosine)
{
    const QPointF north = CourseVector(0), east = CourseVector(90);
    EXPECT_NEAR(north.x(), 0, 1e-12);
    EXPECT_NEAR(north.y(), 1, 1e-12);
    EXPECT_NEAR(east.x(), 1, 1e-12);
    EXPECT_NEAR(east.y(), 0, 1e-12);
}

// Zero is also a valid range or bearing, so the log line is what marks the failure. Each failing
// call adds one.
TEST_F(RangeBearingTest, MissingUnitGivesZeroAndOneLogLine)
{
    auto a = Add<Unit::CSurfaceUnit>();
    a->Location = QPointF(3, 4);
    // The typed empty pointer selects the overload that takes two units.
    EXPECT_EQ(CalcRange(a, UnitPtr{}), 0);
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.CalcRange")});
    EXPECT_EQ(CalcBearing(UnitPtr{}, a), 0);
    EXPECT_EQ(CalcBearing(UnitPtr{}, 1.0, 1.0), 0);
    EXPECT_EQ(CalcRange(UnitPtr{}, 1.0, 1.0), 0);
    EXPECT_EQ(Logged(), (QStringList{QStringLiteral("Exception at Game.CalcRange"),
                                     QStringLiteral("Exception at Game.CalcBearing"),
                                     QStringLiteral("Exception at Game.CalcBearing"),
                                     QStringLiteral("Exception at Game.CalcRange")}));
}

} // namespace
