// Reading a scenario file: the referee file, a side file, a set-up file or an automatic save. The reader takes
// the file whole, checks it, reads every section, the map it names and the player settings of its folder into a
// content value, and touches no module state, so it runs on the load thread; a file it refuses leaves the loaded
// scenario as it was. The install step then puts the content in place on the user-interface thread.
#pragma once

#include "files/MapFileLookup.h"
#include "files/PlayerSettings.h"
#include "scenario/ScenarioContent.h"
#include "shell/Json.h"
#include "shell/SaveFile.h"

#include <QString>
#include <functional>
#include <optional>

namespace Game::File {

// What the reader needs of the module state, taken on the user-interface thread before it starts.
struct LoadRequest {
    QString Path;
    MapFolders Folders;
    // A referee file read over a loaded scenario keeps the player settings in force.
    bool IsScenarioLoaded = false;
    // How long the reading waits for a save of another copy of the program into the folder, and who is told.
    Shell::LockWait Wait;

    static LoadRequest For(const QString& path);
};

// An accepted file as read.
struct LoadedScenario {
    ScenarioContent Content;
    QString GameFolder;
    bool IsMapInGameFolder = false;
    std::optional<QString> MapFolder;
    std::optional<PlayerSettings::DisplayValues> Display;
};

namespace Referee {

// Called with the map file name as soon as "Scenario" names one, before the sections after it are read.
using MapNamed = std::function<void(const QString&)>;

// Reads a document whose "File" was accepted into the content: type of game and integer flag, then "Scenario",
// "Time", "Turns", "Objects", "Units" and "Formations", each when present. A section that fails is logged and the
// others are read. Gives the map file the document names, nothing when it names none.
std::optional<QString> LoadFile(Shell::Json::Node document, ScenarioContent& content, const MapNamed& mapNamed = {});

} // namespace Referee

// The document's side as the program stores it ("Referee", "Blue" or "Red", whatever the file's letter case);
// nothing for any other value.
std::optional<QString> DocumentSide(Shell::Json::Node document);

// Reads the request's file (any thread). A refused file gives nothing and its log line: "The selected file is not
// a valid JSON file." (no leading "{", also for a side file's bytes not unscrambled), "The selected file is not a
// Korvane scenario file." (no "File" of a scenario), "The selected file is too large to be a Korvane scenario
// file.", or "Exception at Game.File.LoadFile" (unreadable, or not one line of JSON).
// The saves a kill cut short in the file's folder are finished first (Shell::FolderHold), and the file and the
// folder's settings are opened while no other copy of the program puts a save in place there. Where the folder's
// files may not all be of one save (a set that cannot be finished, another copy saving there past the wait),
// nothing of the folder is read, and `folderNotices` gets what the user must be told.
std::optional<LoadedScenario> ReadScenarioFile(const LoadRequest& request, QStringList* folderNotices = nullptr);

} // namespace Game::File
