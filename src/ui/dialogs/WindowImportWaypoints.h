// "Import Waypoints": gives the unit the waypoint editor edits the route of another movable unit of its side,
// copied exactly or moved by the distance between the two units. The chosen unit is carried by the list's item
// data, never read back from its line. While the dialog is up the editor is hidden and the map takes no presses;
// its closing shows the editor again while the editor is open, and never makes one.
#pragma once

#include "model/Unit.h"

#include <QDialog>
#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class WindowImportWaypoints : public QDialog {
    Q_OBJECT
public:
    // The open dialog, or a new one listing the units as they are now, shown.
    static WindowImportWaypoints& Get();
    // The open dialog, or nullptr.
    static WindowImportWaypoints* Instance();
    ~WindowImportWaypoints() override;

    // The unit whose route is copied, once one was chosen; null while none is (or it is gone).
    Game::Unit::MovableUnitPtr CopyUnit() const { return copyUnit_.lock(); }

    QGroupBox* GroupSelectUnit() const { return groupSelectUnit_; }
    QComboBox* PopupMenu1() const { return popup_; }
    QGroupBox* GroupCopyMethod() const { return groupCopyMethod_; }
    QRadioButton* RadioButton1() const { return radioExact_; }
    QRadioButton* RadioButton2() const { return radioOffset_; }
    QPushButton* PushOk() const { return pushOk_; }
    QPushButton* PushCancel() const { return pushCancel_; }

private:
    explicit WindowImportWaypoints(QWidget* parent);
    void CreateControls();
    void PopupMenu1_Open();
    void PopupMenu1_Change(int row);
    void PushOk_Action();
    // Whatever closes the dialog: the flag goes, and the hidden editor comes back.
    void Closed();

    QGroupBox* groupSelectUnit_ = nullptr;
    QComboBox* popup_ = nullptr;
    QGroupBox* groupCopyMethod_ = nullptr;
    QRadioButton* radioExact_ = nullptr;
    QRadioButton* radioOffset_ = nullptr;
    QPushButton* pushOk_ = nullptr;
    QPushButton* pushCancel_ = nullptr;
    std::vector<std::weak_ptr<Game::Unit::CMovableUnit>> units_; // the list's units, by its rows' item data
    std::weak_ptr<Game::Unit::CMovableUnit> copyUnit_;
    bool closed_ = false;
};
