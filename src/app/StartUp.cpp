#include "app/StartUp.h"

#include "app/ControlOptions.h"
#include "files/DirectSaving.h"
#include "files/ScenarioFiles.h"
#include "maps/CursorDepthMap.h"
#include "model/Game.h"
#include "model/UnitPlacement.h"
#include "shell/App.h"
#include "shell/GameFolders.h"
#include "view/Colors.h"
#include "view/Cursor.h"
#include "view/DisplaySettings.h"

#include <QDir>

namespace App {

void StartUp()
{
    Game::Display::Colors::Reset();
    // No reset changes the symbol set or the unit of distance: only a start, the options and a player file do.
    Game::CurrentSymbolSet = 0;
    Game::Display::CurrentUnitOfDistance = Game::Display::UnitNauticalMiles;
    // The model places new units without reading the view: the view hands its cursor in.
    Game::Unit::SetCursorTaker(&Game::Display::Cursor::TakeForNewUnit);
    // The view's depth readout reads the maps above it through what they hand in.
    Game::Display::Cursor::InstallDepthMapSource(&Maps::CursorDepthMap);
    // Closing the window, quitting a scenario and the turn cycle save through the scenario files.
    Game::File::InstallSavers();
}

namespace {
// A save that a kill cut short is finished before anything of it is read: here in the home folder, in
// "Scenarios" and in the game folders kept there; any other game folder when a scenario of it is loaded.
void FinishCutShortSaves()
{
    Game::File::FinishInterruptedSaves(QDir::currentPath());
    const QDir scenarios(Game::File::ScenariosFolder());
    Game::File::FinishInterruptedSaves(scenarios.path());
    for (const QString& folder : scenarios.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        Game::File::FinishInterruptedSaves(scenarios.filePath(folder));
}
} // namespace

// Every step runs even when the log file could not be created: the log then lives in memory.
void EventOpen()
{
    CreateErrorLog();
    ResetControlOptions();
    Randomizer() = Shell::Randomizer();
    Game::File::CheckGameFolders();
    FinishCutShortSaves();
    LoadControlOptions();
}

} // namespace App
