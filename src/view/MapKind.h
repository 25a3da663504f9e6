// Which kind of map the scenario uses. The view reads it (the display reset clears it, the depth readout and the
// canvas ask it) below the map models that set it, so it lives here rather than with them.
#pragma once

namespace Game::Map {

inline constexpr int NoMap = 0, RasterMap = 1, PolygonMap = 2, LayeredMap = 3;

inline int TypeOfMap = NoMap;

} // namespace Game::Map
