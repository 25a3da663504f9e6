/*
 * Copies the selected unit's Location at the call; a later move leaves the result unchanged.
 */
#include "view/SelectedUnitPoint.h"

#include "model/Status.h"
#include "model/Unit.h"

namespace Game::Display {

std::optional<QPointF> SelectedUnitPoint()
{
    if (!Game::Status::SelectedUnit)
        return std::nullopt;
    return Game::Status::SelectedUnit->Location;
}

} // namespace Game::Display
