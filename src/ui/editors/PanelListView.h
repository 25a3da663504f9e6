// The lists of the unit panels: fixed columns under headings that never sort, one selectable row (none required,
// none at the start), grid lines, a vertical scroll bar always shown and no horizontal one. A left press on a cell
// is announced once the list has selected its row; cells open for typing only when the panel opens them (or F2).
#pragma once

#include <QTableView>
#include <vector>

class PanelListView : public QTableView {
    Q_OBJECT
public:
    explicit PanelListView(QWidget* parent);

    // Gives the columns their fixed widths, in order, once a model is set; the last may take the rest.
    void FixColumns(const std::vector<int>& widths, bool lastFills);
    // The same from a table of column heads, each with its width.
    template <class Heads> void FixColumnsOf(const Heads& heads, bool lastFills)
    {
        std::vector<int> widths;
        for (const auto& head : heads)
            widths.push_back(head.width);
        FixColumns(widths, lastFills);
    }
    // The selected row; -1 for none.
    int SelectedRow() const;
    // Makes the row the selected one; -1, or a row that is not there, selects none. The current cell moves to the
    // row, in the column given or else its own, so Space reaches the box it is on.
    void SelectRow(int row, int column = -1);

signals:
    void CellPressed(const QModelIndex& cell);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
