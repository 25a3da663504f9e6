// Finding and reading the map a scenario names. The name is a bare file name: it is looked for in the game
// folder first, then in the map folder, then in the program's own "Maps" folders, and read by the reader its
// form calls for: a name ending in "json" or "map" is a JSON map (layered when it has "Quorlane Version", else
// polygon), any other a raster description. The lookup reads no module state and installs nothing, so it runs on
// the load thread; the content it gives is installed with the scenario.
#pragma once

#include "scenario/NewScenario.h"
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

// The file type of a map chosen by the user: "Korvane Map" with the endings "txt", "json" and "map".
QString MapFileFilter();

// A map the user chose for a new scenario, read at once: the map, or the reason the file is none the program can
// read (it cannot be opened, it is binary, its JSON is not whole on its first line, its reader refused it). A
// name that ends in none of "txt", "json" and "map" (letter case ignored) gives neither: it is not looked at.
struct MapChoice {
    std::optional<NewScenario::ChosenMap> Map;
    QString Problem;
};
MapChoice ReadChosenMap(const QString& path);

// Looks the map up and reads it. Not found anywhere: "Could not find a matching map file.". A file that cannot be
// read logs "Exception at Game.File.LoadMapFromScenarioFolder" (or "...MapFromMapFolder") and the next folder is
// tried; a reader's own problems are in the reading's result.
MapLookup LookUpMap(const QString& fileName, const MapFolders& folders);

} // namespace Game::File
