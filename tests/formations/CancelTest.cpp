// Cancelling or undoing a move: formation units come back from their start waypoints, members onto station.
#include "FormationsFixture.h"

#include "movement/MoveStart.h"
#include "movement/MoveStep.h"
#include "movement/MoveTimer.h"
#include "scenario/GameReset.h"

using namespace Game;
using namespace Formations;
using Testing::ExpectNear;

namespace {

class FormationCancel : public Testing::FormationsTest {
protected:
    // A centre that started the turn at (0, 0) on course 45 at 12.9 knots and reached two waypoints since.
    std::shared_ptr<Unit::CSurfaceUnit> MovedCentre()
    {
        auto centre = Ship<Unit::CSurfaceUnit>({5, 5}, 80, 20);
        auto start = Waypoint({0, 0}, 12.9, 0);
        start->Course = 45;
        start->IsTurnTime = true;
        centre->PastWaypoints = {Waypoint({-1, -1}, 10, -300), start, Waypoint({1, 1}, 15, 60),
                                 Waypoint({2, 1}, 20, 120)};
        centre->FutureWaypoints = {Waypoint({9, 9}, 20, 400)};
        centre->FormationMovement = true;
        return centre;
    }
};

TEST_F(FormationCancel, StationFormationsComeBackAroundTheRestoredCentre)
{
    struct Case {
        FormationTypes type;
        QPointF escortAt;
    };
    const Case cases[] = {
        {FormationTypes::RelativeToCourse, {1.41421, -1.41421}}, // angle 135
        {FormationTypes::RelativeToCompass, {2, 0}},             // due east
    };
    for (const auto& c : cases) {
        ClearScenario();
        Status::CurrentPositionTime = Status::CurrentTurnTime = T();
        auto centre = MovedCentre();
        auto escort = Ship<Unit::CSurfaceUnit>({7, 7}, 80, 20);
        escort->FormationMovement = true;
        auto mark = Ship<Unit::CReferencePoint>({8, 8});
        auto f = Formation(c.type, {Member(escort, {Station(90, 2), Station(0, 5, false, 60, 3600)}),
                                    Member(centre, {Centre()}), Member(mark, {Station(90, 2)})});

        CancelMovement(f);

        EXPECT_EQ(centre->Location, QPointF(0, 0));
        EXPECT_EQ(centre->Course, 45);
        EXPECT_EQ(centre->Speed, 12.9);
        EXPECT_EQ(Places(centre->FutureWaypoints), (std::vector<QPointF>{{1, 1}, {2, 1}, {9, 9}}));
        ASSERT_EQ(centre->PastWaypoints.size(), 1u) << "older waypoints stay, the start one is used up";
        EXPECT_EQ(f->Course, 45);
        EXPECT_EQ(f->Speed, 12);
        ExpectNear(escort->Location, c.escortAt);
        ExpectNear(mark->Location, c.escortAt);
        EXPECT_EQ(escort->Course, 45);
        EXPECT_EQ(escort->Speed, 12.0);
        EXPECT_FALSE(centre->FormationMovement);
        EXPECT_FALSE(escort->FormationMovement);
        EXPECT_TRUE(escort->PastWaypoints.empty());
    }
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(FormationCancel, ColumnMembersComeBackFromTheirOwnStarts)
{
    auto lead = MovedCentre();
    auto follower = Ship<Unit::CSurfaceUnit>({4, 4}, 10, 10);
    follower->FormationMovement = true;
    auto start = Waypoint({-2, 0}, 11, 0);
    start->Course = 30;
    start->IsTurnTime = true;
    follower->PastWaypoints = {start, Waypoint({-1, 0}, 11, 30)};
    follower->FutureWaypoints = {Waypoint({0, 0}, 12, 400)};
    auto site = Ship<Unit::CInstallation>({6, 6});
    auto f = Formation(FormationTypes::Column,
                       {Member(follower, {Station(0, 1)}), Member(lead, {Centre()}), Member(site, {Station(0, 1)})});

    CancelMovement(f);

    EXPECT_EQ(lead->Location, QPointF(0, 0));
    EXPECT_EQ(follower->Location, QPointF(-2, 0));
    EXPECT_EQ(follower->Course, 30);
    EXPECT_EQ(follower->Speed, 11);
    EXPECT_EQ(Places(follower->FutureWaypoints), (std::vector<QPointF>{{-1, 0}, {0, 0}}));
    EXPECT_EQ(site->Location, QPointF(6, 6));
    EXPECT_EQ(f->Course, 45);
    EXPECT_EQ(f->Speed, 12);
    EXPECT_FALSE(follower->FormationMovement);
}

// Prepared, moved and cancelled: the centre without a route sails on as it started, not as its last move did.
TEST_F(FormationCancel, AMoveCancelledGivesBackTheStart)
{
    auto centre = Ship<Unit::CSurfaceUnit>({0, 0}, 90, 36);
    centre->OldSpeed = 5;
    centre->OldCourse = 45;
    auto escort = Ship<Unit::CSurfaceUnit>({0, 0});
    auto f = Formation(FormationTypes::RelativeToCourse,
                       {Member(centre, {Centre()}), Member(escort, {Station(90, 1)})});
    PrepareForMovement();
    for (int s = 0; s < 100; ++s)
        Second(f);
    Testing::ExpectNear(centre->Location, {1, 0});
    Status::CurrentPositionTime = Status::CurrentTurnTime;
    CancelMovement(f);
    EXPECT_EQ(centre->Location, QPointF(0, 0));
    EXPECT_EQ(centre->Speed, 36);
    EXPECT_EQ(centre->Course, 90);
    Testing::ExpectNear(escort->Location, {0, -1});
    EXPECT_TRUE(centre->PastWaypoints.empty());
}

TEST_F(FormationCancel, WhatHasNoMovableCentreOnlyLosesItsFlags)
{
    auto ship = Ship<Unit::CSurfaceUnit>({3, 3});
    ship->FormationMovement = true;
    ship->PastWaypoints = {Waypoint({0, 0}, 5, 0)};
    auto buoy = Ship<Unit::CSonobuoy>({0, 0});
    auto f = Formation(FormationTypes::RelativeToCompass, {Member(buoy, {Centre()}), Member(ship, {Station(0, 1)})});
    CancelMovement(f);
    EXPECT_FALSE(ship->FormationMovement);
    EXPECT_EQ(ship->Location, QPointF(3, 3));

    ship->FormationMovement = true;
    f->FormationType = static_cast<FormationTypes>(7);
    CancelMovement(f);
    EXPECT_TRUE(ship->FormationMovement) << "a formation of no known type is left as it is";
    EXPECT_TRUE(Logged().isEmpty());
}

// The walk down the track ends at a waypoint without a time: the centre keeps its place, as a unit whose track
// holds no start does, and the members are set down around it.
TEST_F(FormationCancel, APastWaypointWithoutATimeEndsTheWalk)
{
    auto centre = MovedCentre();
    centre->PastWaypoints.back()->PositionTime.reset();
    auto escort = Ship<Unit::CSurfaceUnit>({7, 7});
    auto f = Formation(FormationTypes::RelativeToCompass,
                       {Member(centre, {Centre()}), Member(escort, {Station(0, 1)})});
    CancelMovement(f);
    EXPECT_EQ(centre->Location, QPointF(5, 5));
    EXPECT_EQ(centre->PastWaypoints.size(), 4u);
    EXPECT_EQ(escort->Location, QPointF(5, 6));
    EXPECT_TRUE(Logged().isEmpty());
}

} // namespace

namespace {

// The whole road: the move started, run in one go, undone, and started and cancelled half-way.
class FormationMoveRoad : public Testing::FormationsTest {};

// The escort stands off its station when the move starts, as the referee put it: the move sets it down on its
// station, taking the move back puts it where it stood.
TEST_F(FormationMoveRoad, AFormationMovesAsOneBodyAndComesBackWithTheMove)
{
    Status::CurrentTurnInterval = DateInterval{3, 0};
    auto centre = Ship<Unit::CSurfaceUnit>({0, 0}, 90, 20);
    auto escort = Ship<Unit::CSurfaceUnit>({5, 5}, 0, 30);
    auto buoy = Ship<Unit::CSonobuoy>({3, 3});
    auto f = Formation(FormationTypes::RelativeToCourse, {Member(centre, {Centre()}),
                                                          Member(escort, {Station(180, 1)}),
                                                          Member(buoy, {Station(0, 1)})});

    Game::Movement::StartMove();
    Game::Movement::InstantMove();
    EXPECT_EQ(Status::Phase, Status::PostMovementPhase);
    Testing::ExpectNear(centre->Location, {1, 0});
    Testing::ExpectNear(escort->Location, {0, 0}); // a mile astern of the centre
    Testing::ExpectNear(buoy->Location, {2, 0});
    EXPECT_FALSE(escort->FormationMovement);

    const auto expectStart = [&] {
        Testing::ExpectNear(centre->Location, {0, 0});
        EXPECT_EQ(centre->Speed, 20);
        EXPECT_EQ(escort->Location, QPointF(5, 5)) << "where it stood, not on its station";
        EXPECT_EQ(escort->Course, 0);
        EXPECT_EQ(escort->Speed, 30);
        EXPECT_EQ(buoy->Location, QPointF(3, 3));
    };
    Game::Movement::UndoMove();
    expectStart();

    Game::Movement::StartMove();
    for (int s = 0; s < 90; ++s)
        Game::Movement::StepOneSecond();
    Testing::ExpectNear(centre->Location, {0.5, 0});
    Game::Movement::CancelMove();
    expectStart();
    EXPECT_FALSE(centre->FormationMovement);
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join('\n').toStdString();
}

} // namespace
