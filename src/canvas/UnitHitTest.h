// Which unit a click on the map canvas hits: units on the map at the movement clock (or shown as sunk) whose symbol
// the side shown sees drawn, each with a square hit box of the symbol's size, edges included. Repeated clicks on a stack
// of units step from the selected one to the next in the unit list, and from its end back to its front.
#pragma once

#include "model/Game.h"

namespace Game::Display {

// The unit under canvas point (x, y), or nullptr. Changes nothing; logs "Exception at WindowMain.SearchForUnit"
// and gives nullptr on failure.
UnitPtr SearchForUnit(int x, int y);

// Drops the selection of another side's unit that the side shown no longer sees on the map at the movement clock
// (its record ended, or the unit gone), as a replay or a move carries the clock on: the selection square never
// keeps tracking a lost contact. The unit of an open editor stays selected. Announces the change; logs
// "Exception at WindowMain.DropSelectionOutOfSight" on failure.
void DropSelectionOutOfSight();

} // namespace Game::Display
