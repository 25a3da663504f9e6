// Movement tests start from the model's resets with a clock at 12:00:00 on the turn's start, and build routes
// of timed waypoints.
#pragma once

#include "ModelFixture.h"

#include "model/Game.h"
#include "movement/MoveTimer.h"
#include "movement/WayPoint.h"

#include <optional>

namespace Testing {

class MovementTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Game::Status::CurrentTurnTime = Start();
        Game::Status::CurrentPositionTime = Start();
        Game::Status::CurrentTurnInterval = Game::DateInterval{3, 0};
    }

    static Shell::GameTime Start() { return At("2024-05-06 12:00:00"); }
    static Shell::GameTime T(int seconds) { return Start().AddSeconds(seconds); }

    // A route waypoint due `second` seconds after the start (none: no time).
    static Game::WayPoint::WayPointPtr Point(std::optional<int> second, QPointF at, double course = 0,
                                             double speed = 36)
    {
        auto point = std::make_shared<Game::WayPoint::CWayPoint>();
        point->PositionTime = second ? std::optional(T(*second)) : std::nullopt;
        point->Location = at;
        point->Course = course;
        point->Speed = speed;
        return point;
    }

    std::shared_ptr<Game::Unit::CSurfaceUnit> Ship(double speed, double course, QPointF at = {},
                                                   std::vector<Game::WayPoint::WayPointPtr> route = {})
    {
        auto ship = Add<Game::Unit::CSurfaceUnit>();
        ship->Speed = speed;
        ship->Course = course;
        ship->Location = at;
        ship->FutureWaypoints = std::move(route);
        return ship;
    }
};

// A game of one-minute turns, from a loaded scenario, whose moves run smoothly: the main window's timer plays
// them a second per tick, as a user plays them.
class MinuteTurnsTest : public MovementTest {
protected:
    static constexpr int TurnSeconds = 60;

    void SetUp() override
    {
        MovementTest::SetUp();
        Game::Status::IsScenarioLoaded = true;
        Game::Status::CurrentTurnInterval = Game::DateInterval{1, 0};
        Game::TurnArray = {Game::Turn::CTurn{Start(), Game::DateInterval{1, 0}}};
        Game::Movement::ChooseMoveSpeed(1);
    }
    void TearDown() override
    {
        Game::Movement::ChooseMoveSpeed(0);
        MovementTest::TearDown();
    }
};

} // namespace Testing
