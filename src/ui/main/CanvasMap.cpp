#include "ui/main/CanvasMap.h"

#include "canvas/CanvasContextMenu.h"
#include "canvas/FrameSnapshot.h"
#include "maps/Map.h"
#include "maps/NewMap.h"
#include "model/Status.h"
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

CanvasMap::CanvasMap(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CanvasMap"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    setMinimumSize(1, 1);
    settleTimer_.setSingleShot(true);
    settleTimer_.setInterval(SettleMilliseconds);
    connect(&settleTimer_, &QTimer::timeout, this, &CanvasMap::Settle);
}

void CanvasMap::UnitsChanged()
{
    caches_.UnitsChanged();
    update();
}

void CanvasMap::MapChanged()
{
    caches_.Forget();
    update();
}

void CanvasMap::FollowCopyMode()
{
    if (Game::Status::IsCopyMode)
        setCursor(Qt::DragCopyCursor);
    else if (cursor().shape() == Qt::DragCopyCursor)
        setCursor(Qt::ArrowCursor);
}

void CanvasMap::Settle()
{
    settleTimer_.stop();
    if (size() != settled_)
        ResizeMapPictures(size());
    update();
}

// Both map kinds are given the canvas's size; each makes its picture only while a map of its kind is loaded.
void CanvasMap::ResizeMapPictures(QSize size)
{
    Game::Map::ResizePicture(size.width(), size.height());
    NewMap::ResizePicture(size.width(), size.height());
    settled_ = size;
    caches_.Forget();
}

void CanvasMap::paintEvent(QPaintEvent* event)
{
    Shell::Guarded("WindowMain.CanvasMap.Paint", [&] {
        // A map reset forgets the size of its picture; the first paint after it gives the settled size again.
        const QSize picture = Game::Status::UseNewMap ? NewMap::PictureSize() : Game::Map::PictureSize();
        if (picture != settled_ && !settleTimer_.isActive())
            ResizeMapPictures(size());
        PaintIntoFrame(event->rect());
        QPainter painter(this);
        Game::Display::Blit(painter, frame_, event->rect());
    });
    Shell::PaintFailures().EndPass();
}

// The layers set many of their pixels themselves, which they can only in a picture of their own: a painter on the
// window would leave them to its slower general drawing. The frame is painted there, then laid onto the window.
void CanvasMap::PaintIntoFrame(const QRect& exposed)
{
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    if (frame_.size() != device)
        frame_ = QImage(device, QImage::Format_ARGB32_Premultiplied);
    frame_.setDevicePixelRatio(ratio);
    QPainter painter(&frame_);
    if (exposed != rect())
        painter.setClipRect(exposed);
    Game::Display::PaintFrame(painter, Game::Display::FrameSnapshot::Take(size(), exposed, ratio), caches_);
}

void CanvasMap::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (settled_.isEmpty())
        ResizeMapPictures(size()); // the first size needs no waiting
    else
        settleTimer_.start();
}

void CanvasMap::Apply(const Game::Display::MouseResult& result)
{
    if (result.Pointer)
        setCursor(*result.Pointer);
    if (result.Repaint)
        update();
}

void CanvasMap::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    const QPoint at = event->position().toPoint();
    const Game::Display::MouseResult result =
        mouse_.Down({at.x(), at.y(), event->button() == Qt::RightButton,
                     event->modifiers().testFlag(Qt::ShiftModifier)},
                    size());
    claimed_ = result.Claimed;
    Apply(result);
}

void CanvasMap::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->buttons() == Qt::NoButton)
        Apply(mouse_.Move(at.x(), at.y()));
    else if (claimed_)
        Apply(mouse_.Drag(at.x(), at.y()));
}

void CanvasMap::mouseReleaseEvent(QMouseEvent* event)
{
    if (!claimed_ || event->buttons() != Qt::NoButton)
        return;
    claimed_ = false;
    Apply(mouse_.Up());
}

void CanvasMap::wheelEvent(QWheelEvent* event)
{
    const int qtDelta = event->angleDelta().y();
    Apply(mouse_.Wheel(Game::Display::CanvasMouse::WheelDelta(qtDelta), size()));
    event->accept();
}

QMenu* CanvasMap::ContextMenu()
{
    const QStringList items = Game::Display::OfferedContextMenuItems();
    if (items.isEmpty())
        return nullptr;
    auto* menu = new QMenu(this);
    for (const QString& item : items)
        connect(menu->addAction(item), &QAction::triggered, this, [this, item] {
            if (const auto pointer = Game::Display::ContextMenuAction(item))
                setCursor(*pointer);
            update();
        });
    return menu;
}

void CanvasMap::contextMenuEvent(QContextMenuEvent* event)
{
    // A right press reached the mouse rules first and chose the selection the menu is about.
    QPointer<QMenu> menu = ContextMenu();
    if (!menu)
        return;
    menu->exec(event->globalPos());
    delete menu;
}
