// The areas of the screens that windows may cover, for placing a window whose bounds were stored.
#pragma once

#include <QList>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QRectF>
#include <QSize>

class QWidget;

namespace Ui {

// The available areas of the screens, the primary screen first.
QList<QRect> AvailableScreens();

// Puts a window's frame, title bar and borders included, at a stored rectangle kept on an available screen, and
// tells which frame the window holds, to be stored again. A platform that draws frames itself knows the frame at
// once; a window manager frames a window only once it is up, so the window opens with its content at the
// rectangle and is placed again, once, when it is first shown framed: a title bar never lies beyond the screen's
// edge. Made before the window is shown; a child of the window.
class FramePlacement : public QObject {
public:
    // `minimum` is the least size of the window's content.
    FramePlacement(QWidget& window, const QRectF& stored, QSize minimum);

    // Shows the window; maximised, once it is placed, so that restoring it gives the frame placed.
    void Show(bool maximised);

    // The frame of the window as it is when neither maximised nor minimised; until it was placed with its frame
    // known, the frame it is to have.
    QRect NormalFrame() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceWhenFramed();
    // The window's content inside the planned frame, as the frame is known now.
    void Place();

    QWidget& window_;
    QRect planned_;
    QSize minimum_;
    QMargins margins_;
    bool placed_ = false;
    bool maximise_ = false;
};

} // namespace Ui
