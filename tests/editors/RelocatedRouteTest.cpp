// A unit put down at a new place, dragged on the map in relocate mode or typed on its editor's Position tab (its X
// or Y, or Calc Position, which stores the place alike): its whole route is timed again from there, so it sails
// every leg at its speed and never jumps onto a waypoint, in play and in replay.
#include "Builders.h"
#include "ModelFixture.h"
#include "UnitJumps.h"
#include "canvas/CanvasContextMenu.h"
#include "canvas/CanvasMouse.h"
#include "editors/RelativePosition.h"
#include "movement/WayPointTiming.h"
#include "view/DisplaySettings.h"

#include <functional>

namespace {

namespace D = Game::Display;
namespace Jumps = Testing::Jumps;
namespace Status = Game::Status;
using Ship = std::shared_ptr<Game::Unit::CSurfaceUnit>;

class RelocatedRouteTest : public Testing::ModelTest {};

TEST_F(RelocatedRouteTest, AUnitPutDownAwayFromItsRouteSailsItFromThereWithoutAJump)
{
    const QPointF west(-1, 0);
    const struct {
        const char* door;
        std::function<void(const Ship&)> putDown;
    } doors[] = {
        {"dragged on the map",
         [this](const Ship& ship) {
             D::ZoomScale = 100;
             D::OffsetX = 400;
             D::OffsetY = 300; // the ship at canvas (400, 300), a mile a hundred pixels
             Status::SelectedUnit = ship;
             ASSERT_TRUE(D::ContextMenuItems().contains(QStringLiteral("Relocate Unit")));
             D::ContextMenuAction(QStringLiteral("Relocate Unit"));
             D::CanvasMouse mouse;
             ASSERT_TRUE(mouse.Down({400, 300}, window.canvasSize).Claimed);
             mouse.Drag(300, 300);
             mouse.Up();
         }},
        {"typed on the Position tab", [&](const Ship& ship) { EXPECT_TRUE(Editors::StoreLocation(ship, west)); }},
    };
    for (const auto& door : doors) {
        SCOPED_TRACE(door.door);
        Game::Reset();
        const Shell::GameTime start = Status::CurrentPositionTime;
        Status::IsScenarioLoaded = true;
        Status::CurrentTurnInterval = Game::DateInterval{3, 0};
        Game::TurnArray = {Game::Turn::CTurn{start, Status::CurrentTurnInterval}};
        const Ship ship = Testing::AddUnit<Game::Unit::CSurfaceUnit>({.Speed = 12});
        ship->FutureWaypoints = {Testing::Waypoint({0, 1}, 12), Testing::Waypoint({1, 1}, 12),
                                 Testing::Waypoint({1, 0}, 12)}; // a mile a leg: five minutes each
        Game::WayPoint::RecalcWaypoints(*ship);

        door.putDown(ship);
        ASSERT_EQ(ship->Location, west);
        const auto& route = ship->FutureWaypoints;
        EXPECT_EQ(route[0]->PositionTime, start.AddSeconds(424)) << "1.414 nm at 12 kn";
        EXPECT_EQ(route[1]->PositionTime, start.AddSeconds(724));
        EXPECT_EQ(route[2]->PositionTime, start.AddSeconds(1024));
        EXPECT_NEAR(route[0]->Course, 45, 1e-9);
        EXPECT_NEAR(route[1]->Course, 90, 1e-9);
        EXPECT_NEAR(ship->Course, 45, 1e-9) << "heading for its first waypoint";
        EXPECT_EQ(ship->Speed, 12) << "at the speed it had";

        window.answers.assign(5, Shell::Answer::Action); // past its last waypoint it sails on
        Jumps::ExpectNoJumpPastRoute(*ship, 12, {{start.Seconds(), ship->Location}}, start);
    }
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
}

// A damaged route keeps no typed place from being stored and marked.
TEST_F(RelocatedRouteTest, ATypedPlaceIsStoredWhateverTheRoute)
{
    const Ship ship = Testing::AddUnit<Game::Unit::CSurfaceUnit>({.Speed = 12});
    ship->FutureWaypoints = {Testing::Waypoint({0, 1}, 12), nullptr};
    Status::IsScenarioSaved = true;
    EXPECT_TRUE(Editors::StoreLocation(ship, QPointF(0, 0.5)));
    EXPECT_EQ(ship->Location, QPointF(0, 0.5));
    EXPECT_FALSE(Status::IsScenarioSaved);
    EXPECT_EQ(ship->FutureWaypoints[0]->PositionTime, Status::CurrentPositionTime.AddSeconds(150));
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at ContainerNewPosition.RecalcWaypoints")});
}

} // namespace
