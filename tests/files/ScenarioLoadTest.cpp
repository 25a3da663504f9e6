// Loading a scenario file: what is refused and with which log line, what a refused file leaves, and what a load
// over a loaded scenario ("Update Current Scenario") does.
#include "FilesFixture.h"
#include "files/JsonFileText.h"
#include "files/PlayerSettings.h"
#include "files/ScenarioSections.h"
#include "files/SideFileScramble.h"
#include "maps/Map.h"
#include "model/Multiplayer.h"
#include "shell/LogCapture.h"
#include "view/DisplaySettings.h"

#include <sys/stat.h>
#include <thread>

namespace {

using namespace Testing;

// A fixture whose tests drive Game::File::LoadFile, or the steps behind it, over files written
// into the test's own game folder. Most compare the log lines added since a mark taken with
// LogSize, then the module state in Game that the load filled or had to leave alone.
class ScenarioLoad : public FilesTest {
protected:
    // A small referee scenario saved into the game folder, then the program reset.
    void SaveSmallScenario(const QString& name = QStringLiteral("Referee.json"))
    {
        // One Blue surface unit and one Red air unit in one turn. The save writes Blue.KvScn and
        // Red.KvScn beside the referee file, and several tests load those side files rather than
        // the one named here.
        ScenarioBuilder scenario(At("2001-02-03 04:05:06"));
        scenario.Named(QStringLiteral("Small")).Turn(At("2001-02-03 04:05:06"));
        scenario.Unit<Game::Unit::CSurfaceUnit>({"Blue", {1, 2}});
        scenario.Unit<Game::Unit::CAirUnit>({"Red", {3, 4}});
        Install(scenario.Take());
        // A failed ASSERT returns from this helper and not from the test that called it, so a test
        // would go on without its files after a failure here.
        ASSERT_TRUE(Game::File::SaveFile(GamePath(name)));
        // Without this reset the saved scenario would still be in memory, and a load that
        // installed nothing would look like one that worked.
        Game::Reset();
    }
};

TEST_F(ScenarioLoad, FilesThatAreNoScenarioAreRefusedWithTheirLine)
{
    const QString notOneLine = QStringLiteral("The selected file does not hold its scenario as one line of JSON.");
    const QString cutShort = QStringLiteral("The selected file ends too soon: its scenario is cut short.");
    const QString nul = QStringLiteral("The selected file holds a NUL byte, which no Korvane scenario file does.");
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    };
    // The bytes that hold a NUL are given with their length, because a QByteArray made from a
    // plain literal ends at the first NUL and the case would lose what it tests. A .KvScn text is
    // scrambled first and gets its newline afterwards, since the line ending stands outside the
    // scrambled part.
    const Case cases[] = {
        {"Empty.json", "", {"The selected file is not a valid JSON file."}},
        {"Blank.json", "\n{\"File\":\"Referee\"}\n", {"The selected file is not a valid JSON file."}},
        {"Binary.json", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), {"The selected file is not a valid JSON file."}},
        {"Pretty.json", "{\n  \"File\": \"Referee\"\n}\n", {"Exception at Game.File.LoadFile", notOneLine}},
        {"Truncated.json", "{\"File\":\"Referee\",\"Scenario\":{\"ScenarioName\":\"Cut",
         {"Exception at Game.File.LoadFile", cutShort}},
        {"CutAtAKey.json", "{\"File\":\"Referee\",\"Scenario\":{\"ScenarioName\":\"Cut\",\n",
         {"Exception at Game.File.LoadFile", cutShort}},
        {"Nul.json", QByteArray("{\"File\":\"Referee\",\"Scenario\":{\"ScenarioName\":\"N\0\"}}\n", 51), {nul}},
        {"Nul.KvScn", Game::File::Scramble(QByteArray("{\"File\":\"Blue\",\"X\":\"\0\"}", 23)) + '\n', {nul}},
        {"NoFile.json", "{\"Scenario\":{}}\n", {"The selected file is not a Korvane scenario file."}},
        {"Orders.json", "{\"File\":\"Movement Orders\",\"Units\":[]}\n",
         {"The selected file is not a Korvane scenario file."}},
        {"Plain.KvScn", "{\"File\":\"Blue\"}\n", {"The selected file is not a valid JSON file."}},
        {"Array.json", "[1,2]\n", {"The selected file is not a valid JSON file."}},
        // Each told for what it is rather than as a file of more than one line.
        {"Mark.json", "\xEF\xBB\xBF{\"File\":\"Referee\"}\n",
         {"The selected file begins with a UTF-8 byte-order mark, which no Korvane scenario file does."}},
        {"Mark.KvScn", Game::File::Scramble("\xEF\xBB\xBF{\"File\":\"Blue\"}") + '\n',
         {"The selected file begins with a UTF-8 byte-order mark, which no Korvane scenario file does."}},
        {"Latin1.json", "{\"File\":\"Referee\",\"Scenario\":{\"ScenarioName\":\"Sm\xE5land\"}}\n",
         {"Exception at Game.File.LoadFile",
          "The selected file holds bytes that are no UTF-8 text, which every Korvane scenario file is."}},
        {"Surrogate.json", "{\"File\":\"Referee\",\"Scenario\":{\"ScenarioName\":\"\\ud800\"}}\n",
         {"Exception at Game.File.LoadFile", "The selected file holds an escaped half of a UTF-16 surrogate pair "
                                             "without its other half, which is no character."}},
    };
    for (const Case& c : cases) {
        // The mark is taken before the load, so the comparison below sees this case's lines alone
        // and demands the exact list: an additional line fails as much as a missing one.
        const int from = LogSize();
        WriteFile(GamePath(c.name), c.bytes);
        EXPECT_FALSE(Game::File::LoadFile(GamePath(c.name))) << c.name;
        EXPECT_EQ(LogMessagesSince(from), c.lines) << c.name;
        EXPECT_FALSE(Game::Status::IsScenarioLoaded) << c.name;
    }
}

