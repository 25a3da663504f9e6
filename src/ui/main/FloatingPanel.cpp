/*
 * Lets the user drag a child widget about its parent and keeps its place in a rectangle owned by
 * the caller. A press notes the point held, each move shifts the panel and writes the rectangle,
 * and a release ends the drag. Place only reads the rectangle, which is why a panel pushed inward
 * by a small canvas can return later.
 */
#include "ui/main/FloatingPanel.h"

#include "canvas/FloatingPanels.h"
#include "shell/Failure.h"

#include <QEvent>
#include <QMouseEvent>

FloatingPanel::FloatingPanel(QRectF& storedBounds, QWidget* canvas, const char* name)
    : QWidget(canvas), stored_(storedBounds), mouseDown_(QByteArray(name) + ".MouseDown"),
      mouseDrag_(QByteArray(name) + ".MouseDrag"), canvasResize_(QByteArray(name) + ".CanvasResize")
{
    setObjectName(QString::fromLatin1(name));
    setToolTip(QStringLiteral("Click and drag to reposition."));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::SizeAllCursor);
    if (canvas)
        canvas->installEventFilter(this);
}

QRect FloatingPanel::Inside(const QRect& wanted) const
{
    return parentWidget() ? Game::Display::KeepInside(wanted, parentWidget()->size()) : wanted;
}

void FloatingPanel::Place(QSize size)
{
    // The fraction is cut off, so a stored left of 10.7 places the panel at 10.
    const QPoint stored(int(stored_.left()), int(stored_.top()));
    setGeometry(Inside(QRect(stored, size)));
}

void FloatingPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    Shell::Guarded(mouseDown_.constData(), [&] { mouseOffset_ = event->position().toPoint(); });
    // Accepted so that the press does not travel on to the canvas beneath.
    event->accept();
}

// The point pressed stays under the pointer; every step is stored, so a refresh mid-drag leaves the panel there.
void FloatingPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (!mouseOffset_ || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    Shell::Guarded(mouseDrag_.constData(), [&] {
        // Positions are relative to the panel, which moves along. Pressed at (10, 5) with the
        // pointer now at (14, 5), the step is (4, 0); after the move the pointer is at (10, 5)
        // again.
        const QPoint step = event->position().toPoint() - *mouseOffset_;
        setGeometry(Inside(geometry().translated(step)));
        // Stores the geometry after Inside has corrected it, not the place the pointer asked for.
        stored_ = QRectF(geometry());
    });
    event->accept();
}

void FloatingPanel::mouseReleaseEvent(QMouseEvent* event)
{
    mouseOffset_.reset();
    QWidget::mouseReleaseEvent(event);
}

// A canvas that shrinks takes the panel along; grown again, it shows the panel at its stored place.
bool FloatingPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Shell::Guarded(canvasResize_.constData(), [this] { Place(size()); });
    return QWidget::eventFilter(watched, event);
}
