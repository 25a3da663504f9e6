// The records the model holds of other subsystems: waypoints, passive bearings and range arcs.
#include "ModelFixture.h"

#include "movement/TrackRecords.h"
#include "movement/WayPoint.h"
#include "sensing/Arc.h"
#include "sensing/Bearing.h"

using namespace Game;
using Testing::At;

namespace {

// Checks what fresh waypoints, range arcs and bearings hold, how a waypoint is taken from a unit,
// and how a bearing is worked out from two units. The records are followed through the shared
// clock Status::CurrentPositionTime: a waypoint keeps the time it was made at, and a further
// waypoint is added to PastWaypoints only when the clock has moved since the last one. Bearings
// look the other way, at the present positions of the units they name, and hold those units
// weakly.
class RecordsTest : public Testing::ModelTest {};

TEST_F(RecordsTest, NewWaypointStandsAtTheClockAndKeepsItsTime)
{
    WayPoint::CWayPoint point;
    EXPECT_EQ(point.Location, QPointF(0, 0));
    EXPECT_EQ(point.PositionTime, Status::CurrentPositionTime);
    EXPECT_EQ(point.Number, 0);
    EXPECT_TRUE(point.Name.isEmpty());
    EXPECT_FALSE(point.IsTurnTime);
    // The old time is kept before the clock moves on 30 seconds, so the last check can tell a
    // stored time from one that follows the clock.
    const auto made = Status::CurrentPositionTime;
    Status::CurrentPositionTime = made.AddSeconds(30);
    EXPECT_EQ(point.PositionTime, made);
}

TEST_F(RecordsTest, CreateWaypointRecordsTheUnitsState)
{
    auto air = Add<Unit::CAirUnit>();
    air->Location = QPointF(1, 2);
    air->Speed = 300;
    air->Course = 45;
    // The old values differ from the present ones, 250 against 300 and 40 against 45, so the
    // checks below show which pair was taken.
    air->OldSpeed = 250;
    air->OldCourse = 40;
    air->Altitude = 1000;
    air->AssignedAltitude = 1500;
    air->RateOfClimb = 900;
    air->RateOfDescent = 600;
    air->Number = 2;

    WayPoint::CreateWaypoint(*air);

    // This must stop the test on failure, because back() on an empty list is undefined.
    ASSERT_EQ(air->PastWaypoints.size(), 1u);
    const auto& p = *air->PastWaypoints.back();
    EXPECT_EQ(p.Location, QPointF(1, 2));
    // No route: the kept values describe the leg.
    EXPECT_EQ(p.Speed, 250);
    EXPECT_EQ(p.Course, 40);
    EXPECT_EQ(p.AltitudeDepth, 1000);
    EXPECT_EQ(p.AssignedAltitudeDepth, 1500);
    EXPECT_EQ(p.Ascent, 900);
    EXPECT_EQ(p.Descent, 600);
    EXPECT_EQ(p.Number, 2);
    EXPECT_EQ(p.PositionTime, Status::CurrentPositionTime);
    EXPECT_TRUE(p.IsTurnTime);
    // Moving the unit afterwards shows that the waypoint holds its own copy of the position.
    air->Location = QPointF(9, 9);
    EXPECT_EQ(p.Location, QPointF(1, 2));
}

TEST_F(RecordsTest, CreateWaypointWithARouteTakesThePresentMotion)
{
    auto ship = Add<Unit::CSurfaceUnit>();
    ship->Speed = 12;
    // A single blank waypoint is enough to count as a route, and then Speed is recorded in place
    // of OldSpeed.
    ship->FutureWaypoints.push_back(std::make_shared<WayPoint::CWayPoint>());
    WayPoint::CreateWaypoint(*ship);
    EXPECT_EQ(ship->PastWaypoints.back()->Speed, 12);
    // A surface unit has no vertical fields, so its waypoint keeps a height of 0.
    EXPECT_EQ(ship->PastWaypoints.back()->AltitudeDepth, 0);
}

TEST_F(RecordsTest, CreateWaypointAtTheSameClockOnlyUpdatesTheNumber)
{
    auto sub = Add<Unit::CSubsurfaceUnit>();
    sub->Location = QPointF(1, 1);
    WayPoint::CreateWaypoint(*sub);
    // Position and number both change while the clock stands still. The existing waypoint takes
    // the number 4 but stays at (1, 1), so a second call in the same second neither adds a record
    // nor moves one.
    sub->Location = QPointF(2, 2);
    sub->Number = 4;
    WayPoint::CreateWaypoint(*sub);
    ASSERT_EQ(sub->PastWaypoints.size(), 1u);
    EXPECT_EQ(sub->PastWaypoints.back()->Number, 4);
    EXPECT_EQ(sub->PastWaypoints.back()->Location, QPointF(1, 1));
    // Only the last one is compared.
    Status::CurrentPositionTime = Status::CurrentPositionTime.AddSeconds(1);
    WayPoint::CreateWaypoint(*sub);
    EXPECT_EQ(sub->PastWaypoints.size(), 2u);
}

TEST_F(RecordsTest, CopyWayPointSharesNothing)
{
    auto source = std::make_shared<WayPoint::CWayPoint>();
    source->Name = QStringLiteral("Alpha");
    source->Number = 3;
    source->IsTurnTime = true;
    // A new waypoint starts with the clock's time, so an emptied time shows that the copy takes
    // over the absence too instead of keeping its own default.
    source->PositionTime.reset();
    auto copy = WayPoint::CopyWayPoint(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name, QStringLiteral("Alpha"));
    EXPECT_EQ(copy->Number, 3);
    EXPECT_TRUE(copy->IsTurnTime);
    EXPECT_FALSE(copy->PositionTime.has_value());
    copy->Location = QPointF(5, 5);
    EXPECT_EQ(source->Location, QPointF(0, 0));

    // A null source gives null back and leaves one log entry; nothing is thrown to the caller.
    EXPECT_EQ(WayPoint::CopyWayPoint(nullptr), nullptr);
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.WayPoint.CopyWayPoint")});
}

TEST_F(RecordsTest, NewArcIsAnInvisibleYellowFiftyMileCircle)
{
    RangeGraphics::CArc arc;
    EXPECT_EQ(arc.Label, QStringLiteral("New Sensor"));
    EXPECT_EQ(arc.MinRange, 0);
    EXPECT_EQ(arc.MaxRange, 50);
    EXPECT_EQ(arc.StartAngle, 0);
    EXPECT_EQ(arc.ArcAngle, 0);
    // Red and green are full and blue is zero. The text form is the same value as eight
    // hexadecimal digits after the prefix.
    EXPECT_EQ(arc.ArcColor.Value, 0x00FFFF00u);
    EXPECT_EQ(arc.ArcColor.ToText(), QStringLiteral("&h00FFFF00"));
    EXPECT_FALSE(arc.IsVisible || arc.IsFilled);
    EXPECT_TRUE(arc.Tag.isEmpty());
    EXPECT_FALSE(arc.PositionTimeStart || arc.PositionTimeEnd);
}

TEST_F(RecordsTest, BlankBearingHasNothing)
{
    PassiveBearings::CBearing bearing;
    EXPECT_EQ(bearing.BeamLength, 0);
    EXPECT_EQ(bearing.BeamWidth, 0);
    EXPECT_TRUE(bearing.Type.isEmpty() && bearing.Label.isEmpty());
    // Both units are weak pointers, so they must be locked before use, and one that was never set
    // locks to null.
    EXPECT_EQ(bearing.Observer.lock(), nullptr);
    EXPECT_EQ(bearing.Emitter.lock(), nullptr);
    EXPECT_FALSE(bearing.PositionTimeStart || bearing.PositionTimeEnd);
}

TEST_F(RecordsTest, BearingIsTheWholeDegreeTowardTheEmitter)
{
    auto observer = Add<Unit::CSurfaceUnit>();
    auto emitter = Add<Unit::CAirUnit>();
    PassiveBearings::CBearing bearing;
    bearing.Observer = observer;
    bearing.Emitter = emitter;
    // The observer stays at the origin, x runs east and y north, and degrees are counted clockwise
    // from north: (1, 0) is 90 and (0, -5) is 180. A point just west of north, (-0.01, 1), lies at
    // about 359.4 and gives 359, not a negative angle. Two units on the same spot have no
    // direction between them and give 0.
    struct Case {
        double x, y;
        std::int64_t degrees;
    } cases[] = {{1, 0, 90}, {1, 1, 45}, {0, -5, 180}, {-0.01, 1, 359}, {0, 0, 0}};
    for (const auto& c : cases) {
        emitter->Location = QPointF(c.x, c.y);
        bearing.CalcBearing();
        EXPECT_EQ(bearing.Bearing, c.degrees) << c.x << "," << c.y;
    }
}

// A bearing without its emitter is never in force: it is not recomputed, and says nothing every second.
TEST_F(RecordsTest, BearingOnAMissingUnitIsLeftAloneAndSilent)
{
    auto observer = Add<Unit::CSurfaceUnit>();
    PassiveBearings::CBearing bearing;
    bearing.Observer = observer;
    // The value is put in by hand, so that any recalculation made without an emitter would show as
    // a change.
    bearing.Bearing = 77;
    bearing.CalcBearing();
    EXPECT_EQ(bearing.Bearing, 77);
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(RecordsTest, RecordsNameUnitsWithoutKeepingThemAlive)
{
    auto observer = Add<Unit::CSurfaceUnit>();
    auto bearing = std::make_shared<PassiveBearings::CBearing>();
    bearing->Observer = observer;
    // The unit is its own observer and emitter and also owns the bearing through BearingArray.
    // With owning pointers in the bearing this would be a cycle, and the unit would never be
    // freed.
    bearing->Emitter = observer;
    observer->BearingArray.push_back(bearing);
    std::weak_ptr<Unit::CUnit> watch = observer;
    observer.reset();
    // The local pointer and the array are both let go before the check, so only a pointer held by
    // the bearing could still keep the unit alive.
    UnitArray.clear();
    EXPECT_TRUE(watch.expired());
}

} // namespace
