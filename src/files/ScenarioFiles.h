// The scenario file operations: loading a file of any side, and saving the referee file with its two side files,
// the set-up file and the automatic per-turn save, each followed by the player settings. The load thread and the
// save thread call the functions marked for them; everything else runs on the user-interface thread.
//
// A save is whole or nothing: every text is built before any file is touched, each file is written whole, and
// only when all were written is the scenario marked saved. A load reads the whole file into a content value first:
// a refused file leaves the loaded scenario, its game folder and its settings as they were.
#pragma once

#include "files/ScenarioReader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Game::File {

// Finishes the saves that a kill cut short in the folder (Shell::FinishInterruptedSaves) and logs each; gives
// the lines the user must also see (a save that could not be finished, a folder another copy of the program
// holds past the wait). The start does it for the home folder and "Scenarios"; a load does the same for its
// file's folder as it reads (ReadScenarioFile), a save for its folder before it writes.
QStringList FinishInterruptedSaves(const QString& folder, const Shell::LockWait& wait = {});

// Loading, in three steps: the request (user-interface thread), the reading (load thread), the install (user-interface
// thread). The reading finishes an interrupted save of the file's folder first. Install returns whether a scenario
// was installed; for a refused file (nothing) it only moves the game folder to the file's, and only while no
// scenario is loaded. Called on another thread it installs nothing and logs "Exception at
// Game.File.InstallLoadedScenario".
LoadRequest PrepareLoad(const QString& path);
bool InstallLoadedScenario(std::optional<LoadedScenario> loaded, const LoadRequest& request);
// All three at once, on the user-interface thread; what the folder's saves left that the user must know is shown.
bool LoadFile(const QString& path);

// The files of one save, each with the bytes it gets.
struct SavePlan {
    std::vector<std::pair<QString, QByteArray>> Files;
    QString FailureLine; // "Exception at Game.File.<operation>", logged when a file cannot be written
    // The document the texts were dumped from, let go with the plan: on the thread that writes the files, so the
    // user-interface thread does not spend its time taking a large document apart.
    std::shared_ptr<const Shell::Json::Value> Document;
    // How long the write waits for a save of another copy of the program into the folder, and who is told.
    Shell::LockWait Wait;
};

// The referee file with "Blue.KvScn" and "Red.KvScn" beside it and the player settings (user-interface thread).
// Moves the game folder to the file's. Nothing, logged, when a document cannot be built; `why` then gets what
// the user is told, when the failure says (the unit and its field that cannot be written).
std::optional<SavePlan> PlanSave(const QString& refereePath, QString* why = nullptr);
// Writes the files as one set (Shell::WriteFileSet): a failure keeps every old file and logs the plan's line and
// the reason, the file and why it could not be written, which `why` gets too (any thread).
bool WriteSave(const SavePlan& plan, QString* why = nullptr);
// Marks the scenario saved after a written plan; after a failed one tells the user "Could not save scenario
// file." with the reason below it and leaves the scenario loaded and unsaved (user-interface thread).
void FinishSave(bool written, const QString& why = {});
// All three at once, on the user-interface thread.
bool SaveFile(const QString& refereePath);

// The set-up file, asked for in the "Save Setup File" dialog; false also when the dialog is cancelled, which
// changes nothing.
bool SaveSetupFile();

// "Referee Turn " and the turn clock in SQL form with every ":" turned into "_"; no extension.
QString AutoSaveName(const Shell::GameTime& turnTime);
// The automatic save of the current turn, into the game folder or "Scenarios"; the game folder stays.
bool SaveAuto();

} // namespace Game::File
