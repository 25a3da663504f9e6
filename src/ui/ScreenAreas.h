// The areas of the screens that windows may cover, for placing a window whose bounds were stored.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

namespace Ui {

// The available areas of the screens, the primary screen first.
QList<QRect> AvailableScreens();

// Puts a shown, unmaximised window back on the available areas once the platform knows its frame, which some
// learn only after the window is up: a title bar the window manager put beyond the screen's edge comes back in
// reach. Done once: `fitted` is set then, and until then each move or resize tries again.
void FitFrameOnScreenOnce(QWidget& window, QSize minimum, bool& fitted);

} // namespace Ui
