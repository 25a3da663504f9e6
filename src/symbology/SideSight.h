// What a viewer learns of the units outside the map, by the map's own tests: the lists, menus and labels of a
// player's file show a unit only where his side's map shows it, and name it only with what his side's record
// shows of it.
#pragma once

#include "model/Unit.h"
#include "symbology/PaintContext.h"

namespace Game::SymbolGenerator {

// A player's file is loaded (the loaded file's side is not "Referee").
bool IsPlayerView();

// The moment's context for the viewer: the side shown, which in a player's file is the player's side.
PaintContext ViewerContext();

// The map shows the unit's symbol to the side of the context at its clock: the symbol pass's own tests, the
// view's extent left aside.
bool SeenOnMap(const UnitView& view, const PaintContext& context);

// The side of the view sees the unit as it is: the unit is of that side (or the side shown is "All"), or a neutral
// reference point, which every side sees.
bool SeenAsItIs(const UnitView& view);

// The unit's line parts as the side of its view is shown them: another side's unit without its name and class
// unless its record in force shows them; a neutral reference point and a unit of the side itself as they are.
Unit::LineParts PartsSeen(const UnitView& view);

// The unit as the side is shown it in a line: the track number, the name where the record shows it, and in
// parentheses the side and type it is shown as ("4109  (Red Cruiser)"). A unit of the side itself, or a
// neutral reference point, gets its own short line; a unit the side holds no record of in force gets nothing.
QString PerceivedLine(const UnitView& view);

} // namespace Game::SymbolGenerator
