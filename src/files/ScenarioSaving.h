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

// Asks where the referee scenario goes ("Save Scenario (Referee / Single Player)", suggesting "Referee" in the
// game folder, or in "Scenarios" while none is set). Empty when cancelled; the side files' names "Blue.KvScn"
// and "Red.KvScn" are refused with a message, since the save writes those beside the referee file.
QString ChooseRefereeFile();

// Before the window closes (or the scenario is quit): an unsaved referee scenario is saved only if the user
// says so, asked with Save, Don't Save and Cancel; otherwise a loaded scenario's player settings are saved.
// False when the close must not go on: the user cancelled the question or the file choice, or the save failed
// (which the user is told).
bool SaveBeforeClosing();

} // namespace Game::File
