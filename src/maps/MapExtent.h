// The extent of the map the scenario uses, for what measures against the whole map, such as the widest position a
// list may have to show: the layered map's, or the raster or polygon map's.
#pragma once

#include <QRectF>
#include <optional>

namespace Maps {

// In world miles; nothing while no map is loaded.
std::optional<QRectF> MapExtent();

} // namespace Maps
