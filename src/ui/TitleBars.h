// What the windows that float above the main window ask of a window manager for their title bars: one call each,
// so that every such window says it the same way.
#pragma once

class QWidget;

namespace Ui {

// The buttons a title bar may have besides its title.
enum class TitleButtons { None, Close };

// Made before the window is shown. A window with a parent becomes a dialog transient for it, which the window
// manager keeps above it; one without stays an ordinary window. Its title bar asks for `buttons` only: the Motif
// hints say no other function, which the window managers that read them honour by drawing no other box. Some draw
// the boxes all the same and minimise the window through them, and with it the main window, whose input waits for
// it: the window then comes back whenever the main window is restored or activated. A close through the frame
// reaches the window's closeEvent like any other.
void SetTitleBar(QWidget& window, TitleButtons buttons);

} // namespace Ui
