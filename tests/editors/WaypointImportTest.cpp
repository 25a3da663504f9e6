// Borrowing another unit's route: who may lend it, and the copies, exact or moved by the distance between the units,
// which share nothing with the lender's and replace the edited route in one edit.
#include "ModelFixture.h"
#include "SignalRecorder.h"
#include "editors/WaypointEditor.h"
#include "editors/WaypointImport.h"
#include "movement/WayPointTiming.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using WayPoint::WayPointPtr;
using Testing::Waypoint;


class WaypointImportTest : public Testing::ModelTest {};

// Lending is decided by side, kind of unit and track number. The expected list is compared in
// order as well: the lenders come in the order they were added.
TEST_F(WaypointImportTest, TheMovableUnitsOfTheSideButThoseOfTheSameTrackNumberMayLend)
{
    const auto edited = Testing::AddUnit<Unit::CSurfaceUnit>({.Side = "Blue"});
    // The side is written in another case than the edited unit's and still matches.
    const auto air = Testing::AddUnit<Unit::CAirUnit>({.Side = "blue"});
    Testing::AddUnit<Unit::CSurfaceUnit>({.Side = "Red"});
    Testing::AddUnit<Unit::CInstallation>({.Side = "Blue"});
    Testing::AddUnit<Unit::CSonobuoy>({.Side = "Blue"});
    Testing::AddUnit<Unit::CReferencePoint>({.Side = "Blue"});
    const auto twin = Testing::AddUnit<Unit::CVehicle>({.Side = "Blue"});
    // With the edited unit's own number the vehicle drops out, though it is another object,
    // movable and of the right side. Comparing pointers alone would let it in.
    twin->TrackNumber = edited->TrackNumber;
    const auto sunk = Testing::AddUnit<Unit::CSubsurfaceUnit>({.Side = "Blue"});
    // Deleted a minute before the current time, yet still expected among the lenders.
    sunk->PositionTimeDeleted = Status::CurrentPositionTime.AddSeconds(-60);
    const auto land = Testing::AddUnit<Unit::CLandFormation>({.Side = "Blue"});
    EXPECT_EQ(Editors::ImportCandidates(*edited), (std::vector<Unit::MovableUnitPtr>{air, sunk, land}));
}

TEST_F(WaypointImportTest, CopiesLieWhereTheLendersLieOrStandToTheUnitAsTheyStoodToTheLender)
{
    const auto edited = Testing::AddUnit<Unit::CSurfaceUnit>({.At = QPointF(10, 5)});
    const auto lender = Testing::AddUnit<Unit::CSurfaceUnit>({.At = QPointF(2, 1)});
    // The null stands in the middle, so a copy that skips it closes the gap: the lender's third
    // entry becomes the second copy.
    lender->FutureWaypoints = {Waypoint({4, 4}, 10), nullptr, Waypoint({-1, 0}, 10)};
    lender->FutureWaypoints[0]->Name = QStringLiteral("first");

    const auto exact = Editors::CopiedRoute(*lender);
    ASSERT_EQ(exact.size(), 2u) << "what cannot be copied is left out, never put in empty";
    EXPECT_EQ(exact[0]->Location, QPointF(4, 4));
    EXPECT_EQ(exact[0]->Name, QStringLiteral("first"));
    // This compares pointers, not contents: the copy has to be an object of its own.
    EXPECT_NE(exact[0], lender->FutureWaypoints[0]);

    // The offset is the edited unit's place less the lender's: (10, 5) - (2, 1) = (8, 4). So (4,
    // 4) becomes (12, 8) and (-1, 0) becomes (7, 4).
    const auto offset = Editors::CopiedRoute(*lender, Editors::RouteOffset(*edited, *lender));
    EXPECT_EQ(offset[0]->Location, QPointF(12, 8));
    EXPECT_EQ(offset[1]->Location, QPointF(7, 4));
    EXPECT_EQ(lender->FutureWaypoints[0]->Location, QPointF(4, 4)) << "the lender's route stays as it was";
}

TEST_F(WaypointImportTest, TheImportedRouteReplacesTheEditedOneInOneEdit)
{
    const auto edited = Testing::AddUnit<Unit::CSurfaceUnit>({.At = QPointF(0, 0)});
    // One old waypoint against two imported ones: had the import appended them, the editor would
    // show three rows instead of two.
    edited->FutureWaypoints = {Waypoint({9, 9}, 10)};
    // The lender's route is timed from where the lender is: 60 minutes to its end.
    const auto lender = Testing::AddUnit<Unit::CSurfaceUnit>({.At = QPointF(0, -3)});
    lender->FutureWaypoints = {Waypoint({0, 3}, 10), Waypoint({4, 3}, 10)};
    WayPoint::RecalcWaypoints(*lender);
    Status::SelectedUnit = edited;
    Editors::WaypointEditor editor(edited);
    Status::IsScenarioSaved = true;
    // Created after the editor, so that the one UnitChanged counted below comes from ReplaceRoute,
    // however many waypoints it puts in.
    Testing::SignalRecorder recorder;
    editor.ReplaceRoute(Editors::CopiedRoute(*lender));
    EXPECT_EQ(recorder.Count("UnitChanged"), 1);
    EXPECT_FALSE(Status::IsScenarioSaved);
    ASSERT_EQ(editor.rowCount(), 2);
    EXPECT_EQ(editor.Cell(1, Editors::CourseColumn), QStringLiteral("090"));
    // From (0, 0) the first leg is 3 long, 18 minutes at speed 10, and the second is 4 long, 24
    // minutes: 42 in all. Times kept from the lender, whose first leg is 6 long, would give 60.
    EXPECT_EQ(editor.Cell(1, Editors::ArriveColumn), Status::CurrentPositionTime.AddSeconds(42 * 60).ToSql())
        << "timed from where the edited unit is";
    EXPECT_EQ(edited->Speed, 10) << "the first leg's";

    edited->FutureWaypoints[0]->Location = QPointF(1, 1);
    EXPECT_EQ(lender->FutureWaypoints[0]->Location, QPointF(0, 3)) << "the copies share nothing";
}

} // namespace
