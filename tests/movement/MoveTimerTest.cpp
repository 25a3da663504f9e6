// The move timer's ticks: the speeds, the one-second step's order and filters, the end of a move, the questions
// asked with the timer held, and what a move announces.
#include "MovementFixture.h"
#include "SignalRecorder.h"

#include "model/Edits.h"
#include "movement/MoveStart.h"
#include "movement/MoveStep.h"
#include "movement/MoveTimer.h"
#include "scenario/GameReset.h"
#include "sensing/Bearing.h"
#include "shell/Changes.h"

using namespace Game;
using Shell::Answer;
using Shell::TimerMode;

namespace {

// Plays the main window's timer by hand, so that moves run without waiting. ChooseMoveSpeed comes
// before StartMove, which picks a single or a repeating timer from it; RunTimer then calls
// OnMoveTimer until window.timerMode is Off or its limit is reached. Questions raised on the way
// are answered from window.answers, and the timer mode at that moment is kept in
// window.modesAsked. Tests about one second call StepOneSecond directly. The chosen speed is
// shared state that outlasts a test, so it is put back to row 0 around each one.
class MoveTimerTest : public Testing::MovementTest {
protected:
    void SetUp() override
    {
        // The base comes first, since choosing a speed works on the window. The reset in TearDown
        // is not enough, because row 0 is refused while the timer is Repeating and a test may end
        // in that mode, as the speeds test does.
        MovementTest::SetUp();
        Movement::ChooseMoveSpeed(0);
    }
    void TearDown() override
    {
        Movement::ChooseMoveSpeed(0);
        MovementTest::TearDown();
    }

    // Ticks as the main window's timer would until it is switched off; a single timer ticks once.
    int RunTimer(int mostTicks = 100000)
    {
        int ticks = 0;
        // The limit keeps a move that fails to end from hanging the run. Tests also use it to stop
        // in the middle of a move.
        while (window.timerMode != TimerMode::Off && ticks < mostTicks) {
            // Switched off before the tick and not after it, so that a mode set by the tick itself
            // stands and decides whether the loop goes on.
            if (window.timerMode == TimerMode::Single)
                window.timerMode = TimerMode::Off;
            Movement::OnMoveTimer();
            ++ticks;
        }
        return ticks;
    }

