// The scenario files' own savers: for closing the window and quitting a scenario, a saver that saves on the
// calling thread and so is never still running (a saver with a thread of its own may take its place); for the
// turn cycle, the set-up file and the automatic save. Start-up installs them.
#pragma once

#include "files/ScenarioSaving.h"

namespace Game::File {

class DirectSaving final : public IScenarioSaving {
public:
    bool SaveScenario(const QString& file) override;
    bool IsSaveRunning() const override { return false; }
    void SavePlayerSettings() override;
};

// Installs the one DirectSaving and the turn cycle's savers.
void InstallSavers();

} // namespace Game::File
