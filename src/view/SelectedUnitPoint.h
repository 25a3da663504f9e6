// The world position of the selected unit, for the view operations that centre on it or measure from it.
#pragma once

#include <QPointF>
#include <optional>

namespace Game::Display {

// The selected unit's location in nautical miles; nothing when no unit is selected.
std::optional<QPointF> SelectedUnitPoint();

} // namespace Game::Display
