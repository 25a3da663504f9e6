#include "shell/WindowSettings.h"

namespace Game::WindowSettings {
QRectF DepthKeyBounds(25, 25, 165, 127);
QRectF ScaleBarBounds(25, 25, 192, 65);
QRectF MainWindowBounds(20, 20, 1125, 850);
bool IsMaximized = false;
} // namespace Game::WindowSettings

namespace Game {
QRectF HelpWindowBounds(10, 10, 600, 800);
} // namespace Game
