// What closing the main window or quitting a scenario needs of the scenario files: a save of the referee
// scenario that says whether it worked, whether a save started earlier is still writing, and the player settings.
// The saver installs itself; with none installed a save fails, so unsaved work is never reported as kept.
#pragma once

#include <QString>

namespace Game::File {

class IScenarioSaving {
public:
    virtual ~IScenarioSaving() = default;
    // Writes the referee scenario to the file; false when it could not (the saver logs why).
    virtual bool SaveScenario(const QString& file) = 0;
    // A save started earlier is still writing.
    virtual bool IsSaveRunning() const = 0;
    // Once it has written: puts its outcome (saved or not) in force at once, without the event loop.
    virtual void SettleFinishedSave() {}
    virtual void SavePlayerSettings() = 0;
};

// The saver in force, or nullptr. The caller of Set keeps ownership; nullptr removes it.
IScenarioSaving* ScenarioSaving();
void SetScenarioSaving(IScenarioSaving* saving);

// Blocks the calling thread, 10 ms at a time, until no save is running, and puts its outcome in force.
void WaitForRunningSave();

// The files a save writes beside the one chosen: the player settings, and the side files where `withSideFiles`;
// how the messages name the chosen file ("referee file") and what it holds ("referee scenario").
struct SetNames {
    bool withSideFiles;
    const char* chosenFile;
    const char* chosen;
};
// Asks for the file of a save (filter "JSON (*.json)"). Empty when cancelled; the name of a file the save writes
// beside it ("Blue.KvScn", "Red.KvScn", "player_settings.json"), in any letter case as the folder's file system may
// take it, is refused with a message, since the save would write that file over the one chosen. A name that does
// not end in ".json" (such as "Turn 3.final") gets that ending. A file another copy changed since this copy loaded
// or saved it is chosen only when the user agrees to replace it (SeenFiles::MayReplace).
QString ChooseFileOfSet(const QString& title, const QString& suggested, const SetNames& set);

// Asks where the referee scenario goes ("Save Scenario (Referee / Single Player)", suggesting "Referee" in the
// game folder, or in "Scenarios" while none is set), as ChooseFileOfSet does with the side files.
QString ChooseRefereeFile();

// Before the window closes (or the scenario is quit): a player's routes changed since his side file's load or
// his last orders export are exported only if he says so, asked with Export, Don't Export and Cancel; an unsaved
// referee scenario is saved only if the user says so, asked with Save, Don't Save and Cancel; otherwise a loaded
// scenario's player settings are saved.
// False when the close must not go on: the user cancelled the question or the file choice, or the save failed
// (which the user is told).
bool SaveBeforeClosing();

} // namespace Game::File
