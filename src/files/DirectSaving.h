// The scenario files' own saver for closing the window and quitting a scenario: it saves on the calling thread
// and so is never still running. Start-up installs it; a saver with a thread of its own may take its place.
#pragma once

#include "files/ScenarioSaving.h"

namespace Game::File {

class DirectSaving final : public IScenarioSaving {
public:
    bool SaveScenario(const QString& file) override;
    bool IsSaveRunning() const override { return false; }
    void SavePlayerSettings() override;
};

// Installs the one DirectSaving.
void InstallDirectSaving();

} // namespace Game::File
