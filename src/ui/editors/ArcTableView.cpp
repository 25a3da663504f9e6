/*
 * Turns mouse and key events into the arc table's own gestures: a click on a colour cell, a drag
 * of a row by one of its check cells, and Space on a check cell. The press records which gesture
 * may follow, in colourPress_ or dragFrom_, and the move and release handlers branch on that until
 * the release clears it. The view changes no arc; it emits signals for the panel to act on. Other
 * events go on to PanelListView.
 */
#include "ui/editors/ArcTableView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ArcTableView::ArcTableView(const Editors::ArcPanelRow& row, QWidget* parent) : PanelListView(parent), row_(row) {}

// A point below the last row counts as the last row: with 4 rows that is 3. An empty table gives
// -1, for which paintEvent draws no line.
int ArcTableView::DropRow(int y) const
{
    const int rows = model() ? model()->rowCount() : 0;
    const int at = rowAt(y);
    return at >= 0 ? at : rows - 1;
}

void ArcTableView::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // The base class never sees this press, so it neither selects the row nor reports a click; the
    // row is selected only if colourPressSelects asks for it.
    if (event->button() == Qt::LeftButton && columnAt(at.x()) == Editors::ArcColour) {
        colourPress_ = true;
        if (row_.colourPressSelects)
            SelectRow(rowAt(at.y()));
        event->accept();
        return;
    }
    // Only a candidate for a drag so far. The press still goes to the base class, so that a plain
    // click works as usual.
    if (event->button() == Qt::LeftButton && row_.reorders && Editors::IsCheckColumn(columnAt(at.x())) &&
        rowAt(at.y()) >= 0) {
        dragFrom_ = rowAt(at.y());
        pressAt_ = at;
    }
    PanelListView::mousePressEvent(event);
}

void ArcTableView::mouseMoveEvent(QMouseEvent* event)
{
    // While a drag is possible or a colour cell is held, moves are kept from the base class, which
    // could otherwise extend the selection.
    if (dragFrom_ < 0) {
        if (!colourPress_)
            PanelListView::mouseMoveEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    // The distance is the sum of both axes: 6 across and 4 down count as 10. Once begun, the drag
    // goes on even if the pointer returns to its start.
    if (!dragging_ && (at - pressAt_).manhattanLength() >= QApplication::startDragDistance())
        dragging_ = true;
    if (dragging_) {
        dropRow_ = DropRow(at.y());
        viewport()->update();
    }
}

void ArcTableView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (colourPress_) {
        colourPress_ = false;
        event->accept();
        // Names the row under the release, not the one pressed; it is -1 below the last row.
        emit ColourReleased(rowAt(at.y()));
        return;
    }
    if (dragging_) {
        // Both rows are read before EndDrag, which resets dragFrom_ to -1.
        const int from = dragFrom_, to = DropRow(at.y());
        EndDrag();
        // The press began a drag, not a click: the list neither toggles a box nor reports a click.
        setState(QAbstractItemView::NoState);
        event->accept();
        if (to != from)
            emit RowDropped(from, to);
        return;
    }
    // A press that never travelled far enough is an ordinary click, so its candidate is dropped
    // and the base class finishes it.
    EndDrag();
    PanelListView::mouseReleaseEvent(event);
}

void ArcTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a quick pair counts as a press of its own, so fast clicks on a box or a
    // colour cell are not lost.
    mousePressEvent(event);
}

void ArcTableView::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    if (event->key() == Qt::Key_Space && !row_.listTogglesChecks && current.isValid() &&
        Editors::IsCheckColumn(current.column())) {
        // Holding Space flips the box once: repeats are accepted but not reported, so they do not
        // reach the base class either.
        if (!event->isAutoRepeat())
            emit CheckKeyed(current);
        event->accept();
        return;
    }
    PanelListView::keyPressEvent(event);
}

void ArcTableView::paintEvent(QPaintEvent* event)
{
    // The cells are painted first, so the drop line lies on top of them.
    PanelListView::paintEvent(event);
    if (!dragging_ || dropRow_ < 0)
        return;
    // Where the dragged row will stand: above the row it is dropped on when it comes from below, else under it.
    const int y = dropRow_ < dragFrom_ ? rowViewportPosition(dropRow_)
                                       : rowViewportPosition(dropRow_) + rowHeight(dropRow_) - 1;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Text), 2));
    painter.drawLine(0, y, viewport()->width(), y);
}

void ArcTableView::EndDrag()
{
    // Noted before the reset, so the viewport is repainted only if a drop line may be showing.
    const bool shown = dragging_;
    dragFrom_ = -1;
    dragging_ = false;
    dropRow_ = -1;
    if (shown)
        viewport()->update();
}
