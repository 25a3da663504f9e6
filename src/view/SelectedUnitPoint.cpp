#include "view/SelectedUnitPoint.h"

namespace Game::Display {

std::optional<QPointF> SelectedUnitPoint()
{
    return std::nullopt;
}

} // namespace Game::Display
