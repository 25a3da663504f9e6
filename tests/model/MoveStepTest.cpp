// The one-second step: motion vector, range and its question, climb and dive.
#include "ModelFixture.h"
#include "SignalRecorder.h"

#include "movement/MoveStep.h"
#include "movement/WayPoint.h"

#include <cmath>

using namespace Game;
using Shell::Answer;
using Shell::TimerMode;

namespace {

// Tests here set a unit's fields by hand, queue the answers a question will get, run the clock by
// seconds and then read back the unit, the recorded questions and the log. Speeds are per hour, so
// 36 gives 36 / 3600 = 0.01 of distance a second, the figure most expectations below are built on.
class MoveStepTest : public Testing::ModelTest {
protected:
    // Seconds of the move timer's step: every unit that steps by itself, then the clock.
    void Run(int seconds)
    {
        for (int i = 0; i < seconds; ++i)
            Movement::StepOneSecond();
    }

    std::shared_ptr<Unit::CSurfaceUnit> Ship(double speed, double course)
    {
        // The move vector is derived from Speed and Course, so it is calculated only after both
        // have been set.
        auto ship = Add<Unit::CSurfaceUnit>();
        ship->Speed = speed;
        ship->Course = course;
        ship->CalcMoveVector();
        return ship;
    }
};

// Courses are compass degrees with y to the north and x to the east: the x part follows the sine
// of the course and the y part its cosine, so course 90 moves 0.01 along x and leaves y alone.
TEST_F(MoveStepTest, CourseAndSpeedGiveTheVectorOfOneSecond)
{
    const struct {
        double course, dx, dy;
    } cases[] = {{0, 0, 0.01}, {90, 0.01, 0}, {180, 0, -0.01}, {270, -0.01, 0}};
    for (const auto& c : cases) {
        auto ship = Ship(36, c.course);
        ship->Location = QPointF(5, 5);
        Run(1);
        EXPECT_NEAR(ship->Location.x() - 5, c.dx, 1e-12) << c.course;
        EXPECT_NEAR(ship->Location.y() - 5, c.dy, 1e-12) << c.course;
    }
    auto ship = Ship(36, 0);
    // 180 steps of 0.01 make 1.8. The tolerance is wider than in the single step because the
    // rounding of 180 additions builds up.
    Run(180);
    EXPECT_NEAR(ship->Location.y(), 1.8, 1e-9);
    EXPECT_NEAR(ship->Location.x(), 0, 1e-12);
    EXPECT_TRUE(window.questions.empty());
}

// The two special values of Range differ: -1 means no limit and is not counted down, though 60
// seconds cover 0.6, while 0 holds the unit in place without raising the question.
TEST_F(MoveStepTest, UnlimitedRangeIsNeverChargedAndNoRangeNeverMoves)
{
    auto free = Ship(36, 0);
    Run(60);
    EXPECT_EQ(free->Range, -1);

    auto stuck = Ship(36, 0);
    stuck->Range = 0;
    auto waypoint = std::make_shared<WayPoint::CWayPoint>(); // due now: the step would take it
    waypoint->Location = QPointF(9, 9);
    stuck->FutureWaypoints.push_back(waypoint);
    Run(5);
    EXPECT_EQ(stuck->Location, QPointF(0, 0));
    // The waypoint still waiting shows that a unit without range skips the waypoint check too, not
    // just the change of position.
    EXPECT_EQ(stuck->FutureWaypoints.size(), 1u);
    EXPECT_TRUE(window.questions.empty());
}

TEST_F(MoveStepTest, RangeQuestionTextAndContinue)
{
    auto ship = Ship(36, 0);
    ship->TrackNumber = 1234;
    ship->Name = QStringLiteral("Kestrel");
    ship->UnitClass = QStringLiteral("Frigate");
    ship->Number = 2;
    // Enough for two seconds at 0.01 each. The first leaves 0.01 and asks nothing; the second uses
    // up the rest and raises the question.
    ship->Range = 0.02;

    Run(1);
    EXPECT_NEAR(ship->Range, 0.01, 1e-12);
    EXPECT_NEAR(ship->Location.y(), 0.01, 1e-12);
    EXPECT_TRUE(window.questions.empty());

    // The answer is queued before the step because the question is asked and answered inside it.
    window.answers = {Answer::Action};
    Run(1);
    ASSERT_EQ(window.questions.size(), 1u);
    const auto& q = window.questions[0];
    EXPECT_EQ(q.Message, QStringLiteral("TN 1234 Kestrel (2x Frigate) has a range of zero."));
    EXPECT_EQ(q.Explanation, QStringLiteral("What do you want to do with it?"));
    EXPECT_EQ(q.ActionButton, QStringLiteral("Continue Movement"));
    EXPECT_EQ(q.AlternateButton, QStringLiteral("Delete Unit"));
    EXPECT_EQ(q.CancelButton, QStringLiteral("Stop Unit"));
    EXPECT_NEAR(ship->Location.y(), 0.02, 1e-12) << "Continue moves the unit in that same second";
    // Continuing turns the range into -1, unlimited, which is why the ten further seconds bring no
    // second question.
    EXPECT_EQ(ship->Range, -1);

    Run(10);
    EXPECT_EQ(window.questions.size(), 1u) << "asked once";
}

// Parts of the text drop out when they have nothing to say: an empty name is left out, an empty
// class takes its brackets and the count with it even for 5 units, and a count of 1 is not written
// as "1x".
TEST_F(MoveStepTest, RangeQuestionNamesABareUnitByItsNumber)
{
    const struct {
        const char* name;
        const char* unitClass;
        int number;
        const char* message;
    } cases[] = {
        {"", "", 5, "TN 77 has a range of zero."},
        {"", "Castle", 1, "TN 77 (Castle) has a range of zero."},
        {"Ark", "Castle", 3, "TN 77 Ark (3x Castle) has a range of zero."},
    };
    for (const auto& c : cases) {
        auto ship = Ship(36, 0);
        ship->TrackNumber = 77;
        ship->Name = QString::fromLatin1(c.name);
        ship->UnitClass = QString::fromLatin1(c.unitClass);
        ship->Number = c.number;
        // Half of one second's run of 0.01, so the very first step asks.
        ship->Range = 0.005;
        Run(1);
        // Questions pile up over the cases, so the latest one belongs to the ship just added.
        EXPECT_EQ(window.questions.back().Message, QString::fromLatin1(c.message));
    }
}

TEST_F(MoveStepTest, StopUnitAndDeleteUnitLeaveTheUnitWhereItWas)
{
    auto stopped = Ship(36, 90);
    // Exactly one second's run: a range that would just be used up already asks, before the unit
    // moves.
    stopped->Range = 0.01;
    window.answers = {Answer::Cancel};
    Run(1);
    EXPECT_EQ(stopped->Location, QPointF(0, 0));
    EXPECT_EQ(stopped->Speed, 0);
    EXPECT_EQ(stopped->Range, -1);
    // Stopping clears the stored vector along with the speed, so no leftover motion is applied in
    // later seconds.
    EXPECT_EQ(stopped->MoveVector, QPointF(0, 0));

    auto deleted = Ship(36, 90);
    deleted->Range = 0.01;
    window.answers = {Answer::Alternate, Answer::Action}; // Delete Unit, then Confirm
    Run(1);
    // One question came from the stopped ship and two from this one, the range question and its
    // confirmation. The stopped ship now has range -1 and does not ask again.
    ASSERT_EQ(window.questions.size(), 3u);
    EXPECT_EQ(window.questions[2].Message, QStringLiteral("Confirm deletion for unit"));
    EXPECT_EQ(deleted->Location, QPointF(0, 0));
    EXPECT_EQ(deleted->Range, -1);
    EXPECT_FALSE(IsUnitActive(deleted));
}

// On Continue the altitude assigned by the last past waypoint replaces the plane's own: 1000
// becomes 3000. At speed 360 a second covers 0.1, the whole range, so the question comes in the
// first step.
TEST_F(MoveStepTest, ContinueTakesTheAssignedValueOfTheLegLastPassed)
{
    auto plane = Add<Unit::CAirUnit>();
    plane->Speed = 360;
    plane->Range = 0.1;
    plane->Altitude = 1000;
    plane->AssignedAltitude = 1000;
    auto start = std::make_shared<WayPoint::CWayPoint>();
    start->AssignedAltitudeDepth = 3000;
    plane->PastWaypoints.push_back(start);
    window.answers = {Answer::Action};
    Run(1);
    EXPECT_EQ(plane->AssignedAltitude, 3000);
    EXPECT_EQ(plane->Range, -1);
}

TEST_F(MoveStepTest, RepeatingTimerIsHeldWhileAskingAndInstantMoveRedrawsFirst)
{
    Testing::SignalRecorder recorder;
    window.timerMode = TimerMode::Repeating;
    auto animated = Ship(36, 0);
    animated->Range = 0.01;
    window.answers = {Answer::Action};
    Run(1);
    // A repeating timer is switched off before the question and put back to its former mode after
    // it; otherwise it could go on firing while the answer is awaited.
    EXPECT_EQ(window.timerModes, (std::vector{TimerMode::Off, TimerMode::Repeating}));
    EXPECT_EQ(recorder.Count("UnitChanged"), 0);

    // Cleared so that the check below sees only mode changes made by the instant move. The first
    // ship has unlimited range by now and adds no question of its own.
    window.timerModes.clear();
    window.timerMode = TimerMode::Single;
    auto instant = Ship(36, 0);
    instant->Range = 0.01;
    window.answers = {Answer::Action};
    Run(1);
    EXPECT_TRUE(window.timerModes.empty());
    ASSERT_EQ(recorder.Names(), QStringList{"UnitChanged"}) << "the map shows where the instant move got to";
    EXPECT_EQ(recorder.changes[0].unit, nullptr) << "all units moved";
}

// A rate divided by 180 is the change in one second: 900 gives 5 and 1080 gives 6. After 83
// seconds at 6 the plane is at 1000 + 498 = 1498, and the next step is cut to 2 so that it ends on
// 1500. Only the rate for the needed direction counts, so a descent rate does not help a plane
// that has to climb.
TEST_F(MoveStepTest, ClimbsAndDivesTowardTheAssignedValueWithoutOvershooting)
{
    const struct {
        double from;
        int assigned, rateUp, rateDown, seconds;
        double expected;
    } cases[] = {
        {1000, 1500, 900, 0, 100, 1500},  // 5 m a second, exactly there
        {1000, 1500, 1080, 0, 83, 1498},  // 6 m a second
        {1000, 1500, 1080, 0, 84, 1500},  // the 84th second is cut
        {1000, 400, 0, 1800, 30, 700},    // 10 m a second down
        {1000, 400, 0, 1800, 61, 400},
        {1000, 1500, 0, 900, 50, 1000},   // no climb rate: holds
    };
    for (const auto& c : cases) {
        auto plane = Add<Unit::CAirUnit>();
        plane->Speed = 100;
        plane->Altitude = c.from;
        plane->AssignedAltitude = c.assigned;
        plane->RateOfClimb = c.rateUp;
        plane->RateOfDescent = c.rateDown;
        Run(c.seconds);
        EXPECT_NEAR(plane->Altitude, c.expected, 1e-9) << c.rateUp << " " << c.seconds;
    }
}

// For a submarine the rates are tied to the sign of the change in depth: a growing depth uses
// RateOfAscent, a shrinking one RateOfDescent.
TEST_F(MoveStepTest, SubsurfaceGoesDeeperAtItsAscentRate)
{
    auto boat = Add<Unit::CSubsurfaceUnit>();
    boat->Speed = 5;
    boat->Depth = 50;
    boat->AssignedDepth = 100;
    boat->RateOfAscent = 360;
    // Far larger than the other rate so that a mix-up shows: 9000 / 180 = 50 would reach 100 in
    // one second, whereas 360 / 180 = 2 gives 50 + 20 = 70 after ten.
    boat->RateOfDescent = 9000;
    Run(10);
    EXPECT_NEAR(boat->Depth, 70, 1e-9);

    boat->RateOfAscent = 0;
    Run(10);
    EXPECT_NEAR(boat->Depth, 70, 1e-9);

    boat->AssignedDepth = 20;
    boat->RateOfDescent = 180;
    // Going up from 70 at 180 / 180 = 1 a second gives 60.
    Run(10);
    EXPECT_NEAR(boat->Depth, 60, 1e-9);
}

TEST_F(MoveStepTest, ChangeTowardAWaypointUsesItsAssignedValue)
{
    Unit::CAirUnit plane;
    plane.Altitude = 100;
    plane.RateOfClimb = 1800;
    WayPoint::CWayPoint point;
    point.AssignedAltitudeDepth = 105;
    // One call is one second's change. 1800 / 180 = 10 would lead to 110, so it is cut at the
    // waypoint's 105. The target comes from the waypoint, as the plane's own assigned altitude is
    // not set here.
    plane.ChangeAltitude(point);
    EXPECT_EQ(plane.Altitude, 105);

    Unit::CSubsurfaceUnit boat;
    boat.Depth = 100;
    boat.RateOfDescent = 180;
    point.AssignedAltitudeDepth = 0;
    boat.ChangeDepth(point);
    // One second at 180 / 180 = 1 toward depth 0.
    EXPECT_EQ(boat.Depth, 99);
}

TEST_F(MoveStepTest, DistanceToMoveIsTheTurnsRunLimitedByRange)
{
    // A turn of three minutes is 180 seconds, and 180 * 0.01 = 1.8. A range of 1 then caps the
    // distance, while the initial -1 is not taken as a limit.
    Status::CurrentTurnInterval = DateInterval{3, 0};
    auto ship = Ship(36, 0);
    ship->CalcDistanceToMove();
    EXPECT_NEAR(ship->DistanceToMove, 1.8, 1e-12);
    ship->Range = 1;
    ship->CalcDistanceToMove();
    EXPECT_NEAR(ship->DistanceToMove, 1, 1e-12);
}

TEST_F(MoveStepTest, AFailedWaypointCheckIsLoggedAndTheStepGoesOn)
{
    auto ship = Ship(36, 0);
    // A null waypoint makes the check fail. The failure is caught and logged within the check, so
    // the position still advances by one second's 0.01.
    ship->FutureWaypoints.push_back(nullptr);
    Run(1);
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.Unit.CMovableUnit.CheckFutureWaypoints")});
    EXPECT_NEAR(ship->Location.y(), 0.01, 1e-12);
}

} // namespace
