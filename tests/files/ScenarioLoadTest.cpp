// Loading a scenario file: what is refused and with which log line, what a refused file leaves, and what a load
// over a loaded scenario ("Update Current Scenario") does.
#include "FilesFixture.h"
#include "files/JsonFileText.h"
#include "files/PlayerSettings.h"
#include "maps/Map.h"
#include "model/Multiplayer.h"
#include "view/DisplaySettings.h"

#include <thread>

namespace {

using namespace Testing;

class ScenarioLoad : public FilesTest {
protected:
    // A small referee scenario saved into the game folder, then the program reset.
    void SaveSmallScenario(const QString& name = QStringLiteral("Referee.json"))
    {
        ScenarioBuilder scenario(At("2001-02-03 04:05:06"));
        scenario.Named(QStringLiteral("Small")).Turn(At("2001-02-03 04:05:06"));
        scenario.Unit<Game::Unit::CSurfaceUnit>({"Blue", {1, 2}});
        scenario.Unit<Game::Unit::CAirUnit>({"Red", {3, 4}});
        Install(scenario.Take());
        ASSERT_TRUE(Game::File::SaveFile(GamePath(name)));
        Game::Reset();
    }
};

TEST_F(ScenarioLoad, FilesThatAreNoScenarioAreRefusedWithTheirLine)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* line;
    };
    const Case cases[] = {
        {"Empty.json", "", "The selected file is not a valid JSON file."},
        {"Blank.json", "\n{\"File\":\"Referee\"}\n", "The selected file is not a valid JSON file."},
        {"Binary.json", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), "The selected file is not a valid JSON file."},
        {"Pretty.json", "{\n  \"File\": \"Referee\"\n}\n", "Exception at Game.File.LoadFile"},
        {"Truncated.json", "{\"File\":\"Referee\",\"Scenario\":{\"ScenarioName\":\"Cut", "Exception at Game.File.LoadFile"},
        {"NoFile.json", "{\"Scenario\":{}}\n", "The selected file is not a Korvane scenario file."},
        {"Orders.json", "{\"File\":\"Movement Orders\",\"Units\":[]}\n", "The selected file is not a Korvane scenario file."},
        {"Plain.KvScn", "{\"File\":\"Blue\"}\n", "The selected file is not a valid JSON file."},
        {"Array.json", "[1,2]\n", "The selected file is not a valid JSON file."},
    };
    for (const Case& c : cases) {
        const int from = LogSize();
        WriteFile(GamePath(c.name), c.bytes);
        EXPECT_FALSE(Game::File::LoadFile(GamePath(c.name))) << c.name;
        EXPECT_EQ(LogMessagesSince(from), QStringList{c.line}) << c.name;
        EXPECT_FALSE(Game::Status::IsScenarioLoaded) << c.name;
    }
}

TEST_F(ScenarioLoad, AFileThatCannotBeOpenedIsLogged)
{
    EXPECT_FALSE(Game::File::LoadFile(home.File("Game")));       // a folder
    EXPECT_FALSE(Game::File::LoadFile(GamePath("Nowhere.json"))); // gone since it was picked
    EXPECT_EQ(Logged(), (QStringList{"Exception at Game.File.LoadFile", "Exception at Game.File.LoadFile"}));
}

TEST_F(ScenarioLoad, ReadsOnAWorkerAndInstallsOnTheUserInterfaceThread)
{
    WriteFile(GamePath("Sea.json"), R"({"Scale":1,"Width":100,"Height":80,"Land":[{"Path":[0,0,10,0,10,10]}]})"
                                    "\n");
    WriteFile(GamePath("Referee.json"), R"({"File":"Referee","Scenario":{"TypeOfMap":2,"MapFileName":"Sea.json"},)"
                                        R"("Objects":["S001","A002"]})"
                                        "\n");
    const Game::File::LoadRequest request = Game::File::PrepareLoad(GamePath("Referee.json"));
    std::optional<Game::File::LoadedScenario> loaded;
    std::thread worker([&] { loaded = Game::File::ReadScenarioFile(request); });
    worker.join();
    ASSERT_TRUE(loaded.has_value());
    // Nothing of the module state moved while the worker read.
    EXPECT_TRUE(Game::UnitArray.empty());
    EXPECT_EQ(Game::Map::TypeOfMap, Game::Map::NoMap);
    EXPECT_FALSE(Game::Status::IsScenarioLoaded);

    bool installedOnWorker = true;
    std::thread([&] { installedOnWorker = Game::File::InstallLoadedScenario(*loaded, request); }).join();
    EXPECT_FALSE(installedOnWorker);
    EXPECT_TRUE(Game::UnitArray.empty());

    ASSERT_TRUE(Game::File::InstallLoadedScenario(std::move(loaded), request));
    EXPECT_EQ(Game::UnitArray.size(), 2u);
    EXPECT_EQ(Game::UnitArray.back()->GetKind(), Game::Unit::Kind::Air);
    EXPECT_EQ(Game::Map::TypeOfMap, Game::Map::PolygonMap);
    EXPECT_EQ(Game::Map::LandPolygons.size(), 1u);
}

