// The 29 named display colours, their defaults and their JSON form ("Colors" in config.json and palette files).
#pragma once

#include "shell/Color.h"
#include "shell/Json.h"

namespace Game::Display::Colors {

extern Color BackgroundColor, BlueForColor, BlueWaypointColor, CityColor, CountryColor, CursorColor, GridColor,
    MapCoastColor, MapLandColor, MapBorderColor, MapOceanColor, NeutralForColor, NeutralWaypointColor, Overlay1Color,
    Overlay2Color, Overlay3Color, Overlay4Color, RedForColor, RedWaypointColor, SelectionRectColor, SpeedLeaderColor,
    TextTagColor, UnknownForColor, Depth1Color, Depth2Color, Depth3Color, Depth4Color, Depth5Color, WaterLabelColor;

// The colour of depth band 1 to 5 (nothing for another band).
const Color* DepthColor(int band);

// Sets the 29 colours to their defaults.
void Reset();
// Sets the colours from a "Colors" object; failures are logged here and never reach the caller.
void LoadColors(Shell::Json::Node colors);
// The "Colors" object of the current colours (an empty object when it fails).
Shell::Json::Value SaveColors();

} // namespace Game::Display::Colors
