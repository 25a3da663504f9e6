/*
 * Reads the boundary afresh at each call, by the kind of map in use, and hands back a copy.
 */
#include "maps/MapExtent.h"

#include "maps/Map.h"
#include "maps/NewMap.h"

namespace Maps {

std::optional<QRectF> MapExtent()
{
    namespace Map = Game::Map;
    if (Map::TypeOfMap == Map::NoMap)
        return std::nullopt;
    const Map::MapRect& r = Map::TypeOfMap == Map::LayeredMap ? NewMap::MapBoundary : Map::MapBoundary;
    return QRectF(r.Left, r.Top, r.Width, r.Height);
}

} // namespace Maps
