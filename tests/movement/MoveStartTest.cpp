// Starting a move, and cancelling or undoing it: every unit gets back its own start, and only the waypoints of
// that move go back onto its route.
#include "MovementFixture.h"

#include "movement/MoveStart.h"
#include "movement/MoveTimer.h"
#include "scenario/GameReset.h"
#include "sensing/Bearing.h"

#include <algorithm>

using namespace Game;
using Shell::Answer;
using Shell::TimerMode;

namespace {

class MoveStartTest : public Testing::MovementTest {
protected:
    void TearDown() override
    {
        Movement::ChooseMoveSpeed(0);
        MovementTest::TearDown();
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count && window.timerMode == TimerMode::Repeating; ++i)
            Movement::OnMoveTimer();
    }
    void InstantMove()
    {
        Movement::ChooseMoveSpeed(0);
        Movement::StartMove();
        window.timerMode = TimerMode::Off; // a single timer is off once it fired
        Movement::OnMoveTimer();
    }
};

TEST_F(MoveStartTest, StartRecordsWhereEachUnitThatStepsByItselfBegins)
{
    auto sailing = Ship(12, 45, QPointF(1, 2));
    sailing->OldSpeed = 3;
    auto stopped = Ship(0, 45);
    auto inFormation = Ship(12, 45);
    inFormation->FormationMovement = true;
    auto notYet = Ship(12, 45);
    notYet->PositionTimeCreated = T(60);
    Status::SelectedUnit = sailing;
    Status::IsScenarioSaved = true;
    Status::CurrentTurnInterval = DateInterval{2, 30};

    Movement::StartMove();

    EXPECT_EQ(Status::Phase, Status::MovementPhase);
    EXPECT_EQ(Status::MovementEndTime, T(150));
    EXPECT_EQ(Status::SelectedUnit, nullptr);
    EXPECT_FALSE(Status::IsScenarioSaved);
    EXPECT_EQ(window.timerModes, std::vector{TimerMode::Single});
    ASSERT_EQ(sailing->PastWaypoints.size(), 1u);
    const auto& start = *sailing->PastWaypoints[0];
    EXPECT_EQ(start.Speed, 12) << "the course and speed it starts with, route or not";
    EXPECT_EQ(start.Course, 45);
    EXPECT_EQ(start.Location, QPointF(1, 2));
    EXPECT_EQ(start.PositionTime, Start());
    EXPECT_TRUE(start.IsTurnTime);
    EXPECT_EQ(sailing->OldSpeed, 12);
    EXPECT_NEAR(sailing->MoveVector.x(), 12.0 / 3600 * std::sqrt(0.5), 1e-9);
    ASSERT_EQ(stopped->PastWaypoints.size(), 1u) << "its first move records a unit at rest too";
    EXPECT_EQ(stopped->PastWaypoints[0]->Speed, 0);
    EXPECT_EQ(stopped->PastWaypoints[0]->Course, 45);
    for (const auto& idle : {inFormation, notYet})
        EXPECT_TRUE(idle->PastWaypoints.empty());

    Movement::StartMove(); // a second press while moving changes nothing
    EXPECT_EQ(sailing->PastWaypoints.size(), 1u);
    Movement::CancelMove();
    Movement::ChooseMoveSpeed(1);
    Movement::StartMove();
    EXPECT_EQ(window.timerModes.back(), TimerMode::Repeating);
}

