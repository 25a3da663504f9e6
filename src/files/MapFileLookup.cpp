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

namespace Game::File {
namespace {

// Reads the map file found in `folder` into the lookup; throws when it cannot be read.
void ReadMap(const QString& path, const QString& folder, MapLookup& lookup)
{
    if (IsJsonMapName(path)) {
        const Shell::Json::Value document = ReadJsonObject(path);
        if (document.contains("Quorlane Version"))
            lookup.Map = NewMap::ReadMapData(document, folder);
        else
            lookup.Map = Map::MercatorPolygon::ReadMapData(document);
        lookup.MapFolder = folder;
        return;
    }
    Shell::Check(QFileInfo(path).size() <= MaxJsonFileSize, "map description too large");
    lookup.Map = Map::MercatorRaster::ReadMapData(QString::fromUtf8(Shell::ReadWholeFile(path)), folder);
}

} // namespace

MapFolders MapFolders::Current(const QString& gameFolder)
{
    MapFolders folders{gameFolder, CurrentMapFolder(), {MapsFolder()}};
    if (QCoreApplication::instance())
        folders.ProgramFolders << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Maps"));
    return folders;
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
