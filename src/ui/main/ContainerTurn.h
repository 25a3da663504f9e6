// The turn panel: "Next" ends the turn after its move, "Undo" takes back the last turn. Its buttons follow the
// state of play through UpdateControls; the main window enables the panel as a whole.
#pragma once

#include <QWidget>

class QPushButton;

class ContainerTurn : public QWidget {
    Q_OBJECT
public:
    explicit ContainerTurn(QWidget* parent = nullptr);

    // The buttons' enabling by the phase and the number of turns; any other phase leaves them.
    void UpdateControls();

    QPushButton* PushNextTurn() const { return pushNextTurn_; }
    QPushButton* PushUndoTurn() const { return pushUndoTurn_; }

private:
    void PushNextTurn_Action();
    void PushUndoTurn_Action();

    QPushButton* pushNextTurn_;
    QPushButton* pushUndoTurn_;
};