TEST_F(MoveStartTest, CancelPutsEveryUnitBackAndItsReachedWaypointsOnItsRoute)
{
    auto old = Point(-180, QPointF(-1, 0));
    auto a = Point(30, QPointF(0, 0.3), 0, 36);
    auto b = Point(90, QPointF(0.6, 0.3), 90, 36);
    auto c = Point(400, QPointF(0.6, 3), 0, 36);
    auto sailing = Ship(36, 0, QPointF(0, 0), {a, b, c});
    sailing->PastWaypoints = {old};
    Movement::ChooseMoveSpeed(5);
    Movement::StartMove();
    Ticks(100);
    ASSERT_EQ(sailing->FutureWaypoints.size(), 1u);
    Status::SelectedUnit = sailing;

    Movement::CancelMove();

    EXPECT_EQ(window.timerMode, TimerMode::Off);
    EXPECT_EQ(Status::CurrentPositionTime, Start());
    EXPECT_EQ(Status::MovementEndTime, Start());
    EXPECT_EQ(Status::Phase, Status::PlottingPhase);
    EXPECT_EQ(Status::SelectedUnit, nullptr);
    EXPECT_EQ(sailing->Location, QPointF(0, 0));
    EXPECT_EQ(sailing->Course, 0);
    EXPECT_EQ(sailing->Speed, 36);
    EXPECT_EQ(sailing->FutureWaypoints, (std::vector{a, b, c})) << "the same records, in route order";
    EXPECT_EQ(sailing->PastWaypoints, std::vector{old});

    Movement::CancelMove(); // nothing under way any more
    EXPECT_EQ(sailing->PastWaypoints, std::vector{old});
}

TEST_F(MoveStartTest, TakingBackNeverDeletesAWaypointReachedBeforeTheMove)
{
    // Both reached their last waypoint exactly at the end of the previous move, which is this turn's start. One
    // was then given a new course and speed, the other stopped.
    auto reachedA = Point(0, QPointF(2, 2), 180, 20);
    auto turned = Ship(12, 45, QPointF(2, 2));
    turned->PastWaypoints = {reachedA};
    auto reachedB = Point(0, QPointF(5, 5), 90, 30);
    auto stopped = Ship(0, 90, QPointF(5, 5));
    stopped->PastWaypoints = {reachedB};

    for (const bool undo : {false, true}) {
        if (undo)
            InstantMove();
        else {
            Movement::ChooseMoveSpeed(5);
            Movement::StartMove();
            Ticks(50);
        }
        ASSERT_EQ(turned->PastWaypoints.size(), undo ? 3u : 2u)
            << "its start, its course and speed being others than the waypoint's, and a finished move's end";
        EXPECT_EQ(turned->PastWaypoints[0], reachedA) << "the track already ended at the start";
        undo ? Movement::UndoMove() : Movement::CancelMove();

        EXPECT_EQ(turned->PastWaypoints, std::vector{reachedA}) << undo;
        EXPECT_EQ(turned->Location, QPointF(2, 2));
        EXPECT_EQ(turned->Course, 45) << "its own course, not the reached waypoint's";
        EXPECT_EQ(turned->Speed, 12);
        EXPECT_EQ(stopped->PastWaypoints, std::vector{reachedB});
        EXPECT_EQ(stopped->Speed, 0);
        EXPECT_EQ(stopped->Course, 90);
        EXPECT_TRUE(turned->FutureWaypoints.empty());
    }
}

TEST_F(MoveStartTest, UndoGivesAUnitWithoutARouteInANewScenarioItsCourseAndSpeed)
{
    auto ship = Ship(12, 45, QPointF(1, 1));
    auto plane = Add<Unit::CAirUnit>();
    plane->Speed = 360;
    plane->Course = 270;
    auto end = Point(20, QPointF(-2, 0), 270, 360);
    plane->FutureWaypoints = {end};
    window.answers = {Answer::Cancel}; // Stop Unit at its last waypoint
    ASSERT_EQ(ship->OldSpeed, 0);

    InstantMove();
    EXPECT_EQ(Status::Phase, Status::PostMovementPhase);
    EXPECT_EQ(plane->Speed, 0);
    Movement::UndoMove();

    EXPECT_EQ(Status::Phase, Status::PlottingPhase);
    EXPECT_EQ(ship->Location, QPointF(1, 1));
    EXPECT_EQ(ship->Speed, 12);
    EXPECT_EQ(ship->Course, 45);
    EXPECT_TRUE(ship->PastWaypoints.empty());
    EXPECT_EQ(plane->Speed, 360) << "stopped during the move, moving again";
    EXPECT_EQ(plane->Location, QPointF(0, 0));
    EXPECT_EQ(plane->FutureWaypoints, std::vector{end});
    EXPECT_TRUE(plane->PastWaypoints.empty());
    EXPECT_TRUE(Logged().isEmpty());
}

