// The folders the scenario files live in: "Maps" and "Scenarios" beside the program, the game folder of the
// scenario in use, the folder maps are looked for in, and the name of the scenario's map file.
#pragma once

#include <QString>

namespace Game::File {

// The folder of the last scenario file loaded or saved through a dialog; empty until then. It lives for the
// whole run: after a scenario is quit, the next dialog still opens there. Side files, player settings, movement
// orders, automatic saves and exports go here.
inline QString GameFolder;
// Where a map that the game folder lacks is looked for: "Maps" at start, then the folder of the last JSON map
// found (or picked in the new-scenario dialog).
inline QString MapFolder;
// The scenario's map file, a bare name inside its folder; empty for a scenario without a map.
inline QString MapFileName;
// The kind the scenario file gave its map while that map could not be loaded (0 otherwise): written back with the
// name, so that a save made without the map does not forget it.
inline int MissingMapType = 0;

// Creates "Scenarios" and "Maps" in the working folder when they are missing, and makes "Maps" the map folder;
// logs a failure, and a file that stands in a folder's place, once for each folder.
void CheckGameFolders();

QString MapsFolder();      // absolute path of "Maps"
QString ScenariosFolder(); // absolute path of "Scenarios"
// The game folder, or "Scenarios" while none is set: where automatic saves and exports go.
QString SaveFolder();
// The map folder in force ("Maps" before CheckGameFolders has run).
QString CurrentMapFolder();

} // namespace Game::File
