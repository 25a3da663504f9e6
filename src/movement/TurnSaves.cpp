/*
 * Holds one pair of save functions for the whole program and calls each only when its condition is
 * met; a save skipped, cancelled or failed gives the caller the same false.
 */
#include "movement/TurnSaves.h"

#include "model/Game.h"
#include "model/Status.h"
#include "shell/App.h"

namespace Game::Movement {
namespace {

TurnSaves& Installed()
{
    static TurnSaves saves;
    return saves;
}

} // namespace

void SetTurnSaves(TurnSaves saves)
{
    Installed() = std::move(saves);
}

bool OfferSetupFile()
{
    if (TurnArray.size() != 1 || Status::IsScenarioSaved || !Installed().SetupFile)
        return false;
    return Installed().SetupFile();
}

bool SaveTurnAutomatically()
{
    if (!App::IsAutoSave || !Installed().AutoSave)
        return false;
    return Installed().AutoSave();
}

} // namespace Game::Movement
