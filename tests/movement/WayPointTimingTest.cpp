// Arrival times and courses along a route, each leg cut down to its whole second on its own.
#include "MovementFixture.h"

#include "movement/WayPointTiming.h"

using namespace Game;

namespace {

// Checks arrival times, courses and positions on a plane where x grows to the east, y to the
// north, distances are in miles and speeds in knots. CalcArriveTime times one leg, starting from a
// unit or from an earlier waypoint, and RecalcWaypoints chains such legs so that each arrival is
// the start of the next. A leg without an arrival gives an empty time, and the log tells a failed
// calculation from a leg that merely cannot be travelled.
class WayPointTimingTest : public Testing::MovementTest {};

// The 23 mile case shows that the parts are cut and not the total: 2.3 hours is 8280 s on paper,
// but in floating point the 0.3 falls just short of 18 minutes, which leaves 17 minutes and 59
// seconds.
TEST_F(WayPointTimingTest, LegSpansAreCutDownPartByPart)
{
    const struct {
        double miles, knots;
        int seconds;
    } cases[] = {
        {1, 7, 8 * 60 + 34},               // 8 min 34.29 s
        {30, 1, 30 * 3600},                // 1 day and 6 hours
        {24, 1, 24 * 3600},                // 24 hours, no day
        {24.5, 1, 24 * 3600 + 30 * 60},    // 1 day, 0 hours, 30 minutes
        {0, 12, 0},                        // the same spot: the same time
        {1, 13, 4 * 60 + 36},
        {23, 10, 2 * 3600 + 17 * 60 + 59}, // 2.3 hours, cut down to 2:17:59
        {25, 1, 86400 + 3600},             // 1 day and 1 hour
    };
    for (const auto& c : cases) {
        // The ship has speed 0, so a result is possible only because the leg is timed with the
        // speed of the waypoint it leads to.
        auto ship = Ship(0, 0, QPointF(3, 4));
        const auto point = Point(std::nullopt, QPointF(3, 4 + c.miles), 0, c.knots);
        EXPECT_EQ(WayPoint::CalcArriveTime(*ship, *point), T(c.seconds)) << c.miles << " at " << c.knots;
    }
}

TEST_F(WayPointTimingTest, RouteTimesBuildOnEachOtherAndTheUnitTakesTheFirstLeg)
{
    auto a = Point(std::nullopt, QPointF(1, 0), 0, 13);
    auto b = Point(std::nullopt, QPointF(1, -1), 0, 13);
    auto c = Point(std::nullopt, QPointF(1, -1), 0, 20);
    // Speed 5 and course 200 match no leg of the route, so the checks below can tell that the
    // first leg has replaced both.
    auto ship = Ship(5, 200, QPointF(0, 0), {a, b, c});
    a->Name = QStringLiteral("kept");

    WayPoint::RecalcWaypoints(*ship);

    EXPECT_NEAR(a->Course, 90, 1e-9);
    EXPECT_NEAR(b->Course, 180, 1e-9);
    // One mile at 13 knots takes 276.92 s, cut to 276. The next leg is as long and ends at 552,
    // where two miles timed at once would give 553.
    EXPECT_EQ(a->PositionTime, T(4 * 60 + 36));
    EXPECT_EQ(b->PositionTime, T(9 * 60 + 12)) << "each leg cut on its own: one second before 2 miles cut once";
    // c lies on the same spot as b, so its leg adds no time.
    EXPECT_EQ(c->PositionTime, b->PositionTime);
    EXPECT_NEAR(ship->Course, 90, 1e-9);
    EXPECT_EQ(ship->Speed, 13);
    EXPECT_EQ(a->Name, QStringLiteral("kept"));
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(WayPointTimingTest, ASpeedOfZeroLeavesThatWaypointAndEveryLaterOneWithoutATime)
{
    auto a = Point(5, QPointF(0, 1), 0, 10);
    auto stop = Point(5, QPointF(1, 1), 0, 0);
    auto after = Point(5, QPointF(1, 2), 0, 10);
    // The leg to after has a usable speed but starts at stop, which has no arrival to count from.
    // The old T(5) on both must be cleared, or it would pass for a real arrival.
    auto ship = Ship(8, 45, QPointF(0, 0), {a, stop, after});
    WayPoint::RecalcWaypoints(*ship);
    EXPECT_EQ(a->PositionTime, T(360));
    EXPECT_FALSE(stop->PositionTime.has_value());
    EXPECT_FALSE(after->PositionTime.has_value());
    EXPECT_NEAR(after->Course, 0, 1e-9) << "courses are recomputed all the same";

    auto first = Point(5, QPointF(-1, 0), 0, 0);
    auto second = Point(5, QPointF(-2, 0), 0, 10);
    // With the zero speed on the first leg, the unit stops but still takes the course of that leg,
    // due west.
    auto stopped = Ship(8, 45, QPointF(0, 0), {first, second});
    WayPoint::RecalcWaypoints(*stopped);
    EXPECT_EQ(stopped->Speed, 0);
    EXPECT_NEAR(stopped->Course, 270, 1e-9);
    EXPECT_FALSE(first->PositionTime.has_value());
    EXPECT_FALSE(second->PositionTime.has_value());
}

TEST_F(WayPointTimingTest, AnEmptyRouteChangesNothingAndABrokenOneStopsWhereItBreaks)
{
    auto idle = Ship(8, 45);
    WayPoint::RecalcWaypoints(*idle);
    EXPECT_EQ(idle->Speed, 8);
    EXPECT_EQ(idle->Course, 45);

    auto a = Point(5, QPointF(0, 1), 0, 10);
    auto late = Point(5, QPointF(0, 2), 0, 10);
    // The null entry ends the pass midway: a has its new time by then and keeps it, and the caller
    // sees a log line but no exception.
    auto broken = Ship(8, 45, QPointF(0, 0), {a, nullptr, late});
    WayPoint::RecalcWaypoints(*broken);
    EXPECT_EQ(a->PositionTime, T(360));
    EXPECT_EQ(late->PositionTime, T(5)) << "not reached by the pass";
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.WayPoint.RecalcWaypoints")});
}

// Between two waypoints the clock starts at the earlier one's own time, and both speeds must be
// above zero for the leg to have an arrival.
TEST_F(WayPointTimingTest, AFromWaypointWithoutATimeOrSpeedGivesNone)
{
    auto previous = Point(std::nullopt, QPointF(0, 0), 0, 10);
    auto next = Point(std::nullopt, QPointF(0, 1), 0, 10);
    EXPECT_FALSE(WayPoint::CalcArriveTime(*previous, *next).has_value());
    previous->PositionTime = T(0);
    EXPECT_EQ(WayPoint::CalcArriveTime(*previous, *next), T(360));
    previous->Speed = 0;
    EXPECT_FALSE(WayPoint::CalcArriveTime(*previous, *next).has_value());

    // Above zero, so the leg is tried, but one mile then takes 1e300 hours. That counts as a
    // failure and is logged, unlike the missing time and the zero speed before it.
    previous->Speed = 1e-300; // a leg no clock can time
    next->Speed = 1e-300;
    EXPECT_FALSE(WayPoint::CalcArriveTime(*previous, *next).has_value());
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.WayPoint.CalcArriveTime")});
}

TEST_F(WayPointTimingTest, ASpeedBelowZeroOrNoNumberReachesNothing)
{
    auto ship = Ship(0, 0, QPointF(0, 0));
    auto previous = Point(0, QPointF(0, 0), 0, 10);
    // NaN compares false with everything, so a test for speeds at or below zero would let it
    // through; only asking for a speed above zero stops it.
    for (const double knots : {-5.0, -1e-9, std::nan("")}) {
        const auto point = Point(std::nullopt, QPointF(0, 10), 0, knots);
        EXPECT_FALSE(WayPoint::CalcArriveTime(*ship, *point).has_value()) << knots;
        EXPECT_FALSE(WayPoint::CalcArriveTime(*previous, *point).has_value()) << knots;
        previous->Speed = knots;
        EXPECT_FALSE(WayPoint::CalcArriveTime(*previous, *Point(0, QPointF(0, 1), 0, 10)).has_value()) << knots;
        // Restored so that in the next round the second check depends on the speed of point alone.
        previous->Speed = 10;
    }
    EXPECT_TRUE(Logged().isEmpty()) << "no failure: such a leg has no arrival";
}

// An arrival after the last date the files hold in four digits would be saved and never read back: it has none.
TEST_F(WayPointTimingTest, AnArrivalPastTheYear9999HasNone)
{
    auto ship = Ship(0, 0, QPointF(0, 0));
    const auto slow = Point(std::nullopt, QPointF(0, 100000), 0, 0.001); // some 11,400 years
    EXPECT_FALSE(WayPoint::CalcArriveTime(*ship, *slow).has_value());
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.WayPoint.CalcArriveTime")});
    // 1000 miles at 0.01 knots is 100000 hours, so a very slow leg is still timed as long as its
    // date fits.
    const auto late = Point(std::nullopt, QPointF(0, 1000), 0, 0.01); // some 11 years
    const std::optional<Shell::GameTime> arrival = WayPoint::CalcArriveTime(*ship, *late);
    ASSERT_TRUE(arrival.has_value());
    EXPECT_EQ(Shell::GameTime::FromSql(arrival->ToSql()), arrival) << "its date reads back";
}

// Bearings run clockwise from north: 0 adds to y and 90 adds to x, so a distance of the square
// root of 2 at 45 moves one along both. A negative distance goes the opposite way.
TEST_F(WayPointTimingTest, APointAtADistanceAndBearing)
{
    const struct {
        QPointF from;
        double distance, bearing;
        QPointF to;
    } cases[] = {
        {{0, 0}, 1, 0, {0, 1}},   {{0, 0}, 2, 90, {2, 0}},    {{1, 1}, 1, 180, {1, 0}},
        {{0, 0}, 3, 270, {-3, 0}}, {{5, 5}, 0, 123, {5, 5}}, {{0, 0}, -1, 0, {0, -1}},
        {{0, 0}, std::sqrt(2.0), 45, {1, 1}},
    };
    for (const auto& c : cases) {
        const QPointF at = WayPoint::CalcLocationOfWaypoint(c.from, c.distance, c.bearing);
        // Sines and cosines of angles such as 180 degrees are not exact in floating point, hence a
        // tolerance and not equality.
        EXPECT_NEAR(at.x(), c.to.x(), 1e-9) << c.distance << " at " << c.bearing;
        EXPECT_NEAR(at.y(), c.to.y(), 1e-9) << c.distance << " at " << c.bearing;
    }
}

} // namespace
