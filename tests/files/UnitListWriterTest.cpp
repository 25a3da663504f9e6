// The "Units" section as the writer builds it: the keys of each kind in the file's order, the integer form
// rounded to the nearest whole number, and the lists left out when empty.
#include "FilesFixture.h"
#include "files/UnitListWriter.h"
#include "sensing/Arc.h"
#include "sensing/Bearing.h"

namespace {

using namespace Testing;
using Shell::Json::Value;
using Game::File::Referee::UnitToJson;

std::vector<std::string> Keys(const Value& object)
{
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

const std::vector<std::string> Common{"IdNum", "Side", "TrackNumber", "Name", "Number", "UnitClass", "UnitType",
                                      "X", "Y", "ShowSunk", "IsActiveRadar", "IsActiveSonar", "PositionTimeCreated",
                                      "PositionTimeDeleted"};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class UnitListWriter : public FilesTest {};

TEST_F(UnitListWriter, EachKindWritesItsKeysInOrder)
{
    const std::vector<std::string> motion{"FormationMovement", "Speed", "Course", "Range", "WpDistance",
                                          "PastWaypointArray1", "FutureWaypointArray1"};
    auto air = MakeUnit<Game::Unit::CAirUnit>();
    EXPECT_EQ(Keys(UnitToJson(*air, true)),
              Join(Join(Join(Common, {"Altitude", "AssignedAltitude", "Climb", "Descend"}), motion), {"TextTags"}));
    auto boat = MakeUnit<Game::Unit::CSubsurfaceUnit>();
    EXPECT_EQ(Keys(UnitToJson(*boat, false)),
              Join(Join(Common, {"Depth", "AssignedDepth", "Ascend", "Descend", "FormationMovement", "Speed", "Course",
                                 "Range", "WpDistance", "FutureWaypointArray1"}),
                   {"TextTags"}));
    auto vehicle = MakeUnit<Game::Unit::CVehicle>();
    EXPECT_EQ(Keys(UnitToJson(*vehicle, true)), Join(Join(Common, motion), {"TextTags"}));
    for (const Game::UnitPtr& fixed : std::vector<Game::UnitPtr>{MakeUnit<Game::Unit::CInstallation>(),
                                                                 MakeUnit<Game::Unit::CReferencePoint>()})
        EXPECT_EQ(Keys(UnitToJson(*fixed, true)), Join(Common, {"TextTags"}));
    auto buoy = MakeUnit<Game::Unit::CSonobuoy>();
    buoy->Depth = 150;
    const Value entry = UnitToJson(*buoy, true);
    EXPECT_EQ(Keys(entry), Join(Common, {"Depth", "TextTags"}));
    EXPECT_EQ(entry["Depth"], 150); // a sonobuoy's depth is whole metres, not scaled
}

TEST_F(UnitListWriter, ScaledValuesAreRoundedNotCut)
{
    auto ship = MakeUnit<Game::Unit::CSubsurfaceUnit>({"Blue", {0.00007, -0.00007}, "", "", 0, 1.005});
    ship->Depth = 0.5;
    ship->Range = -1;
    const Value entry = UnitToJson(*ship, true);
    EXPECT_EQ(entry["X"], 7);
    EXPECT_EQ(entry["Y"], -7);
    EXPECT_EQ(entry["Speed"], 1005);
    EXPECT_EQ(entry["Depth"], 500);
    EXPECT_EQ(entry["Range"], -100000);
}

// A range all but spent is still a range left: written as 0 it would load as a unit that cannot move, and stand
// with its speed where the game played on would have sailed it a second more and asked about it.
TEST_F(UnitListWriter, ARangeAllButSpentStaysARangeLeft)
{
    auto ship = MakeUnit<Game::Unit::CSurfaceUnit>({"Blue", {}, "", "", 0, 12});
    for (const auto& [range, written] : {std::pair{2.6e-16, 1}, {0.0, 0}, {0.000004, 1}, {0.000006, 1}, {0.2, 20000}}) {
        ship->Range = range;
        EXPECT_EQ(UnitToJson(*ship, true)["Range"], written) << range;
    }
}

TEST_F(UnitListWriter, ListsAppearOnlyWithRecordsAndArcsStayUnscaled)
{
    auto ship = MakeUnit<Game::Unit::CSurfaceUnit>();
    auto arc = std::make_shared<Game::RangeGraphics::CArc>();
    arc->MaxRange = 12.345;
    ship->WeaponArray.push_back(arc);
    auto orphan = std::make_shared<Game::PassiveBearings::CBearing>(); // read without an emitter: not written
    ship->BearingArray.push_back(orphan);
    const Value entry = UnitToJson(*ship, true);
    EXPECT_FALSE(entry.contains("PerceptionArray"));
    EXPECT_FALSE(entry.contains("SensorArray"));
    EXPECT_FALSE(entry.contains("BearingArray"));
    EXPECT_DOUBLE_EQ(entry["WeaponArray"][0]["MaxRange"].get<double>(), 12.345);
}

TEST_F(UnitListWriter, AValueWithNoIntegerFormFailsTheSection)
{
    auto ship = AddUnit<Game::Unit::CSurfaceUnit>();
    ship->Speed = std::numeric_limits<double>::infinity();
    EXPECT_ANY_THROW(Game::File::Referee::SaveUnits(Game::UnitArray, true));
}

// A long list is built on the helper threads; what it writes, logs and refuses is what the list built in order
// gives, whichever unit fails: only the first failure in list order is logged.
TEST_F(UnitListWriter, ALongListWritesLogsAndFailsAsTheListInOrder)
{
    constexpr int Count = 300;
    for (int i = 0; i < Count; ++i) {
        auto ship = AddUnit<Game::Unit::CSurfaceUnit>({i % 2 ? "Blue" : "Red", {i * 0.01, -i * 0.02}});
        ship->Name = QStringLiteral("Ship %1").arg(i);
        ship->FutureWaypoints.push_back(std::make_shared<Game::WayPoint::CWayPoint>(std::nullopt));
    }
    const Value section = Game::File::Referee::SaveUnits(Game::UnitArray, true);
    ASSERT_EQ(section.size(), std::size_t(Count));
    for (int i = 0; i < Count; ++i)
        ASSERT_EQ(section[std::size_t(i)], UnitToJson(*Game::UnitArray[std::size_t(i)], true)) << i;
    EXPECT_TRUE(Logged().isEmpty());

    // Waypoints with no integer form (their converter logs them), late in the list, a missing unit between.
    for (const std::size_t bad : {200, 290})
        std::dynamic_pointer_cast<Game::Unit::CMovableUnit>(Game::UnitArray[bad])->FutureWaypoints[0]->Speed =
            std::numeric_limits<double>::quiet_NaN();
    Game::UnitArray[250] = nullptr;
    EXPECT_ANY_THROW(Game::File::Referee::SaveUnits(Game::UnitArray, true));
    EXPECT_EQ(Logged(), QStringList{"Exception at Game.WayPoint.SaveWaypoint"});
}

} // namespace
