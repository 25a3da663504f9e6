// The arc table, a panel list of eight columns. A press on a colour cell is the panel's, not the list's: the
// release names the row under it. Where the panel's row says so, a row dragged by a check cell is dropped on
// another row's place, and a press on a colour cell selects its row. Where the list does not toggle its check
// cells, Space on one is handed on as a press would be.
#pragma once

#include "editors/ArcRows.h"
#include "ui/editors/PanelListView.h"

#include <QPoint>

class ArcTableView : public PanelListView {
    Q_OBJECT
public:
    ArcTableView(const Editors::ArcPanelRow& row, QWidget* parent);

    // The row a drop at the viewport's height y lands on: the row there, the last one below it.
    int DropRow(int y) const;

signals:
    // Space on a check cell of a list that does not toggle it.
    void CheckKeyed(const QModelIndex& cell);
    // The release after a press on a colour cell; -1 below the last row.
    void ColourReleased(int row);
    // A dragged row was dropped on another's place.
    void RowDropped(int from, int to);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The second press of a double click is a press like the first.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void EndDrag();

    const Editors::ArcPanelRow& row_;
    bool colourPress_ = false;
    int dragFrom_ = -1;  // the row pressed by a check cell, while the button is down
    QPoint pressAt_;
    bool dragging_ = false;
    int dropRow_ = -1;
};
