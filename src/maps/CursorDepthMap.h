// The map models as the cursor's depth readout sees them. Start-up hands this to the cursor, which sits below
// the maps and cannot read them itself.
#pragma once

#include "view/Cursor.h"

namespace Maps {

// The layered map's (useNewMap) or else the raster or polygon map's extent and picture; nothing while no map is
// loaded.
std::optional<Game::Display::Cursor::DepthMap> CursorDepthMap(bool useNewMap);

} // namespace Maps
