// What the windows that float above the main window ask of a window manager for their title bars: one call each,
// so that every such window says it the same way.
#pragma once

class QWidget;

namespace Ui {

// The buttons a title bar may have besides its title.
enum class TitleButtons { None, Close };

// Made before the window is shown. A window with a parent becomes a dialog transient for it, which the window
// manager keeps above it; one without stays an ordinary window. Its title bar asks for `buttons` only: the Motif
// hints say no other function, which the window managers that read them honour by drawing no other box. Some
// (openbox) read the functions for moving and resizing only, and would minimise such a dialog with the main window
// it stands on, blanking the whole program: the window's type is a tool bar's as well (the dialog's after it), which
// those window managers neither minimise nor maximise; the close they may keep. One that minimises it all the same
// brings it back whenever the main window is restored or activated. A close through the frame reaches the
// window's closeEvent like any other.
void SetTitleBar(QWidget& window, TitleButtons buttons);

} // namespace Ui
