// The arc table's model: a view of the unit's sensor or weapon list itself, row i on arc i, so the table and the
// list can never disagree. Its edits go through the core (editors/ArcEdits.h) inside the model's announcements of
// the rows they add, remove or move. A check cell the list toggles on its own is handed to the panel to write.
#pragma once

#include "editors/ArcRows.h"
#include "model/Game.h"

#include <QAbstractTableModel>

class ArcTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ArcTableModel(Game::UnitPtr unit, const Editors::ArcPanelRow& row, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Only a check cell's state, toggled by the list: announced as Toggled, for the panel to write.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The edits: appends the new arc (its row), removes row i, moves row `from` to `to`; each false when there
    // is nothing to do.
    int Add();
    bool Remove(int row);
    bool Move(int from, int to);
    // A cell's arc changed: the table shows it anew.
    void CellChanged(int row, int column);
    // The unit's list changed by other means: the table lists it anew when its length did.
    void Follow();

signals:
    void Toggled(int row, int column, bool on);

private:
    Game::UnitPtr unit_;
    const Editors::ArcPanelRow& row_;
    int rows_; // the rows announced to the views
    bool editing_ = false;
};