    // The caller gets the same record that sits in the observer's list, so it sees the angle
    // change as the units move. No times are set.
    PassiveBearings::BearingPtr Bearing(const Unit::UnitPtr& observer, const Unit::UnitPtr& emitter)
    {
        auto bearing = std::make_shared<PassiveBearings::CBearing>();
        bearing->Observer = observer;
        bearing->Emitter = emitter;
        observer->BearingArray.push_back(bearing);
        return bearing;
    }
};

TEST_F(MoveTimerTest, SpeedsSetThePeriodAndInstantIsRefusedWhileASmoothMoveRuns)
{
    const int periods[] = {50, 1000, 500, 100, 33, 16};
    // Going down from 5 ends on the instant row. No timer is running yet, so every row is
    // accepted.
    for (int row = 5; row >= 0; --row) {
        EXPECT_EQ(Movement::ChooseMoveSpeed(row), row);
        EXPECT_EQ(window.timerPeriod, periods[row]) << Movement::MoveSpeeds[std::size_t(row)].Name;
        EXPECT_EQ(Movement::IsInstantMovement, row == 0);
    }

    Movement::ChooseMoveSpeed(4);
    // Setting the mode is enough to stand for a running move, as the refusal goes by the timer. A
    // refused choice returns the row in force, 4, and leaves its period of 33 alone.
    window.timerMode = TimerMode::Repeating;
    EXPECT_EQ(Movement::ChooseMoveSpeed(0), 4) << "the list goes back to the speed in force";
    EXPECT_EQ(window.timerPeriod, 33);
    EXPECT_FALSE(Movement::IsInstantMovement);
    EXPECT_EQ(Movement::ChooseMoveSpeed(5), 5) << "a running move changes its pace";
    EXPECT_EQ(window.timerPeriod, 16);
}

// Three ships: one reaches its last waypoint halfway (and goes on), one has its last waypoint due exactly at the
// end, one a waypoint beyond the end; and a bearing between two of them.
struct Outcome {
    std::vector<QPointF> positions;
    std::vector<std::size_t> future, past;
    Shell::GameTime clock;
    std::int64_t phase = 0;
    std::int64_t bearing = 0;
    std::size_t questions = 0;
    // Positions are compared with QPointF's own ==, which allows for small rounding differences. A
    // value left out of this struct would not be compared between the two runs.
    bool operator==(const Outcome&) const = default;
};

TEST_F(MoveTimerTest, InstantAndSmoothMovesLeaveTheSameState)
{
    // Builds the same scenario from nothing for each speed. The clearing keeps the ships of the
    // first run out of the second, and the clock and interval are set again after it.
    auto run = [&](int speedRow) {
        ClearScenario();
        Status::CurrentTurnTime = Status::CurrentPositionTime = Start();
        Status::CurrentTurnInterval = DateInterval{3, 0};
        window.questions.clear();
        // One answer is for the ship that reaches its last waypoint at 90 seconds, the other for
        // the one due at 180. Both choose to continue.
        window.answers = {Answer::Action, Answer::Action};
        // Speed 36 is 36/3600 = 0.01 a second, so 90 seconds bring the ship to 0.9, just where its
        // waypoint lies.
        auto halfway = Ship(36, 90, QPointF(0, 0), {Point(90, QPointF(0.9, 0), 90, 36)});
        auto atEnd = Ship(36, 0, QPointF(5, 0), {Point(90, QPointF(5, 0.9), 0, 36), Point(180, QPointF(5, 1.8))});
        auto beyond = Ship(18, 180, QPointF(-5, 0), {Point(600, QPointF(-5, -3), 180, 18)});
        Bearing(beyond, halfway);
        Movement::ChooseMoveSpeed(speedRow);
        Movement::StartMove();
        const int ticks = RunTimer();
        Outcome out;
        for (const auto& ship : {halfway, atEnd, beyond}) {
            out.positions.push_back(ship->Location);
            out.future.push_back(ship->FutureWaypoints.size());
            out.past.push_back(ship->PastWaypoints.size());
        }
        out.clock = Status::CurrentPositionTime;
        out.phase = Status::Phase;
        out.bearing = beyond->BearingArray[0]->Bearing;
        out.questions = window.questions.size();
        return std::pair(out, ticks);
    };

    const auto [instant, instantTicks] = run(0);
    const auto [smooth, smoothTicks] = run(5);
    // The one instant tick works through all 180 seconds of the interval, while a smooth move
    // spends a tick on each.
    EXPECT_EQ(instantTicks, 1);
    EXPECT_EQ(smoothTicks, 180);
    EXPECT_EQ(instant, smooth);
    EXPECT_EQ(instant.clock, T(180)) << "exactly the interval";
    EXPECT_EQ(instant.phase, Status::PostMovementPhase);
    EXPECT_EQ(instant.questions, 2u) << "halfway at its last waypoint, the other at the end";
    EXPECT_EQ(instant.future, (std::vector<std::size_t>{0, 0, 1}));
    // The first ship has its start, its waypoint and the end record, which makes 3. The second has
    // its start and two waypoints, the later one already standing at the end, so no end record is
    // added. The third has only start and end.
    EXPECT_EQ(instant.past, (std::vector<std::size_t>{3, 3, 2})) << "the end recorded, but where a waypoint stood";
    EXPECT_NEAR(instant.positions[0].x(), 1.8, 1e-9) << "went on after Continue Movement";
    EXPECT_EQ(instant.positions[1], QPointF(5, 1.8)) << "put on the waypoint due at the end";
    // At speed 18 the ship covers 0.005 a second, 0.9 in 180 seconds, and is still far from its
    // waypoint at -3.
    EXPECT_NEAR(instant.positions[2].y(), -0.9, 1e-9);
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(MoveTimerTest, EachSecondMovesTheUnitsThatStepByThemselvesThenTheClockThenTheBearings)
{
    auto mover = Ship(36, 90, QPointF(0, 0));
    // There is no StartMove here to work out the vectors, so each ship meant to have one needs
    // this call.
    mover->CalcMoveVector();
    auto stopped = Ship(0, 90, QPointF(0, 1));
    auto inFormation = Ship(36, 90, QPointF(0, 2));
    inFormation->CalcMoveVector();
    inFormation->FormationMovement = true;
    auto later = Ship(36, 90, QPointF(0, 3));
    later->CalcMoveVector();
    // Exists from T(1), the very time the step leads to. It stays put because the units are moved
    // while the clock still shows T(0).
    later->PositionTimeCreated = T(1);
    auto gone = Ship(36, 90, QPointF(0, 4));
    gone->CalcMoveVector();
    // The end of a unit's life does not belong to it: deleted at T(0), it is already gone at T(0).
    gone->PositionTimeDeleted = T(0);
    auto watcher = Ship(0, 0, QPointF(0.02, -1));
    const auto onMover = Bearing(watcher, mover);
    const auto ofGone = Bearing(gone, watcher); // a unit that no longer exists keeps its bearings followed

    Movement::StepOneSecond();

    EXPECT_EQ(Status::CurrentPositionTime, T(1));
    EXPECT_NEAR(mover->Location.x(), 0.01, 1e-12);
    for (const auto& still : {stopped, inFormation, later, gone})
        EXPECT_EQ(still->Location.x(), 0) << still->Location.y();
    // The mover is now 0.01 west and 1 north of the watcher, which is 360 - 0.57 = 359.43, with
    // the fraction dropped. From its old place it would be 360 - 1.15 = 358.85, so 359 proves that
    // the bearings are worked out after the units have moved.
    EXPECT_EQ(onMover->Bearing, 359) << "from the watcher to where the mover is now (358 before)";
    // The watcher lies 0.02 east and 5 south of the deleted ship: 180 - 0.23 = 179.77, cut to 179.
    EXPECT_EQ(ofGone->Bearing, 179);
}

TEST_F(MoveTimerTest, AMoveStopsAtOrPastItsEnd)
{
    Movement::ChooseMoveSpeed(1);
    Ship(10, 0)->CalcMoveVector();
    Movement::StartMove();
    Movement::OnMoveTimer();
    // The clock stands at T(1) after one tick, so a check for equality with the end would never be
    // met. The move has to stop whenever the clock is at the end or past it.
    Status::MovementEndTime = T(-5); // an end already behind the clock
    EXPECT_EQ(RunTimer(10), 1);
    EXPECT_EQ(window.timerMode, TimerMode::Off);
    EXPECT_EQ(Status::Phase, Status::PostMovementPhase);
    EXPECT_EQ(Status::CurrentPositionTime, T(1)) << "not a second further";

    // The move is over, so this tick must not advance the clock.
    Movement::OnMoveTimer(); // a tick left over
    EXPECT_EQ(Status::CurrentPositionTime, T(1));
}

TEST_F(MoveTimerTest, TheLastWaypointDueAtTheEndIsAskedAboutWithTheTimerOff)
{
    Movement::ChooseMoveSpeed(5);
    Status::CurrentTurnInterval = DateInterval{0, 20};
    // In 20 seconds at 0.01 a second the ship gets only to 0.2. The waypoint is due by time, not
    // by distance, so the ship is put on 0.25 when its time comes.
    auto ship = Ship(36, 0, QPointF(0, 0), {Point(20, QPointF(0, 0.25))});
    window.answers = {Answer::Cancel};
    Movement::StartMove();
    RunTimer();
    ASSERT_EQ(window.questions.size(), 1u);
    EXPECT_EQ(window.modesAsked, std::vector{TimerMode::Off});
    EXPECT_EQ(window.timerMode, TimerMode::Off) << "not set going again after the answer";
    EXPECT_EQ(ship->Location, QPointF(0, 0.25));
    EXPECT_EQ(ship->Speed, 0) << "Stop Unit";
}

// On a waypoint reached at the end, a unit already has the leg it sails next: instant or smooth, the end of the
// move is the only place that puts it there.
TEST_F(MoveTimerTest, AUnitOnAWaypointDueAtTheEndHeadsAlongItsNextLeg)
{
    for (const int speedRow : {0, 5}) {
        SCOPED_TRACE(speedRow);
        ClearScenario();
        Status::CurrentTurnTime = Status::CurrentPositionTime = Start();
        Status::CurrentTurnInterval = DateInterval{3, 0};
        auto plane = Add<Unit::CAirUnit>();
        plane->Speed = 300;
        plane->Course = 139;
        plane->Altitude = 2000;
        auto next = Point(600, QPointF(2, 3), 40.601, 250);
        next->AssignedAltitudeDepth = 3000;
        next->Ascent = 500;
        next->Descent = 200;
        // The first waypoint is due at 180 seconds, exactly the end of the three minutes, and the
        // second stays on the route as the next leg.
        plane->FutureWaypoints = {Point(180, QPointF(0.5, -0.5), 139, 300), next};
        plane->CalcMoveVector();
        // The counterpart: its first waypoint is due at 300, after the end, so course 10 and speed
        // 36 must stay.
        auto later = Ship(36, 10, QPointF(5, 0), {Point(300, QPointF(5, 2), 10, 36), Point(600, {}, 200, 12)});
        later->CalcMoveVector();
        Movement::ChooseMoveSpeed(speedRow);
        Movement::StartMove();
        RunTimer();

        ASSERT_EQ(Status::Phase, Status::PostMovementPhase);
        EXPECT_EQ(plane->Location, QPointF(0.5, -0.5));
        ASSERT_EQ(plane->FutureWaypoints.size(), 1u);
        EXPECT_EQ(plane->Course, 40.601) << "the leg it is about to sail, not the one just flown";
        EXPECT_EQ(plane->Speed, 250);
        EXPECT_EQ(plane->MoveVectorCourse, 40.601) << "its leader points along the new leg";
        EXPECT_EQ(plane->MoveVectorSpeed, 250);
        EXPECT_EQ(plane->AssignedAltitude, 3000);
        EXPECT_EQ(plane->RateOfClimb, 500);
        EXPECT_EQ(plane->RateOfDescent, 200);
        EXPECT_EQ(later->Course, 10) << "a waypoint due later leaves the leg under way";
        EXPECT_EQ(later->Speed, 36);
        // A question belongs to the last waypoint of a route, and both units still have one ahead.
        EXPECT_TRUE(window.questions.empty());
        EXPECT_TRUE(Logged().isEmpty());
    }
}

TEST_F(MoveTimerTest, DeleteUnitIsConfirmedWhileTheTimerIsStillHeld)
{
    Movement::ChooseMoveSpeed(5);
    auto ship = Ship(36, 0, QPointF(0, 0), {Point(30, QPointF(0, 0.3))});
    auto watcher = Ship(0, 0, QPointF(1, 0));
    const auto bearing = Bearing(ship, watcher);
    // The answers are used in order. The first picks the deletion at the waypoint, the second
    // replies to the question that DeleteUnit then asks.
    window.answers = {Answer::Alternate, Answer::Action}; // Delete Unit, then Confirm
    Movement::StartMove();
    RunTimer();

    ASSERT_EQ(window.questions.size(), 2u);
    EXPECT_EQ(window.questions[1].Message, QStringLiteral("Confirm deletion for unit"));
    // Off both times: the timer must not start again between the two questions, or the move would
    // run on behind the second one.
    EXPECT_EQ(window.modesAsked, (std::vector{TimerMode::Off, TimerMode::Off}));
    EXPECT_EQ(ship->PositionTimeDeleted, T(30));
    EXPECT_EQ(ship->Location, QPointF(0, 0.3)) << "no longer moves";
    EXPECT_EQ(Status::Phase, Status::PostMovementPhase);
    // Seen from the ship at (0, 0.3), the watcher is now 1 west and 0.5 north: 270 + 26.57 =
    // 296.57, cut to 296.
    watcher->Location = QPointF(-1, 0.8);
    Movement::StepOneSecond();
    EXPECT_EQ(bearing->Bearing, 296) << "a deleted unit's bearings are still followed";
}

TEST_F(MoveTimerTest, ASmoothMoveAnnouncesEachTickAndItsEnd)
{
    Movement::ChooseMoveSpeed(3);
    Status::CurrentTurnInterval = DateInterval{0, 10};
    Ship(20, 0)->CalcMoveVector();
    Movement::StartMove();
    // Made after StartMove, so the counts leave out what the start itself announces.
    Testing::SignalRecorder recorder;
    RunTimer();

    EXPECT_EQ(recorder.Count("GameChanged"), 10) << "nine ticks and the end of the move";
    EXPECT_EQ(recorder.Count("UnitChanged"), 10);
    for (const auto& change : recorder.changes)
        EXPECT_EQ(change.unit, nullptr) << "every unit may have moved";
    EXPECT_FALSE(Status::IsScenarioSaved);
}

TEST_F(MoveTimerTest, AFailureThatRepeatsEverySecondIsLoggedOncePerMove)
{
    // The empty entry in the route makes the waypoint check fail in every second that the ship
    // exists, yet the move must still reach its end.
    auto broken = Ship(20, 0, QPointF(0, 0), {nullptr});
    // Being gone by then, the ship is not handled at the end of the move, which could add another
    // entry to the log.
    broken->PositionTimeDeleted = T(100); // gone before the end of the move
    Movement::StartMove();
    RunTimer();
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.Unit.CMovableUnit.CheckFutureWaypoints")});
    EXPECT_EQ(Status::Phase, Status::PostMovementPhase);

    Movement::UndoMove();
    Movement::StartMove();
    RunTimer();
    // The total is the first move's entry plus one more, so what was already logged is remembered
    // for one move only.
    EXPECT_EQ(Logged().size(), 2) << "a new move logs it again";
}

TEST_F(MoveTimerTest, AUnitCreatedWhileAMoveIsPausedJoinsItWithoutATrack)
{
    Movement::ChooseMoveSpeed(2);
    Ship(10, 0)->CalcMoveVector();
    Movement::StartMove();
    // Ten ticks of a smooth move take the clock to T(10), in the middle of the move.
    RunTimer(10);
    Movement::PauseMove();
    EXPECT_EQ(window.timerMode, TimerMode::Off);
    EXPECT_TRUE(Movement::IsPaused);

    // The start records were made by StartMove, before this ship existed, so the rest of the move
    // has to cope with an empty track.
    auto newcomer = Add<Unit::CSurfaceUnit>(); // made at the paused clock
    newcomer->Speed = 36;
    newcomer->FutureWaypoints = {Point(40, QPointF(0.1, 0.1), 0, 36), Point(300, QPointF(0.1, 5), 0, 36)};
    newcomer->CalcMoveVector();
    ASSERT_TRUE(newcomer->PastWaypoints.empty());

    Movement::PauseMove();
    EXPECT_EQ(window.timerMode, TimerMode::Repeating);
    RunTimer();
    // These are the waypoint reached at 40 seconds and the end record. There is no start record,
    // and the waypoint due at 300 is still ahead.
    ASSERT_EQ(newcomer->PastWaypoints.size(), 2u);
    EXPECT_EQ(newcomer->PastWaypoints[0]->Location, QPointF(0.1, 0.1));
    EXPECT_TRUE(newcomer->PastWaypoints[1]->IsTurnTime) << "the record of how it ended the move";
    EXPECT_TRUE(Logged().isEmpty());
    EXPECT_EQ(Status::Phase, Status::PostMovementPhase);
    EXPECT_FALSE(Movement::IsPaused);
}

// Paused before its one tick, an instant move finishes a second per tick once resumed; so does a smooth move
// switched to "Instant" while paused. Outside a move the pause does nothing.
TEST_F(MoveTimerTest, APausedMoveResumesASecondPerTickWhateverItsSpeed)
{
    Movement::PauseMove();
    EXPECT_TRUE(window.timerModes.empty());
    EXPECT_FALSE(Movement::IsPaused);

    for (const bool switchedToInstant : {false, true}) {
        SCOPED_TRACE(switchedToInstant);
        ClearScenario();
        Status::CurrentTurnTime = Status::CurrentPositionTime = Start();
        Status::CurrentTurnInterval = DateInterval{0, 30};
        Movement::ChooseMoveSpeed(switchedToInstant ? 1 : 0);
        Movement::StartMove();
        if (switchedToInstant)
            RunTimer(5);
        // The same call pauses and resumes, depending on IsPaused.
        Movement::PauseMove();
        EXPECT_EQ(window.timerMode, TimerMode::Off) << "the single tick never comes";
        EXPECT_TRUE(Movement::IsPaused);
        if (switchedToInstant) {
            // The refusal of row 0 applies to a running timer, and a pause has switched it off.
            EXPECT_EQ(Movement::ChooseMoveSpeed(0), 0) << "accepted while paused";
        }

        Movement::PauseMove();
        // Repeating even with the instant speed chosen: a resumed move does not go back to a
        // single tick.
        EXPECT_EQ(window.timerMode, TimerMode::Repeating);
        EXPECT_FALSE(Movement::IsPaused);
        // Five of the 30 seconds were already spent before the pause in the switched case, which
        // leaves 25. The instant move was paused before its tick and has all 30 to go.
        EXPECT_EQ(RunTimer(), switchedToInstant ? 25 : 30) << "a tick per second left";
        EXPECT_EQ(Status::CurrentPositionTime, T(30));
        EXPECT_EQ(Status::Phase, Status::PostMovementPhase);
    }
}

} // namespace
