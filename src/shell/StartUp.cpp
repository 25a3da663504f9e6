#include "shell/StartUp.h"

#include "files/DirectSaving.h"
#include "model/UnitPlacement.h"
#include "view/Colors.h"
#include "view/Cursor.h"

namespace App {

void StartUp()
{
    Game::Display::Colors::Reset();
    // The model places new units without reading the view: the view hands its cursor in.
    Game::Unit::SetCursorTaker(&Game::Display::Cursor::TakeForNewUnit);
    // Closing the window, quitting a scenario and the turn cycle save through the scenario files.
    Game::File::InstallSavers();
}

} // namespace App