// What a move did to the height or depth of a unit, to the leg's values it took and to its range goes with the
// move, undone after it or cancelled in it.
TEST_F(MoveStartTest, TakingBackAMoveGivesBackAltitudeDepthAndRange)
{
    for (const bool undo : {true, false}) {
        SCOPED_TRACE(undo ? "undo" : "cancel");
        ClearScenario();
        Status::CurrentTurnTime = Status::CurrentPositionTime = Start();
        Status::CurrentTurnInterval = DateInterval{3, 0};
        auto plane = Add<Unit::CAirUnit>();
        plane->Speed = 300;
        plane->Altitude = 2000;
        plane->AssignedAltitude = 2000;
        plane->RateOfClimb = 100;
        plane->Range = 50;
        auto climb = Point(600, QPointF(0, 50), 0, 300);
        climb->AssignedAltitudeDepth = 4000;
        climb->Ascent = 500;
        plane->FutureWaypoints = {climb};
        auto boat = Add<Unit::CSubsurfaceUnit>();
        boat->Speed = 6;
        boat->Depth = 50;
        boat->AssignedDepth = 150;
        boat->RateOfAscent = 60;
        if (undo) {
            InstantMove();
            ASSERT_EQ(Status::Phase, Status::PostMovementPhase);
        } else {
            Movement::ChooseMoveSpeed(5);
            Movement::StartMove();
            Ticks(90);
        }
        ASSERT_GT(plane->Altitude, 2000);
        ASSERT_GT(boat->Depth, 50);

        undo ? Movement::UndoMove() : Movement::CancelMove();

        EXPECT_EQ(plane->Location, QPointF(0, 0));
        EXPECT_EQ(plane->Altitude, 2000) << "not where the climb left it";
        EXPECT_EQ(plane->AssignedAltitude, 2000);
        EXPECT_EQ(plane->RateOfClimb, 100);
        EXPECT_EQ(plane->Range, 50) << "the range the move spent is spent again by the next";
        EXPECT_EQ(plane->FutureWaypoints, std::vector{climb});
        EXPECT_EQ(boat->Depth, 50);
        EXPECT_EQ(boat->AssignedDepth, 150);
        EXPECT_TRUE(Logged().isEmpty());
    }
}

// The units made at the move's end leave with the undo, and nothing keeps naming them; a unit made earlier in the
// move stays, as the turn's replay needs it.
TEST_F(MoveStartTest, UndoTakesOutTheUnitsMadeAtTheMovesEndWithEveryReferenceToThem)
{
    auto ship = Ship(12, 45);
    InstantMove();
    const Shell::GameTime end = Status::CurrentPositionTime;
    auto early = Add<Unit::CSonobuoy>();
    early->PositionTimeCreated = T(90);
    auto late = Add<Unit::CSonobuoy>();
    late->PositionTimeCreated = end;
    auto bearing = std::make_shared<PassiveBearings::CBearing>();
    bearing->Observer = ship;
    bearing->Emitter = late;
    ship->BearingArray.push_back(bearing);
    CopiedUnit = late;
    Status::IsCopyMode = true;

    Movement::UndoMove();

    EXPECT_EQ(std::count(UnitArray.begin(), UnitArray.end(), late), 0);
    EXPECT_EQ(std::count(UnitArray.begin(), UnitArray.end(), early), 1);
    EXPECT_TRUE(ship->BearingArray.empty());
    EXPECT_EQ(CopiedUnit, nullptr);
    EXPECT_FALSE(Status::IsCopyMode);
}

