// The whole-game reset: back to no scenario loaded, across the model, the formations, the maps and the view.
#pragma once

namespace Game {

void Reset();

} // namespace Game
