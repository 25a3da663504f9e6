// The whole-game reset: the counters, the state of play, the selection, the formations, the turns and units,
// the maps, the display settings and the player's identity, then the main window shows the empty program.
#include "model/GameReset.h"

#include "formations/Formation.h"
#include "maps/Map.h"
#include "maps/NewMap.h"
#include "model/Game.h"
#include "model/Multiplayer.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitNumbers.h"
#include "shell/WindowMainLink.h"
#include "view/DisplaySettings.h"
#include "view/Grid.h"

namespace Game {

void ResetMaps()
{
    Map::Reset();
    NewMap::Reset();
}

void Reset()
{
    Unit::ResetNumbers();
    Status::Reset();
    Status::SelectedUnit.reset();
    Formations::ClearFormations();
    TurnArray.clear();
    UnitArray.clear();
    // The copied unit would name a unit of the scenario that is gone.
    CopiedUnit.reset();
    ResetMaps();
    Display::Reset();
    Display::SetGridLines();
    Multiplayer::Reset();

    auto& window = Shell::WindowMain();
    window.UpdateTitle();
    window.UpdateUnitInfo();
    window.UpdateGameInfo();
    window.UpdateToolBar();
    window.UpdateContainers();
    window.UpdateCanvasMap();
}

} // namespace Game
