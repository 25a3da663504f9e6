#include "files/ScenarioReader.h"

#include "files/JsonFileText.h"
#include "files/ScenarioFileLimit.h"
#include "files/ScenarioSections.h"
#include "files/SideFileScramble.h"
#include "files/UnitListReader.h"
#include "formations/FormationsSection.h"
#include "model/Status.h"
#include "shell/App.h"
#include "shell/Failure.h"
#include "shell/LogCapture.h"
#include "shell/SameText.h"
#include "shell/SaveFile.h"

#include <QFileInfo>
#include <QSet>
#include <QUtf8StringView>
#include <future>
#include <new>
#include <string_view>
#include <system_error>

namespace Game::File {
namespace {

using namespace Shell::Json;

const QString NotJson = QStringLiteral("The selected file is not a valid JSON file.");
const QString NotScenario = QStringLiteral("The selected file is not a Korvane scenario file.");
const QString TooLarge = QStringLiteral("The selected file is too large to be a Korvane scenario file.");
const QString NotOneLine = QStringLiteral("The selected file does not hold its scenario as one line of JSON.");
const QString EndsTooSoon = QStringLiteral("The selected file ends too soon: its scenario is cut short.");
const QString HoldsNul = QStringLiteral("The selected file holds a NUL byte, which no Korvane scenario file does.");
const QString ByteOrderMark = QStringLiteral(
    "The selected file begins with a UTF-8 byte-order mark, which no Korvane scenario file does.");
const QString NotUtf8 = QStringLiteral("The selected file holds bytes that are no UTF-8 text, which every Korvane "
                                       "scenario file is.");
const QString LoneSurrogate = QStringLiteral("The selected file holds an escaped half of a UTF-16 surrogate pair "
                                             "without its other half, which is no character.");
const QString NoMemory = QStringLiteral("The selected file is too large to be read in the memory left.");

// The document's text, or nothing with the refusal and its reason logged; `more`: the file goes on after it.
std::optional<QByteArray> DocumentText(const OpenedFile& file, bool& more)
{
    try {
        FirstLine line = ReadFirstLine(file, IsSideFileName(QFileInfo(file.Path).fileName()), ScenarioFileLimit());
        switch (line.Found) {
        case FirstLine::Problem::NotJson: App::SaveErrorLog(NotJson); return std::nullopt;
        case FirstLine::Problem::TooLarge: App::SaveErrorLog(TooLarge); return std::nullopt;
        case FirstLine::Problem::HoldsNul: App::SaveErrorLog(HoldsNul); return std::nullopt;
        case FirstLine::Problem::ByteOrderMark: App::SaveErrorLog(ByteOrderMark); return std::nullopt;
        case FirstLine::Problem::None: break;
        }
        more = line.MoreLines;
        return std::move(line.Text);
    } catch (const std::exception& problem) {
        // A pipe, a folder, a file the user may not read, a disk that fails: the reason is the system's.
        Shell::LogException(QStringLiteral("Game.File.LoadFile"));
        App::SaveErrorLog(QStringLiteral("The selected file could not be read: %1.")
                              .arg(QString::fromLocal8Bit(problem.what())));
    } catch (...) {
        Shell::LogException(QStringLiteral("Game.File.LoadFile"));
    }
    return std::nullopt;
}

// What is wrong with a text the parser refused, for the exception being handled; `moreLines`: the file goes on
// after that text.
QString WhyNotParsed(const QByteArray& text, bool moreLines)
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return NoMemory;
    } catch (const std::exception& problem) {
        const std::string_view why = problem.what();
        if (!QUtf8StringView(text).isValidUtf8())
            return NotUtf8;
        if (why.find("surrogate") != std::string_view::npos)
            return LoneSurrogate;
        // A file whose one line is cut short (a copy or a save that never finished) ends too soon.
        if (!moreLines && (why.find("unexpected end of input") != std::string_view::npos ||
                           why.find("missing closing quote") != std::string_view::npos))
            return EndsTooSoon;
    } catch (...) {
    }
    return NotOneLine;
}

// A map read on another thread, with what that thread logged meanwhile.
struct MapReadingBeside {
    MapLookup Map;
    Shell::LogCapture::Collected Logged;

    // The map, its log lines handed to the calling thread's capture as if they had been logged there.
    MapLookup Take()
    {
        App::LogCollected(std::move(Logged));
        return std::move(Map);
    }
};

MapReadingBeside ReadMapBeside(const QString& fileName, const MapFolders& folders)
{
    Shell::LogCapture held(Shell::LogCapture::Lines::Held);
    MapReadingBeside reading;
    reading.Map = LookUpMap(fileName, folders);
    reading.Logged = held.End();
    return reading;
}

template <class Read> void ReadSection(Node document, const char* key, Read&& read)
{
    if (const std::optional<Node> section = Find(document, key))
        read(*section);
}

// A unit whose entry was skipped holds nothing of the file: kept, it would be saved blank over what the file held.
void DropUnfilled(const std::vector<UnitPtr>& unfilled, std::vector<UnitPtr>& units)
{
    if (unfilled.empty())
        return;
    QSet<const Unit::CUnit*> dropped;
    for (const UnitPtr& unit : unfilled)
        dropped.insert(unit.get());
    std::erase_if(units, [&](const UnitPtr& unit) { return dropped.contains(unit.get()); });
}

} // namespace

