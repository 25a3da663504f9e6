// The saves the turn cycle asks for: the set-up file before the first move of an unsaved scenario, and the
// automatic save of each new turn while the "Auto_Save" option is on. The scenario files install the two savers;
// with none installed nothing is written.
#pragma once

#include <functional>

namespace Game::Movement {

struct TurnSaves {
    // Asks for a file and writes the set-up file; false when cancelled or failed (the saver logs why).
    std::function<bool()> SetupFile;
    // Writes the automatic save of the turn in force; false when it failed (logged by the saver).
    std::function<bool()> AutoSave;
};

// Installs the savers; empty functions remove them.
void SetTurnSaves(TurnSaves saves);

// Before the first move of an unsaved scenario (one turn): the set-up file. True when one was written.
bool OfferSetupFile();
// With the auto-save option on: the automatic save of the turn in force. True when one was written.
bool SaveTurnAutomatically();

} // namespace Game::Movement
