// The game folders beside the program: "Maps" for map files, "Scenarios" for scenario files.
#pragma once

#include <QString>

namespace Game::File {

// Creates "Scenarios" and "Maps" in the working folder when they are missing; logs a failure, and a file that
// stands in a folder's place, once for each folder.
void CheckGameFolders();

QString MapsFolder();      // absolute path of "Maps"
QString ScenariosFolder(); // absolute path of "Scenarios"

} // namespace Game::File
