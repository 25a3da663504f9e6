#include "ui/TitleBars.h"

#include "ui/main/WindowMain.h"

#include <QEvent>
#include <QWidget>

namespace Ui {

namespace {

// Watches the main window for the moments a user expects the program back: restored, or clicked.
class BackWithMainWindow : public QObject {
public:
    explicit BackWithMainWindow(QWidget& window) : QObject(&window), window_(window)
    {
        if (WindowMain* main = WindowMain::Instance())
            main->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool back = event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowStateChange;
        if (back && !static_cast<const QWidget*>(watched)->isMinimized() && window_.isVisible() &&
            window_.isMinimized()) {
            window_.showNormal();
            window_.raise();
            window_.activateWindow();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
};

// Gives the window the type of a tool bar once its native window is made, before it is shown: Qt writes the
// attribute only onto a native window there is, and one made early, before the window is built, leaves the
// window's controls without the keyboard focus a click should give them.
class ToolBarType : public QObject {
public:
    explicit ToolBarType(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WinIdChange)
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void SetTitleBar(QWidget& window, TitleButtons buttons)
{
    // Qt's xcb platform turns these flags into Motif hints whose functions are moving, resizing and the buttons
    // named, and nothing else.
    Qt::WindowFlags flags = (window.parentWidget() ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint;
    if (buttons == TitleButtons::Close)
        flags |= Qt::WindowCloseButtonHint;
    window.setWindowFlags(flags);
    new ToolBarType(window);
    new BackWithMainWindow(window);
}

} // namespace Ui