// A formation member deleted (shown as sunk) while the move is paused: taking the move back, by a cancel or by the
// undo of the finished move, gives it back whole: not deleted, its route and track as before, the bearing held on
// it and its place in the formation in force again.
TEST_F(MoveStartTest, TakingBackAMoveGivesAUnitItDeletedBackWhole)
{
    for (const bool undo : {false, true}) {
        SCOPED_TRACE(undo);
        ClearScenario();
        Status::CurrentTurnTime = Status::CurrentPositionTime = Start();
        auto old = Point(-60, QPointF(0, -0.6));
        auto last = Point(30, QPointF(0, 0.3), 0, 36);
        auto ship = Ship(36, 0, QPointF(0, 0), {last});
        ship->PastWaypoints = {old};
        old->Number = ship->Number; // no Number of its own for the start to record
        ship->Range = 50;
        const Shell::GameTime deletedAtStart = ship->PositionTimeDeleted;
        auto watcher = Ship(0, 0, QPointF(5, 0));
        auto bearing = std::make_shared<PassiveBearings::CBearing>();
        bearing->Observer = watcher;
        bearing->Emitter = ship;
        bearing->PositionTimeStart = T(-600);
        bearing->PositionTimeEnd = T(3600);
        watcher->BearingArray.push_back(bearing);
        auto formation = Testing::MakeFormation(QStringLiteral("TF 1"), {{watcher, 0, 0, true}, {ship, 180, 5}},
                                                T(-600), T(3600));
        Formations::FormationArray.push_back(formation);
        const auto member = formation->Members.back();
        const auto memberEnd = member->PositionTimeRemoved;
        window.answers = {Answer::Alternate}; // Show as Sunk

        Movement::ChooseMoveSpeed(5);
        Movement::StartMove();
        Ticks(20);
        Movement::PauseMove();
        ship->DeleteUnit();
        ASSERT_EQ(ship->PositionTimeDeleted, T(20));
        ASSERT_TRUE(ship->ShowSunk);
        ASSERT_EQ(bearing->PositionTimeEnd, T(20));
        ASSERT_EQ(member->PositionTimeRemoved, T(20));
        if (undo) {
            Movement::PauseMove();
            Ticks(1000);
        }
        undo ? Movement::UndoMove() : Movement::CancelMove();

        EXPECT_EQ(ship->PositionTimeDeleted, deletedAtStart);
        EXPECT_FALSE(ship->ShowSunk);
        EXPECT_TRUE(IsUnitActive(ship));
        EXPECT_EQ(ship->FutureWaypoints, std::vector{last}) << "its route, not its deletion record";
        // Off its station, its place at the start is its own, which the take-back keeps as it keeps a Number.
        ASSERT_EQ(ship->PastWaypoints.size(), 2u);
        EXPECT_EQ(ship->PastWaypoints.front(), old);
        EXPECT_EQ(ship->PastWaypoints.back()->PositionTime, Start());
        EXPECT_EQ(ship->PastWaypoints.back()->Location, QPointF(0, 0));
        EXPECT_EQ(ship->Location, QPointF(0, 0)) << "where it stood off its station, not set down on it";
        EXPECT_EQ(ship->Range, 50);
        EXPECT_EQ(bearing->PositionTimeEnd, T(3600));
        EXPECT_EQ(member->PositionTimeRemoved, memberEnd);
        EXPECT_EQ(std::count(UnitArray.begin(), UnitArray.end(), ship), 1);
    }
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join('\n').toStdString();
}

// A unit deleted in a move taken back and the move run again: it reaches its last waypoint again and is asked
// again, as the first time.
TEST_F(MoveStartTest, AMoveRunAgainAfterTheUndoAsksAboutTheUnitItDeleted)
{
    auto ship = Ship(36, 0, QPointF(0, 0), {Point(30, QPointF(0, 0.3))});
    window.answers = {Answer::Alternate, Answer::Action, Answer::Cancel}; // deleted, then stopped
    InstantMove();
    ASSERT_FALSE(IsUnitActive(ship));
    Movement::UndoMove();
    InstantMove();
    EXPECT_EQ(window.questions.size(), 3u);
    EXPECT_TRUE(IsUnitActive(ship));
    EXPECT_EQ(ship->Location, QPointF(0, 0.3));
    EXPECT_EQ(ship->Speed, 0) << "Stop Unit";
}

