/*
 * Pairs a map model's extent with the function reading its picture, both chosen by the same flag.
 */
#include "maps/CursorDepthMap.h"

#include "maps/Map.h"
#include "maps/NewMap.h"

namespace Maps {

std::optional<Game::Display::Cursor::DepthMap> CursorDepthMap(bool useNewMap)
{
    namespace Map = Game::Map;
    if (Map::TypeOfMap == Map::NoMap)
        return std::nullopt;
    const Map::MapRect& r = useNewMap ? NewMap::MapBoundary : Map::MapBoundary;
    // The function is passed, not a colour, so pixels are looked up later.
    return Game::Display::Cursor::DepthMap{QRectF(r.Left, r.Top, r.Width, r.Height),
                                           useNewMap ? NewMap::PictureColorAt : Map::PictureColorAt};
}

} // namespace Maps
