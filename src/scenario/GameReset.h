// The resets of the program's module state, as one table: a row per piece of state, saying whether the whole-game
// reset clears it, whether the clearing before a side file clears it, and how. Both read the table, so they cannot
// drift apart; state that no reset clears has its row too, saying why.
#pragma once

#include <vector>

namespace Game {

struct ResetRow {
    const char* What;
    bool WholeReset;       // cleared by Game::Reset
    bool SideFileClearing; // cleared by Game::ClearScenario
    void (*Clear)();       // nullptr where no reset clears it
    const char* Why;       // why a reset leaves it; empty where both clear it
};

// Every row, in the order the resets run them.
const std::vector<ResetRow>& ResetTable();

// Back to no scenario loaded: runs every row the whole reset clears, then announces ScenarioReset. The resets it
// calls log their own failures; a failure of its own steps passes to the caller. The display centres on the canvas
// size the view keeps (Display::CanvasSize), not on the window's.
void Reset();

// Empties the scenario before a side file is installed in its place: every row of the reset table that the
// side-file clearing clears (counters, status, selection, copied unit, formations, turns, units, maps, units under
// control), then announces ScenarioReset. The display settings and the player name stay.
// Failures pass to the caller (the install step's handler).
void ClearScenario();

// Clears both map models; the whole-game reset and the clearing before a side file call it.
void ResetMaps();

} // namespace Game
