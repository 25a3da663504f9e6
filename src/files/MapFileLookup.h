// Finding and reading the map a scenario names. The name is a bare file name: it is looked for in the game
// folder first, then in the map folder, then in the program's own "Maps" folders, and read by the reader its
// form calls for: a name ending in "json" or "map" is a JSON map (layered when it has "Quorlane Version", else
// polygon), any other a raster description. The lookup reads no module state and installs nothing, so it runs on
// the load thread; the content it gives is installed with the scenario.
#pragma once

#include "scenario/ScenarioContent.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace Game::File {

// Where a map is looked for, in order.
struct MapFolders {
    QString GameFolder;
    QString MapFolder;
    QStringList ProgramFolders; // the program's own "Maps" folders, tried last

    // The folders in force for a scenario loaded from `gameFolder` (user-interface thread).
    static MapFolders Current(const QString& gameFolder);
};

struct MapLookup {
    bool Found = false;
    MapReading Map;                    // what the map's reader made; nothing when no file was read
    bool IsMapInGameFolder = false;
    std::optional<QString> MapFolder;  // the folder of a JSON map read: later lookups start there
};

// Whether a map file name is read as JSON: it ends in "json" or "map", letter case ignored.
bool IsJsonMapName(const QString& fileName);

// Looks the map up and reads it. Not found anywhere: "Could not find a matching map file.". A file that cannot be
// read logs "Exception at Game.File.LoadMapFromScenarioFolder" (or "...MapFromMapFolder") and the next folder is
// tried; a reader's own problems are in the reading's result.
MapLookup LookUpMap(const QString& fileName, const MapFolders& folders);

} // namespace Game::File
