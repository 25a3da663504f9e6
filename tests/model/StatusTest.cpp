// The state of play, the clearing before a side file and the existence test.
#include "ModelFixture.h"

#include "model/UnitNumbers.h"
#include "movement/WayPoint.h"
#include "scenario/GameReset.h"
#include "shell/Failure.h"

using namespace Game;
using Testing::At;

namespace {

// Checks what Status::Reset, Multiplayer::Reset and ClearScenario put back and what each leaves
// alone, and at which clocks IsUnitActive counts a unit as existing. Reset restores the state of
// play but keeps the selection, while ClearScenario also empties the units, turns, formations and
// selection. All of this state is global, so the tests first move values away from what they
// expect and then make the call.
class StatusTest : public Testing::ModelTest {};

TEST_F(StatusTest, ResetGivesTheStateOfNoScenario)
{
    // Each field set here gets a value other than the one expected after the reset, so a field
    // that Reset skipped would fail its check.
    Status::Phase = 2;
    Status::IsRefereeMode = false;
    Status::PlayerSide = QStringLiteral("Blue");
    Status::IsScenarioLoaded = Status::IsScenarioSaved = true;
    Status::IsCopyMode = Status::IsRelocateMode = Status::IsAddingWaypoint = Status::IsReplayMode = true;
    Status::IsUnitWindowOpen = Status::UseNewMap = true;
    Status::ScenarioName = QStringLiteral("Pacific");
    Status::OneSecond = 5;

    Status::Reset();

    EXPECT_EQ(Status::Phase, 0);
    EXPECT_TRUE(Status::IsRefereeMode);
    EXPECT_EQ(Status::PlayerSide, QStringLiteral("Referee"));
    EXPECT_FALSE(Status::IsScenarioLoaded);
    EXPECT_FALSE(Status::IsScenarioSaved);
    EXPECT_FALSE(Status::IsCopyMode || Status::IsRelocateMode || Status::IsAddingWaypoint || Status::IsReplayMode);
    EXPECT_FALSE(Status::IsUnitWindowOpen || Status::UseNewMap);
    EXPECT_TRUE(Status::ScenarioName.isEmpty());
    EXPECT_EQ(Status::OneSecond, 1);
    // The turn, position and movement end times all come out as the same moment, so no stretch of
    // movement is left over between them.
    const auto now = At("2024-05-06 12:00:00");
    EXPECT_EQ(Status::CurrentTurnTime, now);
    EXPECT_EQ(Status::CurrentPositionTime, now);
    EXPECT_EQ(Status::MovementEndTime, now);
}

TEST_F(StatusTest, ResetLeavesTheIntervalSelectionAndWindowFlags)
{
    auto unit = Add<Unit::CSurfaceUnit>();
    auto waypoint = std::make_shared<WayPoint::CWayPoint>();
    Status::SelectedUnit = unit;
    Status::SelectedWaypoint = waypoint;
    Status::CurrentTurnInterval = DateInterval{5, 30};
    Status::IsWaypointWindowOpen = Status::IsImportWaypointsOpen = Status::IsNewScenarioOpen = true;

    Status::Reset();

    // The selection outlives Reset; code that drops the units must clear it as well, as
    // ClearScenario does.
    EXPECT_EQ(Status::SelectedUnit, unit);
    EXPECT_EQ(Status::SelectedWaypoint, waypoint);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Status::CurrentTurnInterval, (DateInterval{5, 30}));
    EXPECT_TRUE(Status::IsWaypointWindowOpen && Status::IsImportWaypointsOpen && Status::IsNewScenarioOpen);
    // Reset does not lower these flags, so the test does it itself and leaves none of them raised.
    Status::IsWaypointWindowOpen = Status::IsImportWaypointsOpen = Status::IsNewScenarioOpen = false;
}

TEST_F(StatusTest, ResetTurnsSaveMovementTracksBackOn)
{
    Status::SaveMovementTracks = false;

    Status::Reset();

    EXPECT_TRUE(Status::SaveMovementTracks);
}

TEST_F(StatusTest, PlayerIsNamedAfterTheSideOfTheFile)
{
    Multiplayer::UnitsUnderControl = QStringList{QStringLiteral("1234 Rover")};
    // Multiplayer::Reset reads the side from Status, so the side has to be set before the call.
    Status::PlayerSide = QStringLiteral("Red");

    Multiplayer::Reset();

    EXPECT_EQ(Multiplayer::PlayerName, QStringLiteral("Red"));
    EXPECT_TRUE(Multiplayer::UnitsUnderControl.isEmpty());
}

