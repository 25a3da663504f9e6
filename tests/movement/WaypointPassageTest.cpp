// Waypoint passage: the planned route in live movement with the final-waypoint question, and the recorded
// track in a replay.
#include "ModelFixture.h"

#include "movement/MoveStep.h"
#include "movement/Movement.h"
#include "movement/TrackRecords.h"
#include "movement/WayPoint.h"

using namespace Game;
using Shell::Answer;
using Shell::TimerMode;

namespace {

// Runs moves one second at a time and compares the resulting positions with figures worked out by
// hand. Positions are in nautical miles with y growing northward, so 36 kn is 0.01 nm a second and
// 72 kn is 0.02. In live movement the unit takes points from FutureWaypoints and passed ones go to
// PastWaypoints; the replay tests further down reuse the same helpers but let PastWaypoints lead
// the unit. Clock, unit list and the scripted window are shared state, so a test that loops over
// cases has to put them back itself.
class WaypointPassageTest : public Testing::ModelTest {
protected:
    // Times count from this base. Tests that do not set the clock rely on it standing here already
    // when they start.
    Shell::GameTime T(int seconds = 0) const { return Testing::At("2024-05-06 12:00:00").AddSeconds(seconds); }

    // A missing second gives a waypoint without a time. Altitude, rates and Number stay at their
    // defaults unless the test sets them, and the shared pointer lets a test check that the very
    // same record reaches the track.
    WayPoint::WayPointPtr Point(std::optional<int> second, QPointF at, double course, double speed)
    {
        auto point = std::make_shared<WayPoint::CWayPoint>();
        point->PositionTime = second ? std::optional(T(*second)) : std::nullopt;
        point->Location = at;
        point->Course = course;
        point->Speed = speed;
        return point;
    }

    // One second of the move timer's step: the units with the clock at the start of the second, then the clock.
    void Second() { Movement::StepOneSecond(); }
    // Stops with the clock at the given second but before the step that starts there. A waypoint
    // due at 30 is therefore still ahead after RunUntil(30), and one more Second() passes it. The
    // loop ends because the step moves the clock on.
    void RunUntil(int second)
    {
        while (Status::CurrentPositionTime < T(second))
            Second();
    }

