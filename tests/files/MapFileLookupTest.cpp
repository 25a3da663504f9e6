// The map a scenario names: where it is looked for, which reader its name and form choose, and how the reading
// reaches the map modules when the scenario is installed.
#include "FilesFixture.h"
#include "files/MapFileLookup.h"
#include "maps/Map.h"
#include "maps/NewMap.h"

#include <sys/stat.h>

namespace {

using namespace Testing;
using Game::File::LookUpMap;
using Game::File::MapFolders;

// The whole object sits on one line, as a map file's JSON must: the spread.json case further down
// is refused for breaking its lines. It has one country, which the scenario test counts after
// loading.
const QByteArray Polygon = R"({"Scale":1,"Width":100,"Height":80,"Countries":[{"Name":"A","KorvaneX":1,"KorvaneY":2}]})"
                           "\n";
const QByteArray Layered =
    R"({"Quorlane Version":"1","Scale":2000,"BoundaryRect":{"Left":-200000,"Top":150000,"Width":400000,"Height":300000}})"
    "\n";
// No test here creates none.png. LookUpMap still reads this text as a raster map, whereas
// ReadChosenMap refuses a raster map whose image is missing.
const QByteArray Raster = "MAP=none.png\nSCALE=2\nCOUNTRY=Sweden|10.5|-3\n";

class MapLookup : public FilesTest {
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        QDir(home.Path()).mkpath(QStringLiteral("MyMaps"));
    }
    // Listed in search order: the game folder, the map folder, then the list of further folders.
    MapFolders Folders() const { return {home.File("Game"), home.File("MyMaps"), {home.File("Maps")}}; }
    static int Kind(const Game::MapReading& reading)
    {
        // Polygon and raster maps share one content type and differ by its Kind field. A layered
        // map is a variant alternative of its own, and whatever else the reading holds counts as
        // no map.
        if (const auto* own = std::get_if<Game::Map::OwnMapContent>(&reading))
            return own->Kind;
        return std::holds_alternative<NewMap::Content>(reading) ? Game::Map::LayeredMap : Game::Map::NoMap;
    }
};

TEST_F(MapLookup, TheGameFolderComesFirstThenTheMapFolderThenMaps)
{
    // The same name holds a different form in the two folders, so the kind that comes back tells
    // which file was read.
    WriteFile(home.File("MyMaps/Sea.json"), Polygon);
    WriteFile(home.File("Maps/Sea.json"), Layered);
    auto found = LookUpMap(QStringLiteral("Sea.json"), Folders());
    EXPECT_FALSE(found.IsMapInGameFolder);
    EXPECT_EQ(Kind(found.Map), Game::Map::PolygonMap);
    EXPECT_EQ(found.MapFolder, home.File("MyMaps"));

    // The copy in Maps is layered too, so the kind alone would not show which of them won;
    // IsMapInGameFolder settles it.
    WriteFile(GamePath("Sea.json"), Layered);
    found = LookUpMap(QStringLiteral("Sea.json"), Folders());
    EXPECT_TRUE(found.IsMapInGameFolder);
    EXPECT_EQ(Kind(found.Map), Game::Map::LayeredMap);

    // This name exists in the last folder alone, so the search has to pass both earlier folders to
    // reach it.
    WriteFile(home.File("Maps/Only Here.json"), Polygon);
    found = LookUpMap(QStringLiteral("only here.JSON"), Folders()); // any letter case
    EXPECT_TRUE(found.Found);
    EXPECT_EQ(found.MapFolder, home.File("Maps"));
}

TEST_F(MapLookup, TheNameDecidesTheReader)
{
    WriteFile(GamePath("Baltic.txt"), Raster);
    WriteFile(GamePath("Balticmap"), Polygon); // no dot needed before "map"
    EXPECT_EQ(Kind(LookUpMap(QStringLiteral("Baltic.txt"), Folders()).Map), Game::Map::RasterMap);
    EXPECT_EQ(Kind(LookUpMap(QStringLiteral("Balticmap"), Folders()).Map), Game::Map::PolygonMap);
    // A hit in the game folder leaves MapFolder unset and is reported through IsMapInGameFolder;
    // hits elsewhere carry their folder.
    EXPECT_FALSE(LookUpMap(QStringLiteral("Baltic.txt"), Folders()).MapFolder.has_value());
}

TEST_F(MapLookup, AFileThatCannotBeReadSendsTheLookupOn)
{
    WriteFile(GamePath("North.map"), Raster); // a raster description under a JSON name
    WriteFile(home.File("MyMaps/North.map"), Polygon);
    const auto found = LookUpMap(QStringLiteral("North.map"), Folders());
    EXPECT_EQ(Kind(found.Map), Game::Map::PolygonMap);
    EXPECT_FALSE(found.IsMapInGameFolder);
    // The failed read is logged once even though the lookup goes on to succeed in the next folder.
    EXPECT_EQ(Logged(), QStringList{"Exception at Game.File.LoadMapFromScenarioFolder"});
}

