// The Sensors or the Weapons tab of a unit editor: the unit's sensor or weapon arcs in a table, with buttons to
// add and delete one. One class serves both panels; the row (editors/ArcRows.h) says where they differ. Every
// edit reaches the unit as it is made: a box as it is ticked, a text cell at each keystroke (a typing that ends on
// a refused text puts back what the cell opened on), a colour once picked, a weapon row once dropped; the map
// follows from the edit's announcement. A player keeps the panel of an own
// unit and sees nothing of another side's.
#pragma once

#include "editors/ArcEdits.h"
#include "ui/editors/UnitPanel.h"

#include <memory>

class ArcTableModel;
class ArcTableView;
class QPushButton;

class ArcPanel : public UnitPanel {
    Q_OBJECT
public:
    ArcPanel(UnitPanelHost& host, Game::UnitPtr unit, const Editors::ArcPanelRow& row, QWidget* parent = nullptr);
    ~ArcPanel() override;

    const Editors::ArcPanelRow& Row() const { return row_; }
    QPushButton* PushAdd() const { return pushAdd_; }
    QPushButton* PushDelete() const { return pushDelete_; }
    ArcTableView* ListboxArcs() const { return list_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void MakeList();
    void PushAdd_Action();
    void PushDelete_Action();
    // A press on a cell other than a colour cell, after the list selected its row.
    void ListboxArcs_CellClick(const QModelIndex& cell);
    // A check cell the list toggled itself.
    void ListboxArcs_CellAction(int row, int column, bool on);
    void ListboxArcs_MouseUp(int row);
    void ListboxArcs_DragReorderRows(int from, int to);
    // The panel flips a check cell it toggles itself.
    void FlipCheck(const QModelIndex& cell, const char* event);
    bool CellOpened(const QModelIndex& cell);
    void ListboxArcs_CellTextChange(const QModelIndex& cell, const QString& text);
    void CellClosed(const QModelIndex& cell);

    const Editors::ArcPanelRow& row_;
    ArcTableModel* model_ = nullptr;
    ArcTableView* list_ = nullptr;
    QPushButton* pushAdd_ = nullptr;
    QPushButton* pushDelete_ = nullptr;
};
