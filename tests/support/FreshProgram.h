// What a fresh program holds that no reset clears (the rows the reset table keeps, with why): the turn interval,
// the move speed, the symbol set, the kind of game. A test that changed one must not hand it to the next, so
// both fresh-program fixtures set them back before the program starts.
#pragma once

#include "model/Game.h"
#include "model/Status.h"
#include "movement/MoveTimer.h"

namespace Testing {

inline void RestoreKeptState()
{
    Game::Status::CurrentTurnInterval = Game::DateInterval{};
    Game::Movement::IsInstantMovement = true;
    Game::Movement::LastSpeedRow = 0;
    Game::CurrentSymbolSet = 0;
    Game::IsIntegerFile = false;
    Game::TypeOfGame = 0;
}

} // namespace Testing
