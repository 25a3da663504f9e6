/*
 * Sets up a table view and treats its selected row and its current cell as two separate things.
 * SelectRow moves both, SelectedRow reads the selection alone, and a left press is announced after
 * the base class has handled it. FixColumns sizes sections by number, so the model must already
 * supply the columns.
 */
#include "ui/editors/PanelListView.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <algorithm>

PanelListView::PanelListView(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::EditKeyPressed);
    setSortingEnabled(false);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWordWrap(false);
    // Tab leaves the list for the panel's next control, as it leaves every other control.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsMovable(false);
}

void PanelListView::FixColumns(const std::vector<int>& widths, bool lastFills)
{
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    for (std::size_t column = 0; column < widths.size(); ++column)
        header->resizeSection(int(column), widths[column]);
    header->setStretchLastSection(lastFills);
}

int PanelListView::SelectedRow() const
{
    // A view has no selection model until it is given a model.
    if (!selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void PanelListView::SelectRow(int row, int column)
{
    if (row < 0 || !model() || row >= model()->rowCount()) {
        // This leaves the current cell where it was.
        clearSelection();
        return;
    }
    // Without a current cell its column is -1, which becomes 0.
    if (column < 0)
        column = std::max(currentIndex().column(), 0);
    // NoUpdate moves the current cell without touching the selection; the next call then replaces
    // the selection with the whole row.
    selectionModel()->setCurrentIndex(model()->index(row, column), QItemSelectionModel::NoUpdate);
    selectionModel()->select(model()->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void PanelListView::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    // A press below the last row gives an invalid index and is not announced.
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && cell.isValid())
        emit CellPressed(cell);
}
