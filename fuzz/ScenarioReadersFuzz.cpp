// Feeds arbitrary bytes to the scenario files' readers. The first byte picks the file, by its distance from '0'
// modulo 5: '0' a referee file; '1' a side file, the rest scrambled whole as the writer does and read over a loaded
// scenario, as "Update Current Scenario" reads it; '2' a player settings file beside a small scenario; '3' a
// movement orders file imported into that scenario; '4' a unit template added to it. The rest is the file.
// The folder holds a map of each kind for a scenario to name: "Sea.json" (polygons) and "Coast.txt" (raster, with
// "coast.png") beside it, "Ocean.json" (layered) in "Maps".
// What is read must be written back as it was read: the scenario saves, and what it saved loads and saves the
// same bytes; a side file is saved with its set and read back; the settings, the orders and the template written
// from what was read read back to the same.
#include "files/MovementOrders.h"
#include "files/PlayerSettings.h"
#include "files/ScenarioFiles.h"
#include "files/ScenarioWriter.h"
#include "files/SideFileScramble.h"
#include "files/UnitTemplates.h"
#include "model/Multiplayer.h"
#include "model/UnitTypes.h"
#include "scenario/GameReset.h"
#include "shell/App.h"
#include "shell/GameFolders.h"
#include "shell/Json.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir* folder = nullptr;
long runs = 0;

void FreshLog()
{
    App::CreateErrorLog();
    QFile::remove(QStringLiteral("app_error_log.txt"));
}

