#include "app/StartUp.h"

#include "app/ControlOptions.h"
#include "files/DirectSaving.h"
#include "files/ScenarioFiles.h"
#include "maps/CursorDepthMap.h"
#include "model/Game.h"
#include "model/UnitPlacement.h"
#include "shell/App.h"
#include "shell/GameFolders.h"
#include "shell/WindowMainLink.h"
#include "view/Colors.h"
#include "view/Cursor.h"
#include "view/DisplaySettings.h"

#include <QDir>
#include <QStringList>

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
// What the start found that the user must see, shown once the main window is there.
QStringList startNotices;

// A save that a kill cut short is finished before anything of it is read: here in the home folder and in
// "Scenarios"; a game folder when a scenario of it is loaded or saved, so that the start does not pay for every
// game kept. Another copy of the program that holds one of them (a home on a share) holds the start a second
// at most: the user is told, and the load or save of a scenario there finishes it later.
void FinishCutShortSaves()
{
    const Shell::LockWait wait{std::chrono::seconds(1), {}};
    startNotices = Game::File::FinishInterruptedSaves(QDir::currentPath(), wait);
    startNotices += Game::File::FinishInterruptedSaves(Game::File::ScenariosFolder(), wait);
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

void ShowStartNotices()
{
    if (!startNotices.isEmpty())
        Shell::WindowMain().ShowMessage(startNotices.join(QStringLiteral("\n\n")));
    startNotices.clear();
}

} // namespace App
