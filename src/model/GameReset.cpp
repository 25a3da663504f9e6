// The whole-game reset.
#include "model/GameReset.h"

namespace Game {

void Reset() {}

} // namespace Game
