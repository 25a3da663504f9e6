// A scenario of every kind of unit and record saves, loads and saves again to the same bytes, whichever waypoint
// form the loaded document held; the three files of a save differ only in "File".
#include "FilesFixture.h"
#include "formations/Formation.h"
#include "movement/WayPointJson.h"
#include "view/DisplaySettings.h"

namespace {

using namespace Testing;
using Shell::Json::Value;

// Adds nothing to FilesTest; the scenario of these tests is made by RichScenario in the test body,
// since one of them alters it before saving.
class RoundTrip : public FilesTest {};

TEST_F(RoundTrip, SavesLoadsAndSavesAgainToTheSameDocument)
{
    // RichScenario fills the global game state, and SaveFile writes from that state, so nothing is
    // handed from one call to the other.
    RichScenario();
    ASSERT_TRUE(Game::File::SaveFile(GamePath("Referee.json")));
    EXPECT_TRUE(Game::Status::IsScenarioSaved);
    const QByteArray first = Bytes(GamePath("Referee.json"));

    // Without the reset the second save could write what the first scenario left in memory, and
    // equal bytes would say nothing about loading.
    Game::Reset();
    ASSERT_TRUE(Game::File::LoadFile(GamePath("Referee.json")));
    ASSERT_TRUE(Game::File::SaveFile(GamePath("Again.json")));
    EXPECT_TRUE(SameDocument(Bytes(GamePath("Again.json")), first));
    EXPECT_TRUE(first.endsWith('\n'));
    // The document is one line. Its single line feed is the last byte, so the line break inside
    // the scenario's name has to stand in the file as an escape.
    EXPECT_EQ(first.count('\n'), 1);
}

TEST_F(RoundTrip, LoadedScenarioHoldsEveryRecord)
{
    RichScenario();
    ASSERT_TRUE(Game::File::SaveFile(GamePath("Referee.json")));
    Game::Reset();
    ASSERT_TRUE(Game::File::LoadFile(GamePath("Referee.json")));

    // The indexes below are places in UnitArray, so the test also holds the order of the units.
    // The size is asserted first because at() throws beyond the end.
    ASSERT_EQ(Game::UnitArray.size(), 9u);
    auto ship = std::dynamic_pointer_cast<Game::Unit::CSurfaceUnit>(Game::UnitArray.at(1));
    ASSERT_NE(ship, nullptr);
    EXPECT_DOUBLE_EQ(ship->Location.x(), 0.00007); // rounded in the file, not cut to 0.00006
    EXPECT_DOUBLE_EQ(ship->Location.y(), -0.00007);
    ASSERT_EQ(ship->FutureWaypoints.size(), 2u);
    // The second waypoint was made without a time, and the positional form keeps that absence
    // instead of filling in the clock.
    EXPECT_FALSE(ship->FutureWaypoints.at(1)->PositionTime.has_value());
    EXPECT_EQ(ship->PastWaypoints.size(), 1u);
    EXPECT_EQ(ship->PerceptionArray.size(), 1u);
    EXPECT_EQ(ship->SensorArray.size(), 1u);
    EXPECT_EQ(ship->WeaponArray.size(), 1u);
    EXPECT_EQ(ship->TextTags.AdditionalText, "flagship");
    auto boat = std::dynamic_pointer_cast<Game::Unit::CSubsurfaceUnit>(Game::UnitArray.at(2));
    ASSERT_NE(boat, nullptr);
    EXPECT_DOUBLE_EQ(boat->Course, 1.005);
    EXPECT_DOUBLE_EQ(boat->Depth, 0.5);
    const auto& buoy = Game::UnitArray.at(7);
    ASSERT_EQ(buoy->BearingArray.size(), 1u);
    // The emitter is held by a weak pointer. Equality with the array's own element shows that the
    // link was made again to the loaded unit, not to a copy or to nothing.
    EXPECT_EQ(buoy->BearingArray.front()->Emitter.lock(), Game::UnitArray.at(2));
    ASSERT_EQ(Formations::FormationArray.size(), 1u);
    EXPECT_EQ(Formations::FormationArray.front()->Members.front()->Unit.lock(), Game::UnitArray.at(1));
    EXPECT_EQ(Game::Status::ScenarioName, "Operation \"Northern\"\nWedding");
    EXPECT_EQ(Game::TurnArray.size(), 2u);
    EXPECT_EQ(Game::TurnIndex, 1);
    EXPECT_EQ(Game::Status::CurrentTurnInterval, (Game::DateInterval{4, 30}));
}

TEST_F(RoundTrip, ObjectFormWaypointsLoadAndSaveAsThePositionalForm)
{
    RichScenario();
    // The object form has no way to say "no time": a waypoint without "PositionTime" arrives at the clock.
    std::dynamic_pointer_cast<Game::Unit::CMovableUnit>(Game::UnitArray.at(1))->FutureWaypoints.at(1)->PositionTime =
        At("1985-03-05 10:00:00");
    // The save comes after the waypoint has its time, so the expected bytes hold a value that the
    // object form can carry as well.
    ASSERT_TRUE(Game::File::SaveFile(GamePath("Referee.json")));
    const QByteArray first = Bytes(GamePath("Referee.json"));

    // The same document with every route in the object form of older files.
    Value document = Document(GamePath("Referee.json"));
    // Entry i of "Units" is paired with UnitArray element i, which needs the saved order to be the
    // array's order. The routes are read from the live units, so the reset has to wait until the
    // loop is done.
    for (std::size_t i = 0; i < document["Units"].size(); ++i) {
        Value& entry = document["Units"][i];
        const auto* unit = dynamic_cast<const Game::Unit::CMovableUnit*>(Game::UnitArray.at(i).get());
        // A unit that is not a CMovableUnit has no waypoint lists to rewrite, and its entry stays
        // as saved.
        if (!unit)
            continue;
        for (const auto& [positional, named, list] :
             {std::tuple{"PastWaypointArray1", "PastWaypointArray", &unit->PastWaypoints},
              std::tuple{"FutureWaypointArray1", "FutureWaypointArray", &unit->FutureWaypoints}}) {
            Value objects = Value::array();
            for (const auto& waypoint : *list)
                objects.push_back(Game::WayPoint::WaypointToJson(waypoint));
            // The positional key goes out before the object form goes in. With both in the entry,
            // the loader could read the positional one and the test would pass without touching
            // the older form.
            entry.erase(positional);
            entry[named] = objects;
        }
    }
    WriteFile(GamePath("Old.json"), Shell::Json::Dump(document) + '\n');

    Game::Reset();
    ASSERT_TRUE(Game::File::LoadFile(GamePath("Old.json")));
    ASSERT_TRUE(Game::File::SaveFile(GamePath("Again.json")));
    EXPECT_TRUE(SameDocument(Bytes(GamePath("Again.json")), first));
}

TEST_F(RoundTrip, SideFilesHoldTheRefereeDocumentScrambled)
{
    RichScenario();
    ASSERT_TRUE(Game::File::SaveFile(GamePath("Referee.json")));
    Value referee = Document(GamePath("Referee.json"));
    // One SaveFile call on Referee.json also writes Blue.KvScn and Red.KvScn beside it, which is
    // why no further save is made here.
    for (const char* side : {"Blue", "Red"}) {
        const QString path = GamePath(QStringLiteral("%1.KvScn").arg(QLatin1String(side)));
        const QByteArray raw = Bytes(path);
        // A plain document begins with a brace, so another first byte shows that the text was
        // changed.
        EXPECT_NE(raw.front(), '{') << side;
        // The line end is left as it is, and scrambling must not yield a second line feed within
        // the text.
        EXPECT_EQ(raw.count('\n'), 1) << side;
        Value document = Document(path);
        EXPECT_EQ(document["File"], side);
        // With "File" set to the referee's word, one comparison covers the whole rest of the
        // document. A second key that differed between the files would fail it.
        document["File"] = "Referee";
        EXPECT_EQ(document, referee) << side;
    }
    EXPECT_EQ(referee["File"], "Referee");
}

TEST_F(RoundTrip, SideFileLoadsAsItsSide)
{
    RichScenario();
    ASSERT_TRUE(Game::File::SaveFile(GamePath("Referee.json")));
    Game::Reset();
    ASSERT_TRUE(Game::File::LoadFile(GamePath("Red.KvScn")));
    // Neither flag is set by the test: the mode, the player's side and the side shown all have to
    // come from the "File" value Red.
    EXPECT_FALSE(Game::Status::IsRefereeMode);
    EXPECT_EQ(Game::Status::PlayerSide, "Red");
    EXPECT_EQ(Game::Display::ShowSide, "Red");
    EXPECT_EQ(Game::UnitArray.size(), 9u); // a side file holds every unit; the side's view is made when drawing
}

} // namespace
