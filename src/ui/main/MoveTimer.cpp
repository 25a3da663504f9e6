#include "ui/main/MoveTimer.h"

#include "movement/MoveTimer.h"
#include "shell/Failure.h"

#include <algorithm>

MoveTimer::MoveTimer(QObject* parent) : QObject(parent)
{
    // "60x" ticks every 16 ms: a coarse timer could stretch that by a twentieth.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, &MoveTimer::Tick);
}

void MoveTimer::SetMode(Shell::TimerMode mode)
{
    mode_ = mode;
    if (mode == Shell::TimerMode::Off) {
        timer_.stop();
        return;
    }
    timer_.setSingleShot(mode == Shell::TimerMode::Single);
    timer_.start();
}

void MoveTimer::SetPeriod(int milliseconds)
{
    timer_.setInterval(std::max(1, milliseconds));
}

void MoveTimer::Tick()
{
    Shell::Guarded("MoveTimer.Tick", [this] {
        // A single timer is off once it has fired: its tick is the whole instant move.
        if (mode_ == Shell::TimerMode::Single)
            mode_ = Shell::TimerMode::Off;
        Game::Movement::OnMoveTimer();
    });
}