TEST_F(StatusTest, UnitExistsFromItsCreationUpToButNotAtItsDeletion)
{
    auto unit = Add<Unit::CVehicle>();
    unit->PositionTimeCreated = At("2024-05-06 12:00:00");
    unit->PositionTimeDeleted = At("2024-05-06 12:03:00");

    // The clock is set a second before, at and after the ends of a window from 12:00:00 to
    // 12:03:00. The start belongs to the window and the end does not, so 12:02:59 is the last
    // second at which the unit exists.
    struct Case {
        const char* clock;
        bool exists;
    } cases[] = {
        {"2024-05-06 11:59:59", false},
        {"2024-05-06 12:00:00", true},
        {"2024-05-06 12:02:59", true},
        {"2024-05-06 12:03:00", false},
        {"2024-05-06 12:03:01", false},
    };
    for (const auto& c : cases) {
        Status::CurrentPositionTime = At(c.clock);
        EXPECT_EQ(IsUnitActive(unit), c.exists) << c.clock;
    }
}

TEST_F(StatusTest, UnitCreatedAfterTheClockIsAbsentWhateverItsDeletion)
{
    auto unit = Add<Unit::CSonobuoy>();
    // The deletion time keeps its default, a year after the making, so only the creation time can
    // rule the unit out here.
    unit->PositionTimeCreated = Status::CurrentPositionTime.AddSeconds(1);
    EXPECT_FALSE(IsUnitActive(unit));
    // An inverted window exists at no clock.
    unit->PositionTimeDeleted = Status::CurrentPositionTime.AddSeconds(-10);
    // No moment is both at or after one second ahead and before ten seconds ago.
    EXPECT_FALSE(IsUnitActive(unit));
}

TEST_F(StatusTest, ExistenceOfAMissingUnitIsACheckedFailure)
{
    // A null unit throws and does not count as inactive, so callers must test the pointer before
    // they ask.
    EXPECT_THROW(IsUnitActive(UnitPtr{}), Shell::CheckFailed);
}

TEST_F(StatusTest, ClearScenarioEmptiesTheScenarioButKeepsThePlayer)
{
    auto unit = Add<Unit::CAirUnit>();
    TurnArray.push_back(Turn::CTurn{At("2024-05-06 12:00:00"), DateInterval{3, 0}});
    Status::SelectedUnit = unit;
    Status::SelectedWaypoint = std::make_shared<WayPoint::CWayPoint>();
    CopiedUnit = unit;
    Status::Phase = 2;
    Status::IsScenarioLoaded = true;
    Status::PlayerSide = QStringLiteral("Blue");
    // The name matches neither the old side nor the new one. Had ClearScenario rebuilt it from the
    // side, as Multiplayer::Reset does, the check at the end would fail.
    Multiplayer::PlayerName = QStringLiteral("Jane");
    Multiplayer::UnitsUnderControl = QStringList{QStringLiteral("1234 Rover")};
    auto formation = std::make_shared<Formations::cFormation>();
    Formations::FormationArray.push_back(formation);
    Formations::CurrentFormation = formation;
    CurrentSymbolSet = 3;
    Unit::LastId = 5;
    // Zero lies outside the range accepted below, so the counter must have been set anew to pass.
    Unit::CurrentTrackNumber = 0;
    Unit::CurrentPlayerTrackNumber = 9005;

    ClearScenario();

    EXPECT_TRUE(UnitArray.empty());
    EXPECT_TRUE(TurnArray.empty());
    EXPECT_EQ(Status::SelectedUnit, nullptr);
    EXPECT_EQ(Status::SelectedWaypoint, nullptr);
    EXPECT_EQ(Status::Phase, 0);
    EXPECT_FALSE(Status::IsScenarioLoaded);
    EXPECT_EQ(Status::PlayerSide, QStringLiteral("Referee"));
    EXPECT_EQ(Unit::LastId, 0);
    EXPECT_EQ(Unit::CurrentPlayerTrackNumber, 9000);
    // Only the range of the new start is checked, 1001 to 7001. It stays below the 9000 at which
    // the player's own track numbers begin again.
    EXPECT_GE(Unit::CurrentTrackNumber, 1001);
    EXPECT_LE(Unit::CurrentTrackNumber, 7001);
    // Nothing may point into the scenario that is gone, and a side file brings its own formations.
    EXPECT_EQ(CopiedUnit, nullptr);
    EXPECT_TRUE(Formations::FormationArray.empty());
    EXPECT_EQ(Formations::CurrentFormation, nullptr);
    EXPECT_TRUE(Multiplayer::UnitsUnderControl.isEmpty());
    // The player's name and the display settings stay.
    EXPECT_EQ(Multiplayer::PlayerName, QStringLiteral("Jane"));
    EXPECT_EQ(CurrentSymbolSet, 3);
    // ClearScenario keeps this setting, so the test puts it back by hand.
    CurrentSymbolSet = 0;
}

} // namespace
