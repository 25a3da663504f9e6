// The player's identity reset.
#include "model/Multiplayer.h"

#include "model/Status.h"
#include "shell/Failure.h"

namespace Game::Multiplayer {

void Reset()
{
    Shell::Guarded("Game.Multiplayer.Reset", [] {
        UnitsUnderControl.clear();
        PlayerName = Status::PlayerSide;
    });
}

} // namespace Game::Multiplayer