TEST_F(MapLookup, NamesOutsideTheFolderAreNotFound)
{
    // This readable map lies one level above the game folder, so "../Secret.json" would find it if
    // the name were simply joined to the folder's path.
    WriteFile(home.File("Secret.json"), Polygon);
    // Nowhere.json is an ordinary name with no file behind it. It gives the same result and log
    // line as the names that lead elsewhere, so a caller cannot tell the two apart.
    for (const char* name : {"../Secret.json", "/etc/passwd", "Maps/../Secret.json", "..", "Sea\n.json", "Nowhere.json"}) {
        const int from = LogSize();
        const auto found = LookUpMap(QString::fromLatin1(name), Folders());
        EXPECT_FALSE(found.Found) << name;
        EXPECT_EQ(Kind(found.Map), Game::Map::NoMap) << name;
        EXPECT_EQ(LogMessagesSince(from), QStringList{"Could not find a matching map file."}) << name;
    }
}

TEST_F(MapLookup, AScenarioBringsItsMapWithIt)
{
    WriteFile(GamePath("Sea.json"), Polygon);
    WriteFile(GamePath("Referee.json"),
              R"({"File":"Referee","Scenario":{"TypeOfMap":1,"MapFileName":"Sea.json"}})"
              "\n");
    ASSERT_TRUE(Game::File::LoadFile(GamePath("Referee.json")));
    EXPECT_EQ(Game::Map::TypeOfMap, Game::Map::PolygonMap); // the file decides the kind
    EXPECT_EQ(Game::Map::Countries.size(), 1u);
    EXPECT_TRUE(Game::Map::IsMapInGameFolder);
    EXPECT_EQ(Game::File::MapFileName, "Sea.json");
    // The lookup's own MapFolder stays unset for a map in the game folder, but after a load the
    // global one names that folder.
    EXPECT_EQ(Game::File::MapFolder, home.File("Game"));
    EXPECT_TRUE(window.messages.isEmpty());
}

TEST_F(MapLookup, AMapOfNoSizeIsShownToTheUserAndTheScenarioLoadsWithoutIt)
{
    WriteFile(GamePath("Flat.json"), R"({"Scale":1,"Width":0,"Height":80})"
                                     "\n");
    WriteFile(GamePath("Referee.json"),
              R"({"File":"Referee","Scenario":{"TypeOfMap":2,"MapFileName":"Flat.json"}})"
              "\n");
    // A map that fails does not fail the scenario: LoadFile still returns true, and the map kind
    // ends as NoMap although the scenario asks for 2.
    ASSERT_TRUE(Game::File::LoadFile(GamePath("Referee.json")));
    EXPECT_EQ(Game::Map::TypeOfMap, Game::Map::NoMap);
    EXPECT_EQ(window.messages.size(), 1);
}

// A map the user chooses for a new scenario: read at once, its kind told by its name's ending and, for JSON, by one
// key; a file that is no readable map gives the user its reason and no map.
TEST_F(MapLookup, AChosenMapIsReadByItsNameAndItsForm)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int kind; // NoMap: no map given
        const char* problem; // the start of the reason, or nothing
    };
    // There is no BoundaryRect here, yet the file still counts as layered: the key is enough.
    const QByteArray layeredUnnamed = R"({"Quorlane Version":"","Scale":2000})"
                                      "\n";
    // The text as a whole is valid JSON, so it gets a reason about its line breaks. The
    // broken.json text never closes its object and is called no JSON map instead.
    const QByteArray spread = "{\n  \"Scale\": 1,\n  \"Width\": 100,\n  \"Height\": 80\n}\n";
    // coast.TXT needs a real picture to be accepted, so this one must exist before the loop runs.
    // Unscaled.txt names it too, which leaves SCALE=0 as the cause of that refusal.
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.save(home.File("MyMaps/coast.png"), "PNG");
    // A null problem means the reason must be empty, also for notes.doc, which yields neither map
    // nor reason. The two binary texts pass their lengths (10 and 12) because they contain zero
    // bytes, where a plain C string would end.
    const Case cases[] = {
        {"coast.TXT", "MAP=coast.png\nSCALE=2\n", Game::Map::RasterMap, nullptr},
        {"Area.Json", Polygon, Game::Map::PolygonMap, nullptr},
        {"chart.map", Layered, Game::Map::LayeredMap, nullptr},
        {"sitemap", Polygon, Game::Map::PolygonMap, nullptr},
        {"empty key.json", layeredUnnamed, Game::Map::LayeredMap, nullptr},
        {"notes.doc", Polygon, Game::Map::NoMap, nullptr},
        {"spread.json", spread, Game::Map::NoMap, "The map file spread.json spreads its JSON over several lines"},
        {"picture.json", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), Game::Map::NoMap,
         "The map file picture.json is not a JSON map."},
        {"broken.json", "{\"Scale\":1,\n", Game::Map::NoMap, "The map file broken.json is not a JSON map."},
        {"binary.txt", QByteArray("MAP=a.png\0\xff\xfe", 12), Game::Map::NoMap,
         "The map file binary.txt is not a text file."},
        {"Flat.json", R"({"Scale":1,"Width":0,"Height":80})", Game::Map::NoMap, "The map file failed to load."},
        {"Unscaled.txt", "MAP=coast.png\nSCALE=0\n", Game::Map::NoMap,
         "The map file Unscaled.txt could not be read as a map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = home.File(QStringLiteral("MyMaps/") + QString::fromLatin1(c.name));
        WriteFile(path, c.bytes);
        const Game::File::MapChoice choice = Game::File::ReadChosenMap(path);
        EXPECT_EQ(choice.Map ? Kind(choice.Map->Map) : Game::Map::NoMap, c.kind);
        if (choice.Map) {
            // The name comes back in the letter case it was given, as with coast.TXT.
            EXPECT_EQ(choice.Map->FileName, QString::fromLatin1(c.name));
            EXPECT_EQ(choice.Map->Folder, home.File("MyMaps"));
        }
        if (c.problem)
            EXPECT_TRUE(choice.Problem.startsWith(QString::fromLatin1(c.problem))) << choice.Problem.toStdString();
        else
            EXPECT_TRUE(choice.Problem.isEmpty()) << choice.Problem.toStdString();
    }
    EXPECT_EQ(Game::Map::TypeOfMap, Game::Map::NoMap) << "reading a choice installs nothing";

    const Game::File::MapChoice missing = Game::File::ReadChosenMap(home.File("MyMaps/Gone.json"));
    EXPECT_FALSE(missing.Map);
    EXPECT_EQ(missing.Problem, QStringLiteral("The map file Gone.json cannot be read."));
    // A folder whose name ends like a map's gets the same reason as a missing file.
    QDir(home.Path()).mkpath(QStringLiteral("MyMaps/Folder.map"));
    EXPECT_EQ(Game::File::ReadChosenMap(home.File("MyMaps/Folder.map")).Problem,
              QStringLiteral("The map file Folder.map cannot be read."));
}

