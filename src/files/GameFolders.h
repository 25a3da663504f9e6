// The game folders beside the program: "Maps" for map files, "Scenarios" for scenario files.
#pragma once

#include <QString>

namespace Game::File {

// Creates "Scenarios" and "Maps" in the working folder when they are missing.
void CheckGameFolders();

QString MapsFolder();      // absolute path of "Maps"
QString ScenariosFolder(); // absolute path of "Scenarios"

} // namespace Game::File
