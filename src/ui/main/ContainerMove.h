// The movement panel: "Do" starts the move of the turn (and reads "Cancel" while it runs), "Pause" holds and
// resumes it, "Undo" takes back the finished move, and the speed list paces the move timer. Its controls follow
// the state of play through UpdateControls; the main window enables the panel as a whole.
#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

class ContainerMove : public QWidget {
    Q_OBJECT
public:
    explicit ContainerMove(QWidget* parent = nullptr);

    // The buttons' enabling and captions and the speed shown, by the phase; any other phase leaves them.
    void UpdateControls();

    QPushButton* PushDoMove() const { return pushDoMove_; }
    QPushButton* PushPause() const { return pushPause_; }
    QPushButton* PushUndoMove() const { return pushUndoMove_; }
    QComboBox* PopupMoveSpeed() const { return popupMoveSpeed_; }

private:
    void PushDoMove_Action();
    void PushPause_Action();
    void PushUndoMove_Action();
    void PopupMoveSpeed_Change(int row);
    // After a press: no control of the window keeps the focus, so the map's keys reach the window.
    void LeaveFocus();

    QPushButton* pushDoMove_;
    QPushButton* pushPause_;
    QPushButton* pushUndoMove_;
    QComboBox* popupMoveSpeed_;
};
