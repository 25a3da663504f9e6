// Where the main window and its movable panels were last seen; kept in the settings file between runs.
#pragma once

#include <QRectF>

namespace Game::WindowSettings {

extern QRectF DepthKeyBounds;
extern QRectF ScaleBarBounds;
extern QRectF MainWindowBounds;
extern bool IsMaximized;

} // namespace Game::WindowSettings

namespace Game {
// The help window's rectangle: set at every start, not stored.
extern QRectF HelpWindowBounds;
} // namespace Game
