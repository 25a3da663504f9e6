// The sample game that ships with the program loads with its map, holds what a new user should see, and is in the
// format the program writes today: saving it again gives the same files.
#include "FilesFixture.h"
#include "formations/Formation.h"
#include "maps/Map.h"
#include "sensing/Bearing.h"

#include <set>

namespace {

using namespace Testing;

class SampleGame : public FilesTest {
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        const QDir shipped(QStringLiteral(KORVANE_SCENARIOS_DIR "/Sample Game"));
        for (const QString& name : shipped.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(name), GamePath(name))) << name.toStdString();
        // The program finds its maps in its own "Maps" folder.
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORVANE_MAPS_DIR "/europe_10m.json"), home.File("Maps/europe_10m.json")));
    }
};

TEST_F(SampleGame, LoadsWithItsMapUnitsRoutesAndFormation)
{
    ASSERT_TRUE(Game::File::LoadFile(GamePath("Referee.json")));
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
    EXPECT_EQ(Game::Map::TypeOfMap, Game::Map::PolygonMap);
    EXPECT_FALSE(Game::Map::LandPolygons.empty());

    ASSERT_GE(Game::UnitArray.size(), 12u);
    std::set<Game::Unit::Kind> kinds;
    std::set<QString> sides;
    int perceptions = 0, routes = 0;
    for (const auto& unit : Game::UnitArray) {
        kinds.insert(unit->GetKind());
        sides.insert(unit->Side);
        perceptions += int(unit->PerceptionArray.size());
        if (auto movable = std::dynamic_pointer_cast<Game::Unit::CMovableUnit>(unit))
            routes += !movable->FutureWaypoints.empty();
    }
    EXPECT_GE(kinds.size(), 6u);
    EXPECT_TRUE(sides.count("Blue") && sides.count("Red"));
    EXPECT_GE(perceptions, 3);
    EXPECT_GE(routes, 6);
    ASSERT_EQ(Formations::FormationArray.size(), 1u);
    EXPECT_EQ(Formations::FormationArray.front()->Members.size(), 2u);
}

// Every side the sample names is a word the program draws: a unit's side and the side a record shows it as are
// among the four, the side a record is of is Blue or Red, and a bearing's shown side is the observer's word.
TEST_F(SampleGame, HoldsOnlySidesTheProgramKnows)
{
    ASSERT_TRUE(Game::File::LoadFile(GamePath("Referee.json")));
    const QStringList four{"Blue", "Red", "Neutral", "Unknown"};
    for (const auto& unit : Game::UnitArray) {
        SCOPED_TRACE(unit->IdNum.toStdString());
        EXPECT_TRUE(four.contains(unit->Side)) << unit->Side.toStdString();
        for (const auto& record : unit->PerceptionArray) {
            EXPECT_TRUE(QStringList({"Blue", "Red"}).contains(record->SeenBySide));
            EXPECT_TRUE(four.contains(record->ShowAsSide)) << record->ShowAsSide.toStdString();
        }
        for (const auto& bearing : unit->BearingArray)
            EXPECT_TRUE(QStringList({"Friendly", "Hostile", "Neutral", "Unknown"}).contains(bearing->ShowAsSide));
    }
}

TEST_F(SampleGame, IsInTheFormatTheProgramWrites)
{
    ASSERT_TRUE(Game::File::LoadFile(GamePath("Referee.json")));
    QDir(home.Path()).mkpath(QStringLiteral("Again"));
    ASSERT_TRUE(Game::File::SaveFile(home.File("Again/Referee.json")));
    for (const char* name : {"Referee.json", "player_settings.json"})
        EXPECT_TRUE(SameDocument(Bytes(home.File(QStringLiteral("Again/") + name)), Bytes(GamePath(name))))
            << name << ": regenerate the sample with korvane_sample_game";
    for (const char* name : {"Blue.KvScn", "Red.KvScn"})
        EXPECT_TRUE(Bytes(home.File(QStringLiteral("Again/") + name)) == Bytes(GamePath(name))) << name;
}

TEST_F(SampleGame, EachSideFileLoads)
{
    for (const char* side : {"Blue", "Red"}) {
        Game::Reset();
        ASSERT_TRUE(Game::File::LoadFile(GamePath(QStringLiteral("%1.KvScn").arg(QLatin1String(side))))) << side;
        EXPECT_EQ(Game::Status::PlayerSide, side);
    }
}

} // namespace