// What is not a file, or cannot be read, is refused at once with the system's reason: a pipe with no writer
// neither hangs the load nor passes it by in silence.
TEST_F(ScenarioLoad, AFileThatCannotBeReadIsLoggedWithItsReason)
{
    // Opening a pipe for reading normally waits until some process opens it for writing. A load
    // that opened the path before looking at its type would therefore hang this test instead of
    // failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(GamePath("Pipe.json")).constData(), 0600), 0);
    // The first two paths exist but are a folder and a pipe, the third does not exist, and the
    // last passes as a file and fails at the read. Together they take the refusal through the
    // check of the type, the opening and the reading. The last path needs Linux's /proc.
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {home.File("Game"), "not a regular file"},
        {GamePath("Pipe.json"), "not a regular file"},
        {GamePath("Nowhere.json"), "No such file or directory"}, // gone since it was picked
        {QStringLiteral("/proc/self/mem"), "Input/output error"},  // opens, but its first byte cannot be read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const int from = LogSize();
        EXPECT_FALSE(Game::File::LoadFile(c.path));
        const QStringList lines = LogMessagesSince(from);
        // Fatal, because the two lines are indexed below.
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0], QStringLiteral("Exception at Game.File.LoadFile"));
        EXPECT_EQ(lines[1].toStdString(),
                  QStringLiteral("The selected file could not be read: %1: %2.").arg(c.path, c.reason).toStdString());
    }
}