TEST_F(ScenarioLoad, AHugeFileIsRefusedBeforeItIsRead)
{
    QFile file(GamePath("Huge.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{");
    ASSERT_TRUE(file.resize(Game::File::MaxJsonFileSize + 1)); // sparse: no disk is used
    file.close();
    EXPECT_FALSE(Game::File::LoadFile(GamePath("Huge.json")));
    EXPECT_EQ(Logged(), QStringList{"The selected file is too large to be a Korvane scenario file."});
}

TEST_F(ScenarioLoad, ASideFileUnderAnotherNameIsNotUnscrambled)
{
    SaveSmallScenario();
    WriteFile(GamePath("Blue.json"), Bytes(GamePath("Blue.KvScn")));
    EXPECT_FALSE(Game::File::LoadFile(GamePath("Blue.json")));
    WriteFile(GamePath("Blue.KVSCN"), Bytes(GamePath("Blue.KvScn")));
    EXPECT_TRUE(Game::File::LoadFile(GamePath("Blue.KVSCN")));
    EXPECT_EQ(Game::Status::PlayerSide, "Blue");
}

TEST_F(ScenarioLoad, ADocumentOfNothingButFileLoads)
{
    WriteFile(GamePath("Bare.json"), "{\"File\":\"referee\"}\r\n");
    ASSERT_TRUE(Game::File::LoadFile(GamePath("Bare.json")));
    EXPECT_TRUE(Game::Status::IsScenarioLoaded);
    EXPECT_TRUE(Game::Status::IsScenarioSaved);
    EXPECT_EQ(Game::Status::PlayerSide, "Referee");
    EXPECT_EQ(Game::TurnIndex, -1);
    EXPECT_EQ(Game::File::GameFolder, home.File("Game"));
    EXPECT_EQ(Logged(), QStringList{"Could not find a Player Settings file."});
}

TEST_F(ScenarioLoad, ARefusedUpdateLeavesTheLoadedScenarioAsItWas)
{
    SaveSmallScenario();
    ASSERT_TRUE(Game::File::LoadFile(GamePath("Blue.KvScn")));
    const auto units = Game::UnitArray;
    QDir(home.Path()).mkpath(QStringLiteral("Elsewhere"));
    const QString bad = home.File("Elsewhere/Blue.KvScn");
    WriteFile(bad, Game::File::Scramble("{\"File\":\"Blue\",\"Turns\":[") + '\n');

    EXPECT_FALSE(Game::File::LoadFile(bad));
    EXPECT_TRUE(Game::Status::IsScenarioLoaded);
    EXPECT_EQ(Game::UnitArray, units);
    EXPECT_EQ(Game::Status::ScenarioName, "Small");
    EXPECT_EQ(Game::File::GameFolder, home.File("Game"));
}

TEST_F(ScenarioLoad, ASideFileOverALoadedScenarioReplacesIt)
{
    SaveSmallScenario();
    ASSERT_TRUE(Game::File::LoadFile(GamePath("Referee.json")));
    Game::Multiplayer::UnitsUnderControl = {QStringLiteral("1001 old")};
    AddUnit<Game::Unit::CSurfaceUnit>();
    ASSERT_TRUE(Game::File::LoadFile(GamePath("Red.KvScn")));
    EXPECT_EQ(Game::UnitArray.size(), 2u);
    EXPECT_EQ(Game::TurnArray.size(), 1u);
    EXPECT_TRUE(Game::Multiplayer::UnitsUnderControl.isEmpty());
    EXPECT_EQ(Game::Display::ShowSide, "Red");
}

TEST_F(ScenarioLoad, ABadOrEmptyPlayerSettingsFileKeepsTheSettingsAndTheScenarioLoads)
{
    SaveSmallScenario();
    for (const QByteArray& settings : {QByteArray(), QByteArray("{\n\"File\":\"Player_Settings\"}"),
                                       QByteArray("\x01\x02\x03", 3)}) {
        Game::Reset();
        Game::Display::ZoomScale = 7;
        WriteFile(GamePath("player_settings.json"), settings);
        const int from = LogSize();
        EXPECT_TRUE(Game::File::LoadFile(GamePath("Referee.json")));
        EXPECT_EQ(LogMessagesSince(from), QStringList{"Exception at Game.File.LoadPlayerSettings"});
        EXPECT_EQ(Game::Display::ZoomScale, 7);
    }
}

TEST_F(ScenarioLoad, PlayerSettingsComeBackWithTheScenario)
{
    SaveSmallScenario();
    Game::Display::ZoomScale = 32;
    Game::Display::ShowGrid = true;
    Game::File::GameFolder = home.File("Game");
    ASSERT_TRUE(Game::File::SavePlayerSettings());
    Game::Reset();
    ASSERT_TRUE(Game::File::LoadFile(GamePath("Referee.json")));
    EXPECT_EQ(Game::Display::ZoomScale, 32);
    EXPECT_TRUE(Game::Display::ShowGrid);
}

} // namespace