    // A ship at the start of a move at 12:00:00: its start point recorded, its motion vector current.
    std::shared_ptr<Unit::CSurfaceUnit> ShipOnRoute(std::vector<WayPoint::WayPointPtr> route)
    {
        auto ship = Add<Unit::CSurfaceUnit>();
        ship->Speed = 36;
        ship->FutureWaypoints = std::move(route);
        // This start point counts in PastWaypoints, so a ship that has passed one route point has
        // two entries there.
        WayPoint::CreateWaypoint(*ship);
        ship->CalcMoveVector();
        return ship;
    }
};

TEST_F(WaypointPassageTest, FollowsTheRouteAndAsksAtTheFinalWaypoint)
{
    // Neither point lies where the leg leads: thirty seconds east at 0.01 nm bring the ship to
    // (0.3, 0), while A is at (0.2, 0.3). Being put on the waypoint can thus be told apart from
    // merely sailing there.
    auto a = Point(30, QPointF(0.2, 0.3), 90, 36);
    auto b = Point(90, QPointF(0.9, 0.3), 180, 72);
    auto ship = ShipOnRoute({a, b});
    ship->TrackNumber = 500;
    ship->Name = QStringLiteral("Osprey");

    Second();
    EXPECT_EQ(ship->Course, 90) << "heads for A with A's course and speed";
    EXPECT_NEAR(ship->Location.x(), 0.01, 1e-12);

    RunUntil(30);
    // The passage and the first second of the new leg fall in the same step: from A at y 0.3, 72
    // kn on course 180 take off 0.02.
    Second(); // the second that starts at 12:00:30
    EXPECT_NEAR(ship->Location.x(), 0.2, 1e-12) << "put exactly on A, then one second along the new leg";
    EXPECT_NEAR(ship->Location.y(), 0.3 - 0.02, 1e-12);
    ASSERT_EQ(ship->PastWaypoints.size(), 2u);
    EXPECT_EQ(ship->PastWaypoints[1], a) << "the same record moves to the track";
    EXPECT_EQ(ship->Course, 180);
    EXPECT_EQ(ship->Speed, 72);
    EXPECT_TRUE(window.questions.empty());

    RunUntil(90);
    // The answer has to be queued before the step, because the question is asked and answered
    // inside it.
    window.answers = {Answer::Action};
    Second();
    ASSERT_EQ(window.questions.size(), 1u);
    EXPECT_EQ(window.questions[0].Message, QStringLiteral("TN 500 Osprey has reached its final waypoint."));
    EXPECT_EQ(window.questions[0].Explanation, QStringLiteral("What do you want to do with it?"));
    EXPECT_EQ(window.questions[0].ActionButton, QStringLiteral("Continue Movement"));
    EXPECT_EQ(window.questions[0].AlternateButton, QStringLiteral("Delete Unit"));
    EXPECT_EQ(window.questions[0].CancelButton, QStringLiteral("Stop Unit"));
    EXPECT_NEAR(ship->Location.x(), 0.9, 1e-12);
    EXPECT_NEAR(ship->Location.y(), 0.3 - 0.02, 1e-12) << "goes on with its course and speed";
    EXPECT_TRUE(ship->FutureWaypoints.empty());

    // Thirty more seconds without a route show that the question belongs to the passage, not to
    // having no waypoints left.
    RunUntil(120);
    EXPECT_EQ(window.questions.size(), 1u) << "a unit without a route is never asked";
    EXPECT_EQ(ship->Speed, 72);
}

TEST_F(WaypointPassageTest, FinalWaypointAnswers)
{
    for (const Answer answer : {Answer::Action, Answer::Alternate, Answer::Cancel}) {
        // Turns the clock back after the two seconds of the previous round. Units of earlier
        // rounds stay in the list, but their routes are used up, so they ask nothing.
        Status::CurrentPositionTime = T();
        // One second at 36 kn is 0.01 nm, so the plane is exactly here when the point falls due.
        // After the second step y is 0.02 if it moved on and 0.01 if it was stopped or deleted.
        auto end = Point(1, QPointF(0, 0.01), 0, 36);
        end->AssignedAltitudeDepth = 4000;
        auto plane = Add<Unit::CAirUnit>();
        plane->Speed = 36;
        plane->FutureWaypoints = {end};
        WayPoint::CreateWaypoint(*plane);
        plane->CalcMoveVector();
        // The mode set here is the one that must come back after the question, and the record is
        // emptied so that an earlier round's entries do not count.
        window.timerMode = TimerMode::Repeating;
        window.timerModes.clear();
        window.answers = {answer, Answer::Action}; // Delete Unit is confirmed

        Second();
        Second();

        // The timer goes off once and comes back once, even for the deletion, which asks a second
        // question in between.
        EXPECT_EQ(window.timerModes, (std::vector{TimerMode::Off, TimerMode::Repeating}));
        switch (answer) {
        case Answer::Action:
            EXPECT_EQ(plane->AssignedAltitude, 4000);
            EXPECT_NEAR(plane->Location.y(), 0.02, 1e-12) << "moves on in the same second";
            break;
        case Answer::Alternate:
            EXPECT_FALSE(IsUnitActive(plane));
            EXPECT_EQ(plane->Speed, 0);
            EXPECT_NEAR(plane->Location.y(), 0.01, 1e-12) << "a deleted unit stays where its track ends";
            EXPECT_EQ(plane->PastWaypoints.back()->Location, plane->Location);
            break;
        case Answer::Cancel:
            EXPECT_EQ(plane->Speed, 0);
            // The vector is a stored field of its own, so a zero speed alone would not prove that
            // it was cleared too.
            EXPECT_EQ(plane->MoveVector, QPointF(0, 0));
            EXPECT_EQ(plane->AssignedAltitude, 4000);
            EXPECT_NEAR(plane->Location.y(), 0.01, 1e-12) << "stopped on the waypoint";
            break;
        }
    }
}

// The leg's values are written to the unit in every step, not just when the leg begins. Speed 10
// and course 300 differ from the leg's, so the first step already shows them replaced.
TEST_F(WaypointPassageTest, LegValuesHoldEverySecond)
{
    auto a = Point(60, QPointF(5, 5), 45, 20);
    a->AssignedAltitudeDepth = 80;
    a->Ascent = 540;
    a->Descent = 360;
    auto boat = Add<Unit::CSubsurfaceUnit>();
    boat->Speed = 10;
    boat->Course = 300;
    boat->FutureWaypoints = {a};
    WayPoint::CreateWaypoint(*boat);

    Second();
    EXPECT_EQ(boat->Course, 45);
    EXPECT_EQ(boat->Speed, 20);
    EXPECT_EQ(boat->AssignedDepth, 80);
    EXPECT_EQ(boat->RateOfAscent, 540);
    EXPECT_EQ(boat->RateOfDescent, 360);
    // A rate divided by 180 is the change in one second. Depth growing toward 80 goes by the rate
    // of ascent, 540 / 180 = 3; the rate of descent would give 2.
    EXPECT_NEAR(boat->Depth, 3, 1e-12);

    boat->Course = 10; // changed by other means: the leg wins again
    Second();
    EXPECT_EQ(boat->Course, 45);
}

// A route timed before the move began (a file edited by hand), or a leg timed before the waypoint that starts
// it: the route is timed again from where the unit is, and the unit sails it at its speeds, never jumping.
TEST_F(WaypointPassageTest, ARouteTimedBehindTheTrackIsTimedAgainAndSailed)
{
    // Both cases give impossible times but the same places and speeds, so one set of expected
    // positions serves for both.
    struct Case {
        const char* name;
        int first, second; // the route's times, seconds from the start
    };
    for (const Case& c : {Case{"behind the clock", -30, -10}, Case{"the second leg behind the first", 30, 10}}) {
        SCOPED_TRACE(c.name);
        // Removes the ship of the previous case, which would otherwise go on moving beside the new
        // one.
        UnitArray.clear();
        Status::CurrentPositionTime = T();
        auto north = Point(c.first, QPointF(0, 0.3), 0, 36);
        auto east = Point(c.second, QPointF(0.3, 0.3), 0, 18); // its course as stale as its time
        auto ship = ShipOnRoute({north, east});
        window.answers = {Answer::Action}; // on past the final waypoint
        // Runs ten seconds beyond the last waypoint. At second 100 the ship is at x = 0.005 * 70 =
        // 0.35, past the point at 0.3, so carrying on after the answer is covered too.
        for (int second = 1; second <= 100; ++second) {
            Second();
            // 0.3 nm at 36 kn take 30 s, 0.3 nm at 18 kn 60 s more.
            const QPointF expected = second <= 30 ? QPointF(0, 0.01 * second) : QPointF(0.005 * (second - 30), 0.3);
            // Checking after every step, and ending the test at the first miss, names the second
            // in which a jump happened.
            ASSERT_NEAR(ship->Location.x(), expected.x(), 1e-9) << "second " << second;
            ASSERT_NEAR(ship->Location.y(), expected.y(), 1e-9) << "second " << second;
        }
        // The new times follow from distance and speed: 30 s for the first leg, then 60 s more,
        // whichever wrong times the case began with.
        EXPECT_EQ(north->PositionTime, T(30));
        EXPECT_EQ(east->PositionTime, T(90));
        EXPECT_NEAR(east->Course, 90, 1e-9) << "the legs' bearings with their times";
        ASSERT_EQ(ship->PastWaypoints.size(), 3u);
        EXPECT_EQ(ship->PastWaypoints[1], north);
        EXPECT_EQ(ship->PastWaypoints[2], east);
        EXPECT_EQ(window.questions.size(), 1u);
        // The window keeps its questions from one case to the next, and the count above expects
        // this case's alone.
        window.questions.clear();
    }
    EXPECT_TRUE(Logged().isEmpty());
}

// A waypoint made in the editor holds no altitude, depth or Number: reached, it keeps the unit's, so the track
// tells a replay what the unit was there.
TEST_F(WaypointPassageTest, AReachedWaypointKeepsTheUnitsAltitudeOrDepthAndNumber)
{
    auto plane = Add<Unit::CAirUnit>();
    plane->Speed = 360;
    plane->Altitude = 1000;
    plane->Number = 4;
    auto climb = Point(10, QPointF(0, 1), 0, 360);
    climb->AssignedAltitudeDepth = 2000;
    climb->Ascent = 1800;
    // The further point keeps the climb point from being the final waypoint, so no question comes
    // up in this test. The boat's route is built the same way.
    plane->FutureWaypoints = {climb, Point(20, QPointF(0, 2), 0, 360)};
    WayPoint::CreateWaypoint(*plane);
    plane->CalcMoveVector();
    auto boat = Add<Unit::CSubsurfaceUnit>();
    boat->Speed = 36;
    boat->Depth = 30;
    auto dive = Point(10, QPointF(0, 0.1), 0, 36);
    dive->AssignedAltitudeDepth = 100;
    // With both rates equal the result does not depend on which one applies: 360 / 180 = 2 a
    // second, so 30 becomes 50 in ten seconds.
    dive->Ascent = dive->Descent = 360;
    boat->FutureWaypoints = {dive, Point(20, QPointF(0, 0.2), 0, 36)};
    WayPoint::CreateWaypoint(*boat);
    boat->CalcMoveVector();

    // Eleven, not ten: the points are passed in the second that starts at 10, which RunUntil(10)
    // would leave out.
    RunUntil(11);
    ASSERT_EQ(plane->PastWaypoints.back(), climb);
    // The recorded value is the height reached, 1000 + 10 * 10, not the assigned 2000 the plane
    // was still climbing to.
    EXPECT_DOUBLE_EQ(climb->AltitudeDepth, 1100) << "ten seconds at 10 m a second";
    EXPECT_EQ(climb->Number, 4);
    ASSERT_EQ(boat->PastWaypoints.back(), dive);
    EXPECT_DOUBLE_EQ(dive->AltitudeDepth, 50);
    EXPECT_EQ(dive->Number, boat->Number);
}

// The first point has the same time as the recorded start of the track. It is taken off the route
// without moving the ship to (7, 7) and without a track entry, and the next leg takes effect at
// once.
TEST_F(WaypointPassageTest, AWaypointAtTheTimeOfTheTrackEndIsDroppedInPlace)
{
    auto atStart = Point(0, QPointF(7, 7), 90, 36);
    auto next = Point(60, QPointF(1, 0), 180, 36);
    auto ship = ShipOnRoute({atStart, next});
    ship->Location = QPointF(0, 0);

    Second();

    EXPECT_EQ(ship->FutureWaypoints.size(), 1u);
    EXPECT_EQ(ship->PastWaypoints.size(), 1u) << "not put onto it";
    // The ship goes south by the leg's course of 180, although the point itself lies to the east:
    // the stored course decides, not the bearing.
    EXPECT_NEAR(ship->Location.y(), -0.01, 1e-12) << "heads for the next one in the same second";
}

TEST_F(WaypointPassageTest, WaypointAtTheEndOfTheMoveIsPassedByTheAdvance)
{
    auto end = Point(3, QPointF(0, 0.5), 0, 36);
    auto ship = ShipOnRoute({end});
    RunUntil(3);
    EXPECT_EQ(ship->FutureWaypoints.size(), 1u) << "the last second starts before the end";

    // The seconds starting at 0, 1 and 2 have run, so a point due at 3 is still open. The advance
    // puts the ship on it, from y 0.03 to 0.5, and asks nothing although it is the final one.
    Movement::AdvanceWaypoint(*ship);
    EXPECT_TRUE(ship->FutureWaypoints.empty());
    EXPECT_EQ(ship->Location, QPointF(0, 0.5));
    EXPECT_TRUE(window.questions.empty());
}

TEST_F(WaypointPassageTest, AdvanceWithoutATrackPutsTheUnitOnTheWaypoint)
{
    auto ship = Add<Unit::CSurfaceUnit>();
    // The point is due at the current time, as in the dropped case above, but with an empty track
    // there is no end whose time it could equal. It is passed normally and becomes the first track
    // entry.
    ship->FutureWaypoints = {Point(0, QPointF(4, 4), 0, 10)};
    Movement::AdvanceWaypoint(*ship);
    EXPECT_EQ(ship->Location, QPointF(4, 4));
    EXPECT_EQ(ship->PastWaypoints.size(), 1u);
}

TEST_F(WaypointPassageTest, AWaypointWithoutATimeIsNeverDueAndNothingIsLogged)
{
    auto ship = ShipOnRoute({Point(std::nullopt, QPointF(1, 1), 90, 36)});
    RunUntil(120);
    EXPECT_TRUE(Logged().isEmpty());
    EXPECT_EQ(ship->FutureWaypoints.size(), 1u);
    EXPECT_EQ(ship->PastWaypoints.size(), 1u);
    EXPECT_EQ(ship->Course, 90) << "the unit heads for it with its leg's course and speed";
    // 120 seconds at 0.01 nm lead past the point at x 1 without stopping or passing it.
    EXPECT_NEAR(ship->Location.x(), 1.2, 1e-9);

    Movement::AdvanceWaypoint(*ship); // as the end of the move does
    EXPECT_EQ(ship->FutureWaypoints.size(), 1u);
    EXPECT_TRUE(Logged().isEmpty());
}

// Replay uses the same stepping, but the recorded points set the unit's position and state.
class ReplayTest : public WaypointPassageTest {
protected:
    void SetUp() override
    {
        WaypointPassageTest::SetUp();
        Status::IsReplayMode = true;
    }
};

// Number comes from the point already passed, while course, speed and rates come from the one
// ahead. Once the last point is passed, the unit's Archive takes over course, speed and assigned
// altitude.
TEST_F(ReplayTest, FollowsTheRecordedTrackThenResumesTheArchive)
{
    auto plane = Add<Unit::CAirUnit>();
    auto start = Point(0, QPointF(0, 0), 0, 36);
    start->AltitudeDepth = 1000;
    start->Number = 2;
    auto turn = Point(20, QPointF(0, 0.3), 90, 72);
    turn->AltitudeDepth = 1200;
    turn->AssignedAltitudeDepth = 2000;
    turn->Ascent = 1800;
    turn->Descent = 900;
    turn->Number = 3;
    plane->PastWaypoints = {start, turn};
    plane->Archive.Course = 270;
    plane->Archive.Speed = 18;
    plane->Archive.AssignedAltitudeDepth = 500;
    plane->Speed = 1; // anything: the track decides

    Second();
    EXPECT_EQ(plane->Number, 2);
    EXPECT_EQ(plane->Course, 90) << "between two points the later one's leg holds";
    EXPECT_EQ(plane->Speed, 72);
    EXPECT_EQ(plane->AssignedAltitude, 2000);
    EXPECT_EQ(plane->RateOfClimb, 1800);

    RunUntil(20);
    // The plane is put on (0, 0.3) and then makes one second west at 18 kn, which is 0.005 nm. Its
    // descent goes by the last point's 900, or 5 a second.
    Second();
    EXPECT_EQ(plane->Course, 270) << "after the last point, the state of when the replay opened";
    EXPECT_NEAR(plane->Location.x(), -0.005, 1e-12) << "put exactly on the point, then one second on";
    EXPECT_NEAR(plane->Location.y(), 0.3, 1e-12);
    EXPECT_EQ(plane->Number, 3);
    EXPECT_NEAR(plane->Altitude, 1195, 1e-9); // 1200 from the point, then one second down toward 500
    EXPECT_EQ(plane->Speed, 18);
    EXPECT_EQ(plane->AssignedAltitude, 500);
    EXPECT_EQ(plane->RateOfClimb, 1800) << "the rates stay";
    // Replay reads the track without adding or removing points.
    EXPECT_EQ(plane->PastWaypoints.size(), 2u);
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(ReplayTest, PointsOfOneTimeAreAllTakenInOrder)
{
    auto ship = Add<Unit::CSurfaceUnit>();
    auto first = Point(0, QPointF(1, 1), 0, 10);
    first->Number = 1;
    auto second = Point(0, QPointF(2, 2), 0, 10);
    second->Number = 5;
    ship->PastWaypoints = {first, second};
    // Called directly with the clock at the time of both points. They apply in list order, so the
    // position and Number of the second remain.
    ship->CheckPastWaypoints();
    EXPECT_EQ(ship->Location, QPointF(2, 2));
    EXPECT_EQ(ship->Number, 5);
}

TEST_F(ReplayTest, APointWithoutATimeFailsThereAfterTheEarlierOnesHadTheirEffect)
{
    auto ship = Add<Unit::CSurfaceUnit>();
    auto first = Point(0, QPointF(1, 1), 45, 10);
    // The missing time ends the pass through the track, and the failure is logged instead of
    // reaching the caller. Place and course stay those of the first point, with nothing taken from
    // the second.
    ship->PastWaypoints = {first, Point(std::nullopt, QPointF(2, 2), 90, 20)};
    ship->CheckPastWaypoints();
    EXPECT_EQ(ship->Location, QPointF(1, 1));
    EXPECT_EQ(ship->Course, 45);
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.Unit.CMovableUnit.CheckPastWaypoints")});
}

} // namespace
