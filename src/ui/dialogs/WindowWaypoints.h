// The waypoint editor window, "Waypoints": the list of the selected movable unit's future waypoints, the buttons
// to add one on the map, delete one or all and borrow another unit's route, and the unit of the leg distances.
// It floats above the main window, which stays usable for placing and dragging waypoints. The rules live in its
// Editors::WaypointEditor; the window wires the controls to them. It has no title-bar buttons: "OK" closes it, and
// so does the main window's closing; a close through the frame, where a window manager offers one, is "OK". Enter
// presses "OK" and Escape does nothing.
#pragma once

#include "model/Unit.h"

#include <QDialog>
#include <QPointer>

class AnchoredControls;
class FieldMessage;
class QGroupBox;
class QPushButton;
class QRadioButton;
class WaypointListView;
namespace Editors {
class WaypointEditor;
}

class WindowWaypoints : public QDialog {
    Q_OBJECT
public:
    // The open editor, or a new one on the selected unit, shown; nullptr (logged) when that unit cannot move.
    static WindowWaypoints* Get();
    // The open editor, or nullptr.
    static WindowWaypoints* Instance();
    ~WindowWaypoints() override;

    Editors::WaypointEditor& Editor() const { return *editor_; }
    // The edited unit; null once it is gone.
    Game::Unit::MovableUnitPtr MoveUnit() const;
    // Whether its close has begun: it is never shown again then.
    bool IsClosing() const { return closing_; }

    WaypointListView* ListboxWaypoints() const { return listbox_; }
    QPushButton* PushOK() const { return pushOk_; }
    QPushButton* PushAddWP() const { return pushAdd_; }
    QPushButton* PushDeleteWP() const { return pushDelete_; }
    QPushButton* PushDeleteAllWP() const { return pushDeleteAll_; }
    QGroupBox* GroupDistance() const { return groupDistance_; }
    QRadioButton* RadioNmi() const { return radioNmi_; }
    QRadioButton* RadioYards() const { return radioYards_; }
    QRadioButton* RadioMeters() const { return radioMeters_; }
    QPushButton* PushImport() const { return pushImport_; }
    // The note beside a cell whose text was refused; nullptr before the first.
    FieldMessage* Message() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    WindowWaypoints(const Game::Unit::MovableUnitPtr& unit, QWidget* parent);
    void CreateControls();
    // The columns keep their design widths at the least and grow to show their headings and the widest cell a
    // route on the map can give, in the screen's font; the window widens so that the list shows every column.
    void FitColumns(const Game::Unit::CMovableUnit& unit);
    void ConnectControls();
    void FollowButtons();
    void FollowAdding(bool adding);
    void PushOK_Action();
    void PushImport_Action();
    void ListboxWaypoints_Refused(int row, int column, const QString& why);

    Editors::WaypointEditor* editor_ = nullptr;
    AnchoredControls* anchors_ = nullptr;
    WaypointListView* listbox_ = nullptr;
    QPushButton* pushOk_ = nullptr;
    QPushButton* pushAdd_ = nullptr;
    QPushButton* pushDelete_ = nullptr;
    QPushButton* pushDeleteAll_ = nullptr;
    QGroupBox* groupDistance_ = nullptr;
    QRadioButton* radioNmi_ = nullptr;
    QRadioButton* radioYards_ = nullptr;
    QRadioButton* radioMeters_ = nullptr;
    QPushButton* pushImport_ = nullptr;
    QPointer<FieldMessage> message_;
    bool closing_ = false;
    // The unit or the scenario went: the close is the program's own.
    bool gone_ = false;
};
