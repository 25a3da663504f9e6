// The Passive Bearings tab of a unit editor: the bearings the unit holds on units of other sides, a blank row per
// "Add Bearing", and "Delete Bearing". A bearing's type, emitter and shown side are chosen from the menu of a
// right-click on their cells, its label and beam width typed into theirs (a typing that ends on a refused beam
// width puts back the width the cell opened on); each edit acts at the movement clock of its moment, also while a
// move runs. The list follows the announced changes, keeping its blank rows, so a
// bearing that ends meanwhile (its emitter deleted, the clock moved on) leaves it. A player reads the bearings of
// an own unit and sees nothing of another side's.
#pragma once

#include "ui/editors/UnitPanel.h"

#include <QPoint>
#include <memory>

class BearingListModel;
class PanelListView;
class QMenu;
class QPushButton;

class BearingPanel : public UnitPanel {
    Q_OBJECT
public:
    BearingPanel(UnitPanelHost& host, Game::UnitPtr unit, QWidget* parent = nullptr);
    ~BearingPanel() override;

    PanelListView* ListboxBearings() const { return list_; }
    QPushButton* PushAdd() const { return pushAdd_; }
    QPushButton* PushDelete() const { return pushDelete_; }
    const BearingListModel& Model() const { return *model_; }

    // Empties the list: the unit's side changed, and its bearings went with it.
    void Reset();
    // The menu a right-click at the point of the list's viewport opens, its entries acting on that cell's row;
    // nullptr where it offers nothing.
    std::unique_ptr<QMenu> ContextualMenu(QPoint at);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PushAdd_Action();
    void PushDelete_Action();
    void ListboxBearings_ConstructContextualMenu(QPoint at);
    void ListboxBearings_CellClick(const QModelIndex& cell);
    bool CellOpened(const QModelIndex& cell);
    void ListboxBearings_CellTextChange(const QModelIndex& cell, const QString& text);
    void CellClosed(const QModelIndex& cell);
    // Follows an announced change.
    void Refresh();

    BearingListModel* model_ = nullptr;
    PanelListView* list_ = nullptr;
    QPushButton* pushAdd_ = nullptr;
    QPushButton* pushDelete_ = nullptr;
};
