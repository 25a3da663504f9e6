// The 29 named display colours and their JSON form ("Colors" in config.json and palette files).
#pragma once

#include "shell/Json.h"

namespace Game::Display::Colors {

// Sets the colours from a "Colors" object; failures are logged here and never reach the caller.
void LoadColors(const Shell::Json::Value& colors);
// The "Colors" object of the current colours (an empty object when it fails).
Shell::Json::Value SaveColors();

} // namespace Game::Display::Colors
