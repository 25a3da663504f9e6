// The waypoint editor's list: a table of the editor's rows whose presses go to the editor's rules before the
// table's own, whose rows are dragged to a new place by their Arrive Time cell with a line showing where the row
// will land, and whose headings never sort. The drag is the list's own, made of the mouse events, so a drop
// outside the waypoint rows is no drop at all. The keyboard coming to it makes no cell current: none looks open
// until one is clicked.
#pragma once

#include "editors/WaypointEditor.h"

#include <QPointer>
#include <QTableView>

class WaypointListView : public QTableView {
    Q_OBJECT
public:
    explicit WaypointListView(QWidget* parent = nullptr);

    // Shows the editor's rows and follows its selection.
    void SetEditor(Editors::WaypointEditor* editor);
    // The gap a drop at the viewport point falls into (g: before row g, the number of rows: after the last);
    // -1 outside the waypoint rows.
    int DropGapAt(QPoint point) const;
    // The gap the row being dragged would land in, -1 while no row is dragged or it would land nowhere.
    int DropGap() const { return dragging_ ? gap_ : -1; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowSelectedRow(int row);
    void EndDrag();

    QPointer<Editors::WaypointEditor> editor_;
    int dragRow_ = -1;
    QPoint pressAt_;
    bool dragging_ = false;
    int gap_ = -1;
};
