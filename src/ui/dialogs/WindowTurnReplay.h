// The small floating window of the turn replay: the start of the turn shown and the movement clock, the four
// jumps between turns, "Play" and "Pause", the speed, and the replay's own timer. It shows what the replay
// (movement/TurnReplay.h) says after each of its events; opening it begins replay mode and closing it, however it
// closes, puts the live game back.
#pragma once

#include "movement/TurnReplay.h"
#include "ui/dialogs/SingleWindow.h"

#include <QTimer>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

class WindowTurnReplay : public QWidget, public SingleWindow<WindowTurnReplay> {
    Q_OBJECT
public:
    const Game::Replay::TurnReplay& Replay() const { return replay_; }
    QLabel* LabelTimeVal() const { return labelTimeVal_; }
    QPushButton* PushBackTurn() const { return pushBackTurn_; }
    QPushButton* PushPlay() const { return pushPlay_; }
    QPushButton* PushForwardTurn() const { return pushForwardTurn_; }
    QComboBox* PopupSpeed() const { return popupSpeed_; }
    QPushButton* PushFirstTurn() const { return pushFirstTurn_; }
    QPushButton* PushLastTurn() const { return pushLastTurn_; }
    QTimer& TimerReplay() { return timerReplay_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class SingleWindow<WindowTurnReplay>;
    WindowTurnReplay();
    // Runs one of the replay's events and shows what it left.
    template <class Event> void Run(const char* where, Event&& event);
    // The controls and the timer as the replay stands.
    void Show();

    Game::Replay::TurnReplay replay_;
    QLabel* labelTimeVal_;
    QPushButton* pushBackTurn_;
    QPushButton* pushPlay_;
    QPushButton* pushForwardTurn_;
    QTimer timerReplay_;
    QComboBox* popupSpeed_;
    QPushButton* pushFirstTurn_;
    QPushButton* pushLastTurn_;
};
