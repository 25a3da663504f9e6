// Feeds arbitrary bytes to the scenario files' readers. The first byte picks the file ('0' a referee file, '1' a
// side file, whose bytes are scrambled as the writer does, '2' a player settings file beside a small scenario,
// '3' a movement orders file imported into that scenario, '4' a unit template: the byte's distance from '0' modulo 5); the rest is
// the file. A scenario that loads is saved and loaded again, and its second save must give the same bytes as
// the first: a load never drifts what it read.
#include "files/MovementOrders.h"
#include "files/ScenarioFiles.h"
#include "files/ScenarioWriter.h"
#include "files/SideFileScramble.h"
#include "files/UnitTemplates.h"
#include "model/UnitTypes.h"
#include "scenario/GameReset.h"
#include "shell/App.h"
#include "shell/GameFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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

// The saved text of what is loaded, or nothing when it cannot be built.
QByteArray SavedText()
{
    try {
        return Game::File::Referee::RefereeText(Game::File::Referee::BuildDocument());
    } catch (...) {
        return {};
    }
}

// Stops the run with what went wrong and the last lines of the log.
[[noreturn]] void Fail(const char* what, const QByteArray& first, const QByteArray& second = {})
{
    std::fprintf(stderr, "%s\n", what);
    for (const QString& line : App::ErrorLog().mid(std::max<qsizetype>(0, App::ErrorLog().size() - 10)))
        std::fprintf(stderr, "log: %s\n", qPrintable(line));
    std::fprintf(stderr, "first:  %s\nsecond: %s\n", first.left(3000).constData(), second.left(3000).constData());
    std::abort();
}

// Saving what a file loaded, loading that and saving again gives the same document.
void CheckRoundTrip()
{
    const QByteArray first = SavedText();
    if (first.isEmpty())
        return;
    Write(Path("again.json"), first);
    Game::Reset();
    if (!Game::File::LoadFile(Path("again.json")))
        Fail("a saved scenario did not load", first);
    const QByteArray second = SavedText();
    if (second != first)
        Fail("a saved scenario saved again differs", first, second);
}

void LoadSmallScenario()
{
    Write(Path("small.json"),
          R"({"File":"Referee","Objects":["S001","A002","I003"],"Units":[{"IdNum":"S001","Side":"Blue",)"
          R"("TrackNumber":1001},{"IdNum":"A002","Side":"Blue","TrackNumber":1002}]})"
          "\n");
    Game::File::LoadFile(Path("small.json"));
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
        Write(Path("Blue.KvScn"), Game::File::Scramble(bytes.left(bytes.indexOf('\n'))) + '\n');
        if (Game::File::LoadFile(Path("Blue.KvScn")))
            CheckRoundTrip();
        break;
    case 2:
        Write(Path("player_settings.json"), bytes);
        LoadSmallScenario();
        break;
    case 3:
        LoadSmallScenario();
        Write(Path("orders.json"), bytes);
        Game::File::MovementOrders::ImportMoveOrders(Path("orders.json"));
        CheckRoundTrip();
        break;
    case 4:
        LoadSmallScenario();
        Write(Path("unit.json"), bytes);
        if (auto object = Game::File::UnitFiles::ReadTemplate(Path("unit.json")))
            Game::File::UnitFiles::AddUnitFromTemplate(*object);
        CheckRoundTrip();
        break;
    }
    return 0;
}