TEST_F(ScenarioLoad, ReadsOnAWorkerAndInstallsOnTheUserInterfaceThread)
{
    // The path is a flat list of x and y in turn: six numbers make the three corners of one
    // triangle, which is the single land polygon counted at the end.
    WriteFile(GamePath("Sea.json"), R"({"Scale":1,"Width":100,"Height":80,"Land":[{"Path":[0,0,10,0,10,10]}]})"
                                    "\n");
    WriteFile(GamePath("Referee.json"), R"({"File":"Referee","Scenario":{"TypeOfMap":2,"MapFileName":"Sea.json"},)"
                                        R"("Objects":["S001","A002"],"Units":[{"IdNum":"S001","TextTags":{}},)"
                                        R"({"IdNum":"A002"}]})"
                                        "\n");
    // A load in its three steps: the request is prepared on this thread, ReadScenarioFile turns it
    // into a LoadedScenario on any thread, and InstallLoadedScenario moves the result into the
    // module state on the user interface thread. The same request goes to both later steps.
    const Game::File::LoadRequest request = Game::File::PrepareLoad(GamePath("Referee.json"));
    std::optional<Game::File::LoadedScenario> loaded;
    // The worker writes a plain local through a reference, with no lock. The join is what makes it
    // valid to look at the result here.
    std::thread worker([&] { loaded = Game::File::ReadScenarioFile(request); });
    worker.join();
    ASSERT_TRUE(loaded.has_value());
    // Nothing of the module state moved while the worker read.
    EXPECT_TRUE(Game::UnitArray.empty());
    EXPECT_EQ(Game::Map::TypeOfMap, Game::Map::NoMap);
    EXPECT_FALSE(Game::Status::IsScenarioLoaded);

    // Starts as true, so that the false expected below can come only from the call's own answer.
    bool installedOnWorker = true;
    // An install from another thread has to be refused with nothing changed. It is given the value
    // inside the optional, so the optional itself stays filled and can be handed over for the real
    // install below.
    std::thread([&] { installedOnWorker = Game::File::InstallLoadedScenario(*loaded, request); }).join();
    EXPECT_FALSE(installedOnWorker);
    EXPECT_TRUE(Game::UnitArray.empty());

    ASSERT_TRUE(Game::File::InstallLoadedScenario(std::move(loaded), request));
    EXPECT_EQ(Game::UnitArray.size(), 2u);
    // The units stand in the order of "Objects", S001 and then A002, so the last one is the air
    // unit.
    EXPECT_EQ(Game::UnitArray.back()->GetKind(), Game::Unit::Kind::Air);
    EXPECT_EQ(Game::Map::TypeOfMap, Game::Map::PolygonMap);
    EXPECT_EQ(Game::Map::LandPolygons.size(), 1u);
}

TEST_F(ScenarioLoad, AMapThatCannotBeFoundKeepsItsNameAndKindInTheNextSave)
{
    // Each kind of map is tried with a file that does not exist. For 2, the running program has
    // NoMap after the load, yet the next save writes TypeOfMap 2 and "Gone.json" again, so a map
    // file that is missing for a while does not cost the scenario its reference to it.
    for (const int type : {1, 2, 3}) {
        // Starts each kind from nothing, so that a name or kind kept from the round before cannot
        // satisfy the checks.
        Game::Reset();
        WriteFile(GamePath("Referee.json"), R"({"File":"Referee","Scenario":{"TypeOfMap":)" +
                                                QByteArray::number(type) + R"(,"MapFileName":"Gone.json"}})" "\n");
        ASSERT_TRUE(Game::File::LoadFile(GamePath("Referee.json")));
        EXPECT_EQ(Game::Map::TypeOfMap, Game::Map::NoMap);
        ASSERT_TRUE(Game::File::SaveFile(GamePath("Again.json")));
        const auto scenario = Document(GamePath("Again.json"))["Scenario"];
        EXPECT_EQ(scenario["TypeOfMap"], type);
        EXPECT_EQ(scenario.value("MapFileName", ""), "Gone.json");
    }
    // Once quit, the next scenario names no map of the last.
    Game::Reset();
    // Asks for the section directly, without a file: the kept name and kind must go with the
    // reset, or they would turn up in an unrelated scenario.
    EXPECT_EQ(Game::File::Referee::SaveScenario()["TypeOfMap"], 0);
}

