// Where the main window and its movable panels were last seen; kept in the settings file between runs.
#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace Game::WindowSettings {

// Where the floating panels first stand: the scale bar at the canvas's top left corner, the depth key below it
// and clear of it at every display scale (the bar is 65 pixels high at 1.0, about 90 at 2.0), so that neither
// covers the other.
inline const QRectF FirstScaleBarBounds{25, 25, 192, 65};
inline const QRectF FirstDepthKeyBounds{25, 130, 165, 127};

extern QRectF DepthKeyBounds;
extern QRectF ScaleBarBounds;
// The main window's frame, title bar and borders included, as for the help window below.
extern QRectF MainWindowBounds;
extern bool IsMaximized;

// Where a window whose bounds were stored opens: whole pixels, at least `minimum` (and 1 x 1), and with its
// `frame` around it no larger than the available area of its screen and inside it. Its screen is the one of
// `screens` (available areas, primary first) that holds the most of the bounds, else the nearest. With no
// screens only the size is seen to.
QRect OnScreen(const QRectF& bounds, QSize minimum, const QList<QRect>& screens, const QMargins& frame = {});

} // namespace Game::WindowSettings

namespace Game {
// The help window's rectangle: set at every start, not stored.
extern QRectF HelpWindowBounds;
} // namespace Game
