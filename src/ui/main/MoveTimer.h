// The main window's one move timer: a QTimer run off, single (one tick, then off) or repeating, whose ticks run
// the move in the core (Game::Movement::OnMoveTimer). Made off with a period of 50 ms.
#pragma once

#include "shell/WindowMainLink.h"

#include <QObject>
#include <QTimer>

class MoveTimer : public QObject {
    Q_OBJECT
public:
    explicit MoveTimer(QObject* parent = nullptr);

    Shell::TimerMode Mode() const { return mode_; }
    // Off stops it; single and repeating start it anew with the period in force.
    void SetMode(Shell::TimerMode mode);
    int Period() const { return timer_.interval(); }
    // Takes effect on a running timer too.
    void SetPeriod(int milliseconds);

private:
    void Tick();

    QTimer timer_;
    Shell::TimerMode mode_ = Shell::TimerMode::Off;
};