// A raster map is its image: a choice whose image cannot be shown is refused with its reason, logged, and costs
// no more than the image's header; the picture is never looked for outside a regular file.
TEST_F(MapLookup, AChosenRasterMapWhoseImageCannotBeShownIsRefused)
{
    const QString folder = home.File("MyMaps");
    QDir(folder).mkpath(QStringLiteral("folder.png"));
    // Opening a pipe for reading normally blocks until something writes to it, so code that opened
    // the image before checking what it is would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("/pipe.png")).constData(), 0600), 0);
    // The link leads to a device that never runs out of bytes. Its reason differs from the pipe's:
    // "cannot be opened as a file" instead of "is not a file in its folder".
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder + QStringLiteral("/zero.png")));
    WriteFile(folder + QStringLiteral("/garbage.png"), "not a picture at all");
    // The header promises 20000 x 20000 pixels, about 1.2 billion bytes at three per pixel, but
    // one pixel follows. The refusal quotes the size, which can come from the header alone.
    WriteFile(folder + QStringLiteral("/huge.ppm"), "P6\n20000 20000\n255\n\x01\x02\x03");
    struct Case {
        const char* text;
        const char* problem;
    };
    // None of these texts has a SCALE line, and the image is still what the reason names. A text
    // of nothing but spaces and line ends counts as empty.
    const Case cases[] = {
        {"MAP=gone.png\n", "The map file Chosen.txt cannot be shown: its image gone.png is not a file in its folder."},
        {"MAP=folder.png\n", "The map file Chosen.txt cannot be shown: its image folder.png is not a file in its folder."},
        {"MAP=pipe.png\n", "The map file Chosen.txt cannot be shown: its image pipe.png is not a file in its folder."},
        {"MAP=zero.png\n", "The map file Chosen.txt cannot be shown: its image zero.png cannot be opened as a file."},
        {"MAP=garbage.png\n", "The map file Chosen.txt cannot be shown: its image garbage.png is not a picture."},
        {"MAP=huge.ppm\n",
         "The map file Chosen.txt cannot be shown: its image huge.ppm is 20000 x 20000 pixels, too large to show."},
        {"", "The map file Chosen.txt is empty."},
        {" \r\n\n", "The map file Chosen.txt is empty."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteFile(folder + QStringLiteral("/Chosen.txt"), c.text);
        // Chosen.txt is rewritten for each case and the log keeps growing, so the search for the
        // reason starts from this position. Other log entries may stand beside it, but the reason
        // given to the user must match in full.
        const int before = Testing::LogSize();
        const Game::File::MapChoice choice = Game::File::ReadChosenMap(folder + QStringLiteral("/Chosen.txt"));
        EXPECT_FALSE(choice.Map);
        EXPECT_EQ(choice.Problem, QString::fromLatin1(c.problem));
        EXPECT_TRUE(Testing::LogMessagesSince(before).contains(QString::fromLatin1(c.problem)));
    }
}

} // namespace
