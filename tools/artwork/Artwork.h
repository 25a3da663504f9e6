// The artwork tool's painters: each writes its pictures into the output folder and returns false on failure.
#pragma once

#include <QString>

namespace Artwork {

bool DrawToolbarIcons(const QString& folder);

} // namespace Artwork
