/*
 * Shows a waypoint editor's rows and turns mouse input into selecting, cell editing or row
 * dragging. A press asks the editor what the cell does; one that selects arms a drag, moves past
 * the system's drag distance start it and track a gap between rows, and the release turns that gap
 * into a reorder. Painting reads the same drag state to draw the drop line. Selection runs both
 * ways between the table and the editor.
 */
#include "ui/dialogs/WaypointListView.h"

#include "editors/WaypointEditor.h"
#include "ui/editors/TypedCellDelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

WaypointListView::WaypointListView(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A click opens a cell (the editor's rules say which); F2 opens the current one.
    setEditTriggers(QAbstractItemView::EditKeyPressed);
    // A cell left as it opened commits nothing: its rounded Distance or X would move the waypoint.
    setItemDelegate(new TypedCellDelegate(this));
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setSortingEnabled(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSortIndicatorShown(false);
}

// The model is set before the selection connection is made, because setModel gives the view a new
// selection model.
void WaypointListView::SetEditor(Editors::WaypointEditor* editor)
{
    editor_ = editor;
    setModel(editor);
    connect(editor, &Editors::WaypointEditor::SelectedRowChanged, this, &WaypointListView::ShowSelectedRow);
    // Keys that move through the list move the editor's selected row too.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // The current row can change without being selected, as when focusInEvent clears
                // it with NoUpdate; the editor is not told of such a change.
                if (editor_ && selectionModel()->isRowSelected(current.row(), {}))
                    editor_->HighlightSelectedWaypoint(current.row());
            });
}

void WaypointListView::ShowSelectedRow(int row)
{
    if (row < 0) {
        clearSelection();
        return;
    }
    const QModelIndex index = model()->index(row, 0);
    // The selection changes before the current row is announced, so the handler in SetEditor finds
    // the row selected and passes it back to the editor.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

int WaypointListView::DropGapAt(QPoint point) const
{
    const int row = rowAt(point.y());
    if (!editor_ || row < 0 || row >= editor_->WaypointRows())
        return -1;
    const QRect cell = visualRect(model()->index(row, 0));
    // The half of the row decides: if row 2 spans y 40 to 59, its centre is 49, so a point at 45
    // gives gap 2 and one at 50 gives gap 3.
    return point.y() < cell.center().y() ? row : row + 1;
}

void WaypointListView::focusInEvent(QFocusEvent* event)
{
    // The table's own focus makes its first cell current, which is drawn as if it were open.
    const bool hadCurrent = currentIndex().isValid();
    QTableView::focusInEvent(event);
    if (!hadCurrent && currentIndex().isValid()) {
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
        viewport()->update();
    }
}

void WaypointListView::mousePressEvent(QMouseEvent* event)
{
    if (!editor_ || event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    const int row = rowAt(at.y());
    const int column = columnAt(at.x());
    setFocus(Qt::MouseFocusReason);
    // Told of every left press, including one below the rows, where row is -1.
    editor_->PressAt(row);
    if (row < 0 || column < 0)
        return;
    switch (editor_->CellClick(row, column)) {
    case Editors::WaypointEditor::Click::Ignored: return;
    case Editors::WaypointEditor::Click::Selects:
        // Only a press that selects sets dragRow_, so a move after any other press starts no drag.
        dragRow_ = row;
        pressAt_ = at;
        return;
    case Editors::WaypointEditor::Click::Edits: edit(model()->index(row, column)); return;
    }
}

void WaypointListView::mouseMoveEvent(QMouseEvent* event)
{
    if (dragRow_ < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->position().toPoint();
    // The distance counts only until the drag starts; coming back near the press point does not
    // stop it.
    if (!dragging_ && (at - pressAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    dragging_ = true;
    // Near an edge the list scrolls, so a row can be carried past what is shown.
    if (at.y() < 8)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
    else if (at.y() > viewport()->height() - 8)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
    // Worked out after the scrolling above, so the gap belongs to the rows as they now lie under
    // the pointer.
    gap_ = DropGapAt(at);
    viewport()->update();
}

void WaypointListView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (dragging_ && editor_) {
        // Copied first, since EndDrag resets dragRow_ to -1.
        const int from = dragRow_;
        const int gap = DropGapAt(event->position().toPoint());
        EndDrag();
        // A gap below the dragged row counts that row itself, hence the minus one: row 1 dropped
        // in gap 4 goes to index 3, while row 3 dropped in gap 1 goes to index 1. Gaps 1 and 2
        // both leave row 1 where it is.
        if (gap >= 0)
            editor_->DragReorderRows(from, gap > from ? gap - 1 : gap);
        return;
    }
    EndDrag();
}

void WaypointListView::EndDrag()
{
    dragRow_ = -1;
    gap_ = -1;
    if (dragging_) {
        dragging_ = false;
        viewport()->update();
    }
}

void WaypointListView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (DropGap() < 0)
        return;
    const int rows = model()->rowCount();
    // The gap after the last row has no row below it to take a position from, so the line goes at
    // the last row's bottom edge.
    const int y = gap_ < rows ? rowViewportPosition(gap_) : rowViewportPosition(rows - 1) + rowHeight(rows - 1);
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawLine(0, y, viewport()->width(), y);
}
