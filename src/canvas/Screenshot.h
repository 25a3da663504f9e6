// "Save Map Screenshot": the map canvas's picture written to the chosen file as PNG, whatever extension the name
// has, so a name typed without ".png" (or with another) still gives a PNG file.
#pragma once

#include <QImage>
#include <QString>

namespace Game::Display {

// Writes the picture whole (a failed write keeps the old file); false, with the log line
// "Map screenshot <path> could not be saved.", when it cannot.
bool SaveScreenshot(const QImage& picture, const QString& path);

} // namespace Game::Display