QString Path(const char* name)
{
    return folder->filePath(QString::fromLatin1(name));
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Small maps of the three kinds, so that seeds reach the map lookup and every map reader through a scenario.
void WriteMaps()
{
    Write(Path("Sea.json"), R"({"Scale":1,"Width":120,"Height":90,"Countries":[{"Name":"Korvia","KorvaneX":-5,)"
                            R"("KorvaneY":5}],"Land":[{"Path":[-10,-10,10,-10,0,12]}],)"
                            R"("Depths":[{"Path":[20,20,40,20,30,35],"Id":"Depth2"}],"Depth Labels":["0-50 m"]})"
                            "\n");
    Write(Path("Coast.txt"), "MAP=coast.png\nSCALE=0.5\nCOUNTRY=Korvia|-5|5\nCITY=Vel|-8|-6|AR\n");
    QImage coast(40, 30, QImage::Format_RGB32);
    coast.fill(Qt::darkBlue);
    coast.save(Path("coast.png"), "PNG");
    QDir(folder->path()).mkpath(QStringLiteral("Maps"));
    Write(Path("Maps/Ocean.json"),
          R"({"Quorlane Version":"1","Scale":500,"BoundaryRect":{"Left":-600000,"Top":450000,"Width":1200000,)"
          R"("Height":900000},"Country Labels":[{"Name":"Korvia","X":-50000,"Y":50000,"Rotation":0}]})"
          "\n");
}

// Stops the run with what went wrong and the last lines of the log.
[[noreturn]] void Fail(const char* what, const QByteArray& first = {}, const QByteArray& second = {})
{
    std::fprintf(stderr, "%s\n", what);
    for (const QString& line : App::ErrorLog().mid(std::max<qsizetype>(0, App::ErrorLog().size() - 10)))
        std::fprintf(stderr, "log: %s\n", qPrintable(line));
    std::fprintf(stderr, "first:  %s\nsecond: %s\n", first.left(3000).constData(), second.left(3000).constData());
    std::abort();
}

// Blue's ship, aircraft and airfield and a Red boat, each read whole, on the polygon map.
void WriteSmallScenario()
{
    Write(Path("small.json"),
          R"({"File":"Referee","Scenario":{"ScenarioName":"Small","TypeOfMap":2,"MapFileName":"Sea.json"},)"
          R"("Time":{"CurrentTurnTime":"1985-06-01 06:00:00","CurrentPositionTime":"1985-06-01 06:00:00",)"
          R"("CurrentTurnInterval":{"Minutes":3,"Seconds":0}},"Objects":["S001","A002","I003","U004"],"Units":[)"
          R"({"IdNum":"S001","Side":"Blue","TrackNumber":1001,"TextTags":{}},)"
          R"({"IdNum":"A002","Side":"Blue","TrackNumber":1002,"TextTags":{}},)"
          R"({"IdNum":"I003","Side":"Blue","TrackNumber":1003,"TextTags":{}},)"
          R"({"IdNum":"U004","Side":"Red","TrackNumber":1004,"TextTags":{}}]})"
          "\n");
}

void LoadSmallScenario()
{
    if (!Game::File::LoadFile(Path("small.json")))
        Fail("the small scenario did not load");
}

// The saved text of what is loaded, or nothing when it cannot be built.
QByteArray SavedText()
{
    try {
        return Game::File::Referee::RefereeText(Game::File::Referee::BuildDocument());
    } catch (...) {
        return {};
    }
}

// A loaded scenario saves; what it saved loads and saves the same document again.
void CheckRoundTrip()
{
    const QByteArray first = SavedText();
    if (first.isEmpty())
        Fail("a loaded scenario could not be saved");
    Write(Path("again.json"), first);
    Game::Reset();
    if (!Game::File::LoadFile(Path("again.json")))
        Fail("a saved scenario did not load", first);
    const QByteArray second = SavedText();
    if (second != first)
        Fail("a saved scenario saved again differs", first, second);
}

// The whole save of a side file's scenario: the referee file with its two side files and the settings, as the
// program writes them; each side file loads again.
void CheckSavedSet()
{
    QDir(folder->path()).mkpath(QStringLiteral("Saved"));
    if (!Game::File::SaveFile(Path("Saved/Referee.json")))
        Fail("a loaded side file's scenario could not be saved", SavedText());
    for (const char* side : {"Saved/Blue.KvScn", "Saved/Red.KvScn"}) {
        Game::Reset();
        if (!Game::File::LoadFile(Path(side)))
            Fail("a saved side file did not load");
    }
    Game::File::GameFolder = folder->path();
}

// The settings written from what was read read back to the same settings.
void CheckSettingsRoundTrip()
{
    const QByteArray first = Game::File::PlayerSettingsText();
    Write(Path("player_settings.json"), first);
    Game::Reset();
    LoadSmallScenario();
    const QByteArray second = Game::File::PlayerSettingsText();
    if (second != first)
        Fail("the player settings written back read differently", first, second);
}

// A player's orders of every moving unit, as they stand now.
QByteArray OrdersOfEveryUnit()
{
    Game::Multiplayer::UnitsUnderControl.clear();
    for (const Game::UnitPtr& unit : Game::UnitArray)
        Game::Multiplayer::UnitsUnderControl << QString::number(unit->TrackNumber);
    return Game::File::MovementOrders::OrdersText().value_or(QByteArray());
}

// Imported orders, sent again by the player and imported again, give the same waypoints.
void CheckOrdersRoundTrip()
{
    const QByteArray first = OrdersOfEveryUnit();
    if (first.isEmpty())
        return; // no unit has waypoints to send
    Write(Path("orders-again.json"), first);
    if (!Game::File::MovementOrders::ImportMoveOrders(Path("orders-again.json")))
        Fail("orders the program wrote were refused", first);
    const QByteArray second = OrdersOfEveryUnit();
    if (second != first)
        Fail("orders imported again differ", first, second);
    Game::Multiplayer::UnitsUnderControl.clear();
}

// A unit added from a template exports a template that adds the same unit.
void CheckTemplateRoundTrip(const Game::UnitPtr& unit)
{
    using namespace Game::File::UnitFiles;
    const Shell::Json::Value first = UnitToJson(unit);
    const Shell::Json::Document written = Shell::Json::Parse(Shell::Json::Dump(first));
    const Game::UnitPtr again = AddUnitFromTemplate(written);
    if (!again)
        Fail("a template the program wrote was refused", Shell::Json::Dump(first));
    const Shell::Json::Value second = UnitToJson(again);
    if (second != first)
        Fail("a template written again differs", Shell::Json::Dump(first), Shell::Json::Dump(second));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    folder = new QTemporaryDir;
    QDir::setCurrent(folder->path());
    FreshLog();
    Game::Unit::InitAllTypes();
    Game::File::CheckGameFolders();
    WriteMaps();
    WriteSmallScenario();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (++runs % 200 == 0)
        FreshLog();
    Game::Reset();
    QFile::remove(Path("player_settings.json"));
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (std::uint8_t(data[0] - '0') % 5) {
    case 0:
        Write(Path("file.json"), bytes);
        if (Game::File::LoadFile(Path("file.json")))
            CheckRoundTrip();
        break;
    case 1:
        LoadSmallScenario();
        Write(Path("Blue.KvScn"), Game::File::Scramble(bytes) + '\n');
        if (Game::File::LoadFile(Path("Blue.KvScn"))) {
            CheckSavedSet();
            CheckRoundTrip();
        }
        break;
    case 2:
        Write(Path("player_settings.json"), bytes);
        if (Game::File::LoadFile(Path("small.json"))) {
            CheckSettingsRoundTrip();
            CheckRoundTrip();
        }
        break;
    case 3:
        LoadSmallScenario();
        Write(Path("orders.json"), bytes);
        if (Game::File::MovementOrders::ImportMoveOrders(Path("orders.json")))
            CheckOrdersRoundTrip();
        CheckRoundTrip();
        break;
    case 4:
        LoadSmallScenario();
        Write(Path("unit.json"), bytes);
        if (auto object = Game::File::UnitFiles::ReadTemplate(Path("unit.json")))
            if (const Game::UnitPtr unit = Game::File::UnitFiles::AddUnitFromTemplate(*object))
                CheckTemplateRoundTrip(unit);
        CheckRoundTrip();
        break;
    }
    return 0;
}