// The map is read beside the units, on a thread of its own: what its reading logs still counts as the load's.
TEST_F(ScenarioLoad, TheMapsLogLinesAreTheLoadsOwn)
{
    // Both land entries are bad: one path is text instead of a list, the other has two points, too
    // few for an area.
    WriteFile(GamePath("Sea.json"), R"({"Scale":1,"Width":100,"Height":80,"Land":[{"Path":"x"},{"Path":[0,0,1,1]}]})"
                                    "\n");
    for (const char* map : {"Sea.json", "Gone.json"}) {
        WriteFile(GamePath("Referee.json"),
                  QByteArray(R"({"File":"Referee","Scenario":{"TypeOfMap":2,"MapFileName":")") + map +
                      R"("},"Objects":["S001"],"Units":[{"IdNum":"S009"}]})" "\n");
        // Prepared before the capture begins, so that what is captured comes from the reading
        // alone. Nothing is installed in this test.
        const Game::File::LoadRequest request = Game::File::PrepareLoad(GamePath("Referee.json"));
        Shell::LogCapture capture;
        const std::optional<Game::File::LoadedScenario> loaded = Game::File::ReadScenarioFile(request);
        // A bad or missing map does not refuse the scenario; it shows up in the log.
        ASSERT_TRUE(loaded.has_value()) << map;
        // The identity without an entry, and the entry of a unit the scenario does not list.
        EXPECT_EQ(capture.Skipped(), 2) << map;
        // The name is compared as a string_view because two plain char pointers would be compared
        // by address and not by text.
        const QString mapLine = map == std::string_view("Sea.json")
                                    ? QStringLiteral("Exception at Game.Map.MercatorPolygon.LoadLandPolys")
                                    : QStringLiteral("Could not find a matching map file.");
        // Looks at the capture opened on this thread, although the map is read on another: the
        // lines have to reach the capture of the thread that started the load.
        EXPECT_TRUE(capture.Messages().contains(mapLine)) << map << capture.Messages().join(u'|').toStdString();
    }
}

// The reading limit follows the machine's memory: half of it over what a load holds per byte of its file, never
// below the fixed limit of earlier versions nor above the largest document the parser reads.
TEST(ScenarioFileLimit, FollowsThePhysicalMemory)
{
    // Widened to 64 bits before the shift, since products such as 3 * GB do not fit in a 32-bit
    // int.
    constexpr qint64 MB = qint64(1) << 20;
    constexpr qint64 GB = qint64(1) << 30;
    // The middle rows come to a sixteenth of the memory: 8 GB gives 512 MB and 48 GB gives 3 GB.
    // By the same measure 2 GB would give 128 MB, where the fixed limit takes over from below, and
    // 64 GB would give 4 GB, where the parser's maximum takes over from above. The last row shows
    // that the largest possible memory size does not overflow on the way.
    const struct {
        qint64 memory;
        qint64 limit;
    } cases[] = {
        {0, Game::File::MaxJsonFileSize}, // the system does not say
        {-GB, Game::File::MaxJsonFileSize},
        {2 * GB, Game::File::MaxJsonFileSize},
        {8 * GB, 512 * MB},
        {16 * GB, GB},
        {48 * GB, 3 * GB},
        {64 * GB, Shell::Json::MaxDocumentSize},
        {std::numeric_limits<qint64>::max(), Shell::Json::MaxDocumentSize},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Game::File::ScenarioFileLimit(c.memory), c.limit) << c.memory;
    // Without an argument the limit depends on the machine that runs the test, so the lower bound
    // is what can be checked here.
    EXPECT_GE(Game::File::ScenarioFileLimit(), Game::File::MaxJsonFileSize);
}

