// The whole-game reset: back to no scenario loaded, across the model, the formations, the maps and the view.
#pragma once

namespace Game {

// Resets every module that holds scenario state and refreshes the main window. The resets it calls log their
// own failures; a failure of its own steps passes to the caller.
void Reset();

// Clears both map models; the whole-game reset and the clearing before a side file call it.
void ResetMaps();

} // namespace Game
