// Where a unit that a command creates first stands: at the map cursor when it is shown (which hides it, so
// the cursor serves one unit only), else on a copy of the selected unit's position, else at (0, 0).
// The cursor belongs to the view; it hands its state in through a taker, so the model never reads the view.
#pragma once

#include "model/Unit.h"

#include <QPointF>
#include <functional>
#include <optional>

namespace Game::Unit {

// Gives the cursor's map point when the cursor is shown, and hides it; nullopt when it is not shown.
using CursorTaker = std::function<std::optional<QPointF>()>;

// Installs the view's taker; an empty function means no cursor is ever shown.
void SetCursorTaker(CursorTaker taker);

// The cursor's map point through the installed taker (which hides the cursor); nullopt when it is not shown.
// For a command that places several units from one point.
std::optional<QPointF> TakeCursorPoint();

// Places a new unit with the installed taker's cursor.
void PlaceNewUnit(CUnit& unit);
// Places a new unit with the given cursor point (nullopt: the cursor is not shown).
void PlaceNewUnit(CUnit& unit, std::optional<QPointF> cursorPoint);

} // namespace Game::Unit
