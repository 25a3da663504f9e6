#include "files/MapFileLookup.h"

#include "files/JsonFileText.h"
#include "maps/MercatorPolygon.h"
#include "maps/MercatorRaster.h"
#include "maps/NewMapReader.h"
#include "shell/App.h"
#include "shell/Failure.h"
#include "shell/FolderLookup.h"
#include "shell/GameFolders.h"
#include "shell/SaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <stdexcept>

namespace Game::File {
namespace {

// A file that is no map the program can read, with the reason for the user.
class NotAMap : public std::runtime_error {
public:
    explicit NotAMap(const QString& reason) : std::runtime_error(reason.toStdString()) {}
    QString Reason() const { return QString::fromStdString(what()); }
};

bool IsText(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError() && !bytes.contains('\0');
}

// Why a JSON map's first line does not parse: a document that the whole file holds is spread over its lines.
QString UnparsedReason(const QString& path, const QString& name)
{
    bool wholeParses = false;
    try {
        Shell::Json::ToObject(Shell::Json::Parse(Shell::ReadWholeFile(path)));
        wholeParses = true;
    } catch (...) {
        // The file's first line is what counts; whatever the rest is, the map is refused.
    }
    return wholeParses ? QStringLiteral("The map file %1 spreads its JSON over several lines: a map file holds its "
                                        "whole document on its first line.").arg(name)
                       : QStringLiteral("The map file %1 is not a JSON map.").arg(name);
}

// Reads the map file at `path` by the form its name calls for, its images looked for in `folder`; throws NotAMap
// for a file of the wrong form and std::runtime_error for one that cannot be read.
MapReading ReadMapFile(const QString& path, const QString& folder)
{
    const QString name = QFileInfo(path).fileName();
    if (IsJsonMapName(name)) {
        const FirstLine line = ReadFirstLine(path);
        if (line.Found == FirstLine::Problem::NotJson)
            throw NotAMap(QStringLiteral("The map file %1 is not a JSON map.").arg(name));
        if (line.Found == FirstLine::Problem::TooLarge)
            throw NotAMap(QStringLiteral("The map file %1 is too large to be a map.").arg(name));
        if (line.Found == FirstLine::Problem::HoldsNul)
            throw NotAMap(QStringLiteral("The map file %1 is not a text file.").arg(name));
        Shell::Json::Document document;
        try {
            document = Shell::Json::Parse(line.Text);
            Shell::Json::ToObject(document);
        } catch (const Shell::Json::Error&) {
            throw NotAMap(UnparsedReason(path, name));
        }
        if (document.Contains("Quorlane Version"))
            return NewMap::ReadMapData(document, folder);
        return Map::MercatorPolygon::ReadMapData(document);
    }
    if (QFileInfo(path).size() > MaxJsonFileSize)
        throw NotAMap(QStringLiteral("The map file %1 is too large to be a map.").arg(name));
    const QByteArray bytes = Shell::ReadWholeFile(path);
    if (!IsText(bytes))
        throw NotAMap(QStringLiteral("The map file %1 is not a text file.").arg(name));
    if (bytes.trimmed().isEmpty())
        throw NotAMap(QStringLiteral("The map file %1 is empty.").arg(name));
    return Map::MercatorRaster::ReadMapData(QString::fromUtf8(bytes), folder);
}

// Whether what the map's reader made is a map: the reader's own message, or one of ours, when it is not.
std::optional<QString> ReadingProblem(const MapReading& reading, const QString& name)
{
    const Map::LoadResult* result = nullptr;
    if (const auto* own = std::get_if<Map::OwnMapContent>(&reading))
        result = &own->Result;
    else if (const auto* layered = std::get_if<NewMap::Content>(&reading))
        result = &layered->Result;
    if (!result || result->Loaded) {
        // A raster map is its image: one that cannot be shown is no map to choose.
        const auto* own = std::get_if<Map::OwnMapContent>(&reading);
        if (own && own->Kind == Map::RasterMap && !own->ImageProblem.isEmpty())
            return QStringLiteral("The map file %1 cannot be shown: %2.").arg(name, own->ImageProblem);
        return std::nullopt;
    }
    if (!result->Message.isEmpty())
        return result->Message;
    return QStringLiteral("The map file %1 could not be read as a map; the log says why.").arg(name);
}

// Reads the map file found in `folder` into the lookup; throws when it cannot be read.
void ReadMap(const QString& path, const QString& folder, MapLookup& lookup)
{
    lookup.Map = ReadMapFile(path, folder);
    if (IsJsonMapName(path))
        lookup.MapFolder = folder;
}

// The choice, its refusal logged.
MapChoice Refused(const QString& reason)
{
    App::SaveErrorLog(reason);
    return {std::nullopt, reason};
}

} // namespace

MapFolders MapFolders::Current(const QString& gameFolder)
{
    MapFolders folders{gameFolder, CurrentMapFolder(), {MapsFolder()}};
    if (QCoreApplication::instance())
        folders.ProgramFolders << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Maps"));
    return folders;
}

QString MapFileFilter()
{
    return QStringLiteral("Korvane Map (*.txt *.json *.map)");
}

MapChoice ReadChosenMap(const QString& path)
{
    const QFileInfo file(path);
    const QString name = file.fileName();
    if (!name.endsWith(QStringLiteral("txt"), Qt::CaseInsensitive) && !IsJsonMapName(name))
        return {};
    try {
        NewScenario::ChosenMap chosen{name, file.absolutePath(), ReadMapFile(path, file.absolutePath())};
        if (const std::optional<QString> problem = ReadingProblem(chosen.Map, name))
            return Refused(*problem);
        return {std::move(chosen), QString()};
    } catch (const NotAMap& refused) {
        return Refused(refused.Reason());
    } catch (...) {
        return Refused(QStringLiteral("The map file %1 cannot be read.").arg(name));
    }
}

bool IsJsonMapName(const QString& fileName)
{
    return fileName.endsWith(QStringLiteral("json"), Qt::CaseInsensitive) ||
           fileName.endsWith(QStringLiteral("map"), Qt::CaseInsensitive);
}

MapLookup LookUpMap(const QString& fileName, const MapFolders& folders)
{
    struct Place {
        QString Folder;
        const char* Where;
    };
    QList<Place> places{{folders.GameFolder, "Game.File.LoadMapFromScenarioFolder"}};
    QStringList tried{QDir::cleanPath(folders.GameFolder)};
    for (const QString& folder : QStringList{folders.MapFolder} + folders.ProgramFolders) {
        if (folder.isEmpty() || tried.contains(QDir::cleanPath(folder)))
            continue;
        tried << QDir::cleanPath(folder);
        places.append({folder, "Game.File.LoadMapFromMapFolder"});
    }

    MapLookup lookup;
    for (const Place& place : places) {
        const QString path = place.Folder.isEmpty() ? QString() : Shell::FindInFolder(place.Folder, fileName);
        if (path.isEmpty())
            continue;
        lookup.Found = true;
        MapLookup reading;
        if (Shell::Guarded(place.Where, [&] {
                ReadMap(path, place.Folder, reading);
                return true;
            })) {
            reading.Found = true;
            reading.IsMapInGameFolder = &place == &places.front();
            return reading;
        }
    }
    if (!lookup.Found)
        App::SaveErrorLog(QStringLiteral("Could not find a matching map file."));
    return lookup;
}

} // namespace Game::File