TEST_F(MoveStartTest, AUnitTheStartDidNotSeeIsPutBackByTheTimesOfItsTrack)
{
    Movement::ChooseMoveSpeed(5);
    Movement::StartMove();
    Ticks(20);
    // Stands for a unit read in with its track while the move was under way.
    auto unseen = Ship(30, 10, QPointF(9, 9));
    unseen->PositionTimeCreated = Start();
    auto before = Point(-60, QPointF(0, 0));
    auto start = Point(0, QPointF(1, 1), 200, 15);
    start->IsTurnTime = true;
    auto reached = Point(10, QPointF(2, 2));
    unseen->PastWaypoints = {before, start, reached};
    auto routed = Ship(30, 10, QPointF(9, 9));
    routed->PositionTimeCreated = Start();
    auto routePoint = Point(0, QPointF(4, 4), 200, 15);
    routed->PastWaypoints = {routePoint};

    Movement::CancelMove();

    EXPECT_EQ(unseen->PastWaypoints, std::vector{before});
    EXPECT_EQ(unseen->FutureWaypoints, std::vector{reached});
    EXPECT_EQ(unseen->Location, QPointF(1, 1));
    EXPECT_EQ(unseen->Course, 200);
    EXPECT_EQ(unseen->Speed, 15);
    EXPECT_EQ(routed->PastWaypoints, std::vector{routePoint}) << "a route point reached then stays";
    EXPECT_EQ(routed->Location, QPointF(4, 4));
    EXPECT_EQ(routed->Speed, 30);
}

// The track's points hold the altitude or depth of their time; a record of the unit's state, its leg's values too.
TEST_F(MoveStartTest, TheTimesOfATrackGiveBackAltitudeAndDepth)
{
    Movement::ChooseMoveSpeed(5);
    Movement::StartMove();
    Ticks(20);
    // Stand for units read in with their tracks while the move was under way.
    auto plane = Add<Unit::CAirUnit>();
    plane->PositionTimeCreated = Start();
    plane->Altitude = 3000;
    plane->AssignedAltitude = 3000;
    auto start = Point(0, QPointF(1, 1), 200, 300);
    start->IsTurnTime = true;
    start->AltitudeDepth = 2000;
    start->AssignedAltitudeDepth = 2500;
    start->Ascent = 500;
    start->Descent = 300;
    plane->PastWaypoints = {start, Point(10, QPointF(2, 2))};
    auto boat = Add<Unit::CSubsurfaceUnit>();
    boat->PositionTimeCreated = Start();
    boat->Depth = 120;
    boat->AssignedDepth = 120;
    auto reached = Point(0, QPointF(4, 4), 90, 6);
    reached->AltitudeDepth = 40;
    reached->AssignedAltitudeDepth = 200;
    boat->PastWaypoints = {reached};

    Movement::CancelMove();

    EXPECT_EQ(plane->Altitude, 2000);
    EXPECT_EQ(plane->AssignedAltitude, 2500);
    EXPECT_EQ(plane->RateOfClimb, 500);
    EXPECT_EQ(plane->RateOfDescent, 300);
    EXPECT_EQ(boat->Depth, 40) << "the depth it reached its waypoint at";
    EXPECT_EQ(boat->AssignedDepth, 120) << "a route point holds the leg to it, not the unit's";
}

// Put back by the times of its track, a unit keeps the record of how the move before ended: where the plotting
// changed nothing of it, that record was its start as well. A start record that follows it goes.
TEST_F(MoveStartTest, TheTimesOfATrackKeepTheEndOfTheMoveBefore)
{
    TurnArray = {Turn::CTurn{T(-60), DateInterval{1, 0}}, Turn::CTurn{Start(), DateInterval{3, 0}}};
    const auto record = [](int second, double course) {
        auto point = Point(second, QPointF(0, 1 + second / 60.0), course, 12);
        point->IsTurnTime = true;
        return point;
    };
    for (const bool replotted : {false, true}) {
        SCOPED_TRACE(replotted ? "replotted" : "as the move before left it");
        Movement::ChooseMoveSpeed(5);
        Movement::StartMove();
        Ticks(20);
        auto unseen = Ship(12, 90, QPointF(9, 9)); // read in with its track while the move was under way
        unseen->PositionTimeCreated = T(-60);
        const auto moveBefore = record(-60, 0);
        const auto end = record(0, 0);
        unseen->PastWaypoints = {moveBefore, end};
        if (replotted)
            unseen->PastWaypoints.push_back(record(0, 90));

        Movement::CancelMove();

        EXPECT_EQ(unseen->PastWaypoints, (std::vector{moveBefore, end}));
        EXPECT_EQ(unseen->Location, QPointF(0, 1));
        EXPECT_EQ(unseen->Course, replotted ? 90 : 0);
    }
}

} // namespace
