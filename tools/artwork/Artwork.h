// The artwork tool's painters: each writes its pictures into the output folder and returns false on failure.
#pragma once

#include <QString>

namespace Artwork {

bool DrawToolbarIcons(const QString& folder);
// The twelve CWS sheets: "<side>_color_filled.png", "<side>_color_unfilled.png", "<side>_mono_filled.png".
bool DrawSymbolSheets(const QString& folder);
// "modern_ntds_symbols.png".
bool DrawNtdsSheet(const QString& folder);
// "ww2.png", "commodore_port.png", "commodore_starboard.png".
bool DrawWw2Pictures(const QString& folder);

} // namespace Artwork