LoadRequest LoadRequest::For(const QString& path)
{
    return {path, MapFolders::Current(QFileInfo(path).absolutePath()), Status::IsScenarioLoaded, {}};
}

namespace Referee {

std::optional<QString> LoadFile(Node document, ScenarioContent& content, const MapNamed& mapNamed)
{
    std::optional<QString> mapFileName;
    Shell::Guarded("Game.File.Referee.LoadFile", [&] {
        if (const std::int64_t type = GetInt(document, "TypeOfGame", 0); type == 0 || type == 1)
            content.TypeOfGame = type;
        content.IsIntegerFile = document.Contains("IsIntegerFile");
    });
    ReadSection(document, "Scenario", [&](Node s) { mapFileName = LoadScenario(s, content); });
    if (mapFileName && mapNamed)
        mapNamed(*mapFileName);
    ReadSection(document, "Time", [&](Node s) { LoadTime(s, content); });
    ReadSection(document, "Turns", [&](Node s) { LoadTurns(s, content); });
    const std::optional<Node> units = Find(document, "Units");
    ReadSection(document, "Objects", [&](Node s) {
        LoadObjects(s, content, units ? EntryIdentities(*units) : QSet<QString>());
    });
    if (units)
        DropUnfilled(LoadUnits(*units, content).Unfilled, content.Units);
    ReadSection(document, "Formations", [&](Node s) {
        content.Formations = Formations::ReadFormations(s, content.Units, content.CurrentPositionTime);
    });
    return mapFileName;
}

} // namespace Referee

std::optional<QString> DocumentSide(Node document)
{
    const std::optional<Node> file = document.IsObject() ? Find(document, "File") : std::nullopt;
    if (!file || !file->IsString())
        return std::nullopt;
    const QString side = ToString(*file);
    for (const QString& known : {QStringLiteral("Referee"), QStringLiteral("Blue"), QStringLiteral("Red")})
        if (Shell::SameText(side, known))
            return known;
    return std::nullopt;
}

namespace {

// The files of one save a load reads: its scenario file and the folder's settings.
struct SaveFiles {
    OpenedFile Document;
    std::optional<OpenedFile> Settings;
};

// Opens the files while the folder is held, once the sets a kill cut short there are finished, so that no save
// of another copy of the program puts its files in place between the two readings. Nothing where the folder's
// files may not all be of one save, and `notices` gets why.
std::optional<SaveFiles> OpenSaveFiles(const LoadRequest& request, QStringList* notices)
{
    const Shell::FolderHold hold(request.Folders.GameFolder, request.Wait);
    const QStringList said = Shell::LogJournal(hold.Lines());
    if (notices)
        *notices = said;
    if (!hold.Whole())
        return std::nullopt;
    return SaveFiles{OpenForReading(request.Path), OpenPlayerSettings(request.Folders.GameFolder)};
}

std::optional<LoadedScenario> ReadHeld(const LoadRequest& request, QStringList* notices)
{
    const std::optional<SaveFiles> files = OpenSaveFiles(request, notices);
    if (!files)
        return std::nullopt;
    bool moreLines = false;
    const std::optional<QByteArray> text = DocumentText(files->Document, moreLines);
    if (!text)
        return std::nullopt;
    std::optional<Document> document;
    try {
        document = Parse(*text);
    } catch (...) {
        Shell::LogException(QStringLiteral("Game.File.LoadFile"));
        App::SaveErrorLog(WhyNotParsed(*text, moreLines));
        return std::nullopt;
    }
    const std::optional<QString> side = DocumentSide(*document);
    if (!side) {
        App::SaveErrorLog(NotScenario);
        return std::nullopt;
    }

    LoadedScenario loaded;
    loaded.GameFolder = request.Folders.GameFolder;
    ScenarioContent& content = loaded.Content;
    // The side first: the unit list reader reads a side's document as its player sees it.
    content.PlayerSide = *side;
    // The map is read on a thread of its own while the units are read: the two readings share nothing, and each
    // takes about as long as the other.
    std::future<MapReadingBeside> beside;
    const std::optional<QString> mapFileName = Referee::LoadFile(*document, content, [&](const QString& name) {
        try {
            beside = std::async(std::launch::async, ReadMapBeside, name, request.Folders);
        } catch (const std::system_error&) {
            // No thread to be had: the map is read after the units.
        }
    });
    if (mapFileName) {
        MapLookup map = beside.valid() ? beside.get().Take() : LookUpMap(*mapFileName, request.Folders);
        content.Map = std::move(map.Map);
        loaded.IsMapInGameFolder = map.IsMapInGameFolder;
        loaded.MapFolder = map.MapFolder;
    }
    if (!(request.IsScenarioLoaded && content.IsReferee()))
        loaded.Display = ReadPlayerSettings(files->Settings, content).Display;
    return loaded;
}

} // namespace

std::optional<LoadedScenario> ReadScenarioFile(const LoadRequest& request, QStringList* folderNotices)
{
    // A file of a million bad entries would write a line and an append for each: the lines are held, bounded,
    // and written in one append once the reading ends, however it ends.
    Shell::LogCapture held(Shell::LogCapture::Lines::Held);
    try {
        std::optional<LoadedScenario> loaded = ReadHeld(request, folderNotices);
        App::LogCollected(held.End());
        return loaded;
    } catch (...) {
        App::LogCollected(held.End());
        throw;
    }
}

} // namespace Game::File