TEST_F(ScenarioLoad, AFileAboveTheReadingLimitIsRefusedBeforeItIsRead)
{
    SaveSmallScenario();
    const qint64 size = QFileInfo(GamePath("Referee.json")).size();
    {
        // The limit counts as allowed: a file of exactly this size loads, and with the limit one
        // byte lower the same file is refused. The changed limit lasts until the end of the block.
        const ScenarioFileLimitSet limit(size);
        EXPECT_TRUE(Game::File::LoadFile(GamePath("Referee.json")));
        // Leaves nothing loaded before the refused attempt.
        Game::Reset();
    }
    {
        const ScenarioFileLimitSet limit(size - 1);
        const int from = LogSize();
        EXPECT_FALSE(Game::File::LoadFile(GamePath("Referee.json")));
        EXPECT_EQ(LogMessagesSince(from), QStringList{"The selected file is too large to be a Korvane scenario file."});
    }
    // The machine's own limit: a file one byte above it is refused without being read.
    QFile file(GamePath("Huge.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{");
    ASSERT_TRUE(file.resize(Game::File::ScenarioFileLimit() + 1)); // sparse: no disk is used
    file.close();
    const int from = LogSize();
    EXPECT_FALSE(Game::File::LoadFile(GamePath("Huge.json")));
    EXPECT_EQ(LogMessagesSince(from), QStringList{"The selected file is too large to be a Korvane scenario file."});
}

// Every reader that skips entries one by one names the first ones and counts the rest, so a file of many bad
// entries costs a few lines of log whatever section holds them; the load still counts each entry it skipped.
TEST_F(ScenarioLoad, ManyBadEntriesOfAnySectionCostAFewLinesOfLog)
{
    // Far more than the number of skips that are named, so that a reader logging each bad entry
    // would break the bound on the lines below.
    constexpr int Entries = 500;
    // The first line is given because it shows that the right reader met the bad entry. Elements
    // are counted from 1: S001 is element 1 of "Objects", so the first 7 is element 2.
    const struct {
        const char* section;
        const char* entry;
        const char* first; // the first line logged
    } cases[] = {
        {"Objects", R"("S001")", "Unit S001 is listed twice in the scenario file; the second is skipped."},
        {"Objects", "7", "Element 2 of \"Objects\" in the scenario file could not be read and is skipped."},
        {"Turns", "1", "Exception at Game.File.Referee.LoadTurns"},
        {"Units", R"({"IdNum":"S9"})", "Unit S9 is not among the scenario's objects and was skipped."},
        {"Units", R"({"IdNum":"S001","Speed":"fast"})", "Exception at Game.File.Referee.LoadUnits"},
        {"Formations", R"({"FormationName":"F","Members":[1]})", "Exception at Formations.LoadFormations"},
    };
    for (const auto& c : cases) {
        // One unit, S001, which the entries follow in its own list or in theirs.
        const bool objects = c.section == std::string_view("Objects");
        // For "Objects" the list is left open after S001 and the bad entries carry it on.
        // Otherwise it is closed and the section under test is opened.
        QByteArray text = objects ? QByteArray(R"({"File":"Referee","Objects":["S001")")
                                  : R"({"File":"Referee","Objects":["S001"],")" + QByteArray(c.section) + R"(":[)";
        // The first bad entry needs a comma only where S001 stands before it: "Objects" grows as
        // ["S001",7,7 and "Turns" as [1,1.
        for (int i = 0; i < Entries; ++i)
            text += (i || objects ? "," : "") + QByteArray(c.entry);
        // S001's own entry comes last, so that the first line is the bad entries' own.
        const QByteArray entry = R"({"IdNum":"S001","TextTags":{}})";
        // When the bad entries are themselves in "Units", S001's entry joins that list; otherwise
        // the section is closed and a "Units" list is added for it. Without the entry, S001 would
        // be one more skip of its own.
        if (c.section == std::string_view("Units"))
            text += "," + entry + "]}\n";
        else
            text += R"(],"Units":[)" + entry + "]}\n";
        WriteFile(GamePath("Crafted.json"), text);
        Game::Reset();
        const int from = LogSize();
        // A new capture for each case, so that its count of skips starts again at zero.
        Shell::LogCapture capture;
        ASSERT_TRUE(Game::File::LoadFile(GamePath("Crafted.json"))) << c.section;
        const QStringList logged = LogMessagesSince(from);
        // The count must follow the entries even though the log does not: at least 499 of the 500
        // have to be reported as skipped.
        EXPECT_GE(capture.Skipped(), Entries - 1) << c.section << " of " << c.entry;
        // Two lines for each named skip, for where and why, and four more for the rest. The bound
        // does not depend on Entries, which is the point of the test.
        EXPECT_LE(logged.size(), 2 * Shell::LogCapture::NamedSkips + 4) << c.section << " of " << c.entry;
        // Fatal, because first() must not be called on an empty list.
        ASSERT_FALSE(logged.isEmpty());
        EXPECT_EQ(logged.first(), c.first) << c.section << " of " << c.entry;
    }
}

TEST_F(ScenarioLoad, ASideFileUnderAnotherNameIsNotUnscrambled)
{
    SaveSmallScenario();
    // The same bytes under two names: the ending alone decides whether a file is unscrambled. As
    // .json they are read as they stand and refused; as .KVSCN they load, so the ending counts in
    // any letter case.
    WriteFile(GamePath("Blue.json"), Bytes(GamePath("Blue.KvScn")));
    EXPECT_FALSE(Game::File::LoadFile(GamePath("Blue.json")));
    WriteFile(GamePath("Blue.KVSCN"), Bytes(GamePath("Blue.KvScn")));
    EXPECT_TRUE(Game::File::LoadFile(GamePath("Blue.KVSCN")));
    EXPECT_EQ(Game::Status::PlayerSide, "Blue");
}

TEST_F(ScenarioLoad, ADocumentOfNothingButFileLoads)
{
    // The least that loads: "File" in lower case, no other key, and a Windows line ending.
    // PlayerSide still gets the spelling "Referee", and with no turns in the file TurnIndex stays
    // at -1.
    WriteFile(GamePath("Bare.json"), "{\"File\":\"referee\"}\r\n");
    ASSERT_TRUE(Game::File::LoadFile(GamePath("Bare.json")));
    EXPECT_TRUE(Game::Status::IsScenarioLoaded);
    EXPECT_TRUE(Game::Status::IsScenarioSaved);
    EXPECT_EQ(Game::Status::PlayerSide, "Referee");
    EXPECT_EQ(Game::TurnIndex, -1);
    EXPECT_EQ(Game::File::GameFolder, home.File("Game"));
    // The absent sections are no errors: the missing settings file is the one thing logged.
    EXPECT_EQ(Logged(), QStringList{"Could not find a Player Settings file."});
}

TEST_F(ScenarioLoad, ARefusedUpdateLeavesTheLoadedScenarioAsItWas)
{
    SaveSmallScenario();
    ASSERT_TRUE(Game::File::LoadFile(GamePath("Blue.KvScn")));
    // A copy of the list to compare with afterwards. Its elements are pointers, so equality means
    // the very same units are still there and not equal ones read again.
    const auto units = Game::UnitArray;
    // The bad file lies in another folder, so that a GameFolder changed before the load was sure
    // to succeed would show in the last check.
    QDir(home.Path()).mkpath(QStringLiteral("Elsewhere"));
    const QString bad = home.File("Elsewhere/Blue.KvScn");
    // A proper side file at its start, cut off inside "Turns": the load fails after the file has
    // been recognised, which is when a partly installed scenario would be possible.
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
    // State the file knows nothing of: a unit under control and a third unit. The Red file holds
    // two units, so a load that added to the old list would end with five, and one that left it
    // alone with three.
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
    // The save also leaves a good player_settings.json in the folder, which the loop writes over
    // with an empty file, a JSON text of several lines and binary bytes.
    SaveSmallScenario();
    for (const QByteArray& settings : {QByteArray(), QByteArray("{\n\"File\":\"Player_Settings\"}"),
                                       QByteArray("\x01\x02\x03", 3)}) {
        Game::Reset();
        // Set after the reset, so that 7 is the value in force when the load meets the bad
        // settings.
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
    // SavePlayerSettings takes no path: it writes into GameFolder, which has to be the folder the
    // scenario is loaded from for LoadFile to find the settings again.
    Game::File::GameFolder = home.File("Game");
    ASSERT_TRUE(Game::File::SavePlayerSettings());
    // Between the save and the load, so that the values checked below come from the file and are
    // not left over in memory.
    Game::Reset();
    ASSERT_TRUE(Game::File::LoadFile(GamePath("Referee.json")));
    EXPECT_EQ(Game::Display::ZoomScale, 32);
    EXPECT_TRUE(Game::Display::ShowGrid);
}

} // namespace
