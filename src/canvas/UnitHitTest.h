// Which unit a click on the map canvas hits: units on the map at the movement clock (or shown as sunk) whose symbol
// the side shown sees drawn, each with a square hit box of the symbol's size, edges included. Repeated clicks on a stack
// of units step from the selected one to the next in the unit list, and from its end back to its front.
#pragma once

#include "model/Game.h"

namespace Game::Display {

// The unit under canvas point (x, y), or nullptr. Changes nothing; logs "Exception at WindowMain.SearchForUnit"
// and gives nullptr on failure.
UnitPtr SearchForUnit(int x, int y);

} // namespace Game::Display
