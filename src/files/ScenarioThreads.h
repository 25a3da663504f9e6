// The main window's load and save thread. A load takes its request here, reads and parses the file on the worker
// (the reader touches no module state) and installs the scenario here; a save builds every document here and
// only writes the bytes on the worker. So the user-interface thread keeps painting while the files are read or
// written, and no state is shared with the worker. One job runs at a time; while one runs the menus offer no
// other (canvas/MenuEnabling.h).
#pragma once

#include "files/ScenarioFiles.h"
#include "files/ScenarioSaving.h"
#include "shell/WorkerThread.h"

#include <QObject>
#include <QString>

#include <functional>

namespace Game::File {

class ScenarioThreads : public QObject, public IScenarioSaving {
    Q_OBJECT
public:
    // Installs itself as the saver that closing and quitting use, until it is destroyed.
    explicit ScenarioThreads(QObject* parent = nullptr);
    ~ScenarioThreads() override;

    // Loads the file. Logs "Scenario <name> successfully loaded." or "Scenario did not load."; a load that had to
    // skip entries tells the user once how many (the log names the first ones), and one that did not load tells
    // the user "Could not load scenario file." with the reason the reader logged. False when a job is busy.
    bool StartLoad(const QString& path);
    // Saves the referee file with its side files and the player settings. Logs "Scenario <name> has been saved."
    // and marks the scenario saved, unless it was edited while the files were written; a failure logs
    // "Scenario <name> was not saved.", tells the user and leaves the scenario loaded and unsaved.
    bool StartSave(const QString& path);
    // Saves the player settings into the game folder as the scenario's save does, waiting on the worker (and
    // saying so) while another copy of the program saves there; a failure tells the user "Could not save player
    // settings file." with the reason, which the log holds too. False when a job is busy or nothing could start.
    bool StartPlayerSettingsSave();

    Shell::WorkerThread& Thread() { return thread_; }
    bool IsBusy() const { return thread_.IsBusy(); }

    // The saver of closing and quitting: the same save, waited for.
    bool SaveScenario(const QString& file) override;
    bool IsSaveRunning() const override { return thread_.IsRunning(); }
    void SettleFinishedSave() override { thread_.FinishNow(); }
    void SavePlayerSettings() override;

signals:
    void LoadFinished(bool installed);
    void SaveFinished(bool saved);

private:
    // Writes the planned files on the worker, saying while it waits for the folder; `finish` runs here after.
    bool StartWrite(const char* where, SavePlan plan, std::function<void(bool, const QString&)> finish);

    Shell::WorkerThread thread_;
    bool lastSave_ = false;
    IScenarioSaving* previous_ = nullptr; // the saver this one stands in for while it lives
};

// The "skipped" message of a load that skipped `count` entries of its file: empty for none.
QString SkippedEntriesMessage(qsizetype count);

} // namespace Game::File
