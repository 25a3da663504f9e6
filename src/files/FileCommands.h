// The File menu's scenario commands and the Units menu's template commands, apart from the menu: each asks the
// window link for its file and hands the long work to the load and save thread.
#pragma once

namespace Game::File {

class ScenarioThreads;

namespace Commands {

// Asks for a file (no filter) and loads it; a cancelled dialog or a missing file ends quietly. The saved flag is
// cleared first, as for any scenario that replaces the one in memory.
void LoadScenario(ScenarioThreads& threads);
// A player's own settings first, then another file loaded in place of the side file.
void UpdateCurrentScenario(ScenarioThreads& threads);
// Asks for the referee file and saves; a cancelled or refused choice saves nothing.
void SaveScenario(ScenarioThreads& threads);
void SavePlayerData(ScenarioThreads& threads);
void ImportMoveOrders();

// A unit from a template file, in the referee's view only and not while a replay, an editor or relocate mode
// is on; it is selected and its editor opens.
void ImportUnit();
void ExportUnit();

} // namespace Commands
} // namespace Game::File
