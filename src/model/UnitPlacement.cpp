// The starting position of a unit made by a command.
#include "model/UnitPlacement.h"

#include "model/Status.h"

namespace Game::Unit {
namespace {

// Keeping the taker inside a function ensures it is constructed before its first use, whichever
// caller comes first.
CursorTaker& Taker()
{
    static CursorTaker taker;
    return taker;
}

} // namespace

void SetCursorTaker(CursorTaker taker)
{
    Taker() = std::move(taker);
}

std::optional<QPointF> TakeCursorPoint()
{
    // The test is needed because calling an empty std::function throws.
    return Taker() ? Taker()() : std::nullopt;
}

void PlaceNewUnit(CUnit& unit)
{
    PlaceNewUnit(unit, TakeCursorPoint());
}

// Takes the point as given and leaves the cursor alone, so one taken point can place several
// units.
void PlaceNewUnit(CUnit& unit, std::optional<QPointF> cursorPoint)
{
    if (cursorPoint)
        unit.Location = *cursorPoint;
    else if (Status::SelectedUnit)
        unit.Location = Status::SelectedUnit->Location;
    else
        unit.Location = QPointF(0, 0);
}

} // namespace Game::Unit
