// A stand-in for the main window: answers questions from a script, records messages, file choices and the move
// timer's modes. Installed for the lifetime of the object. What the model announces is watched with
// SignalRecorder, not here.
#pragma once

#include "shell/WindowMainLink.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace Testing {

class FakeWindowMain : public Shell::IWindowMain {
public:
    FakeWindowMain();
    ~FakeWindowMain() override;

    // Answers the next question with the first scripted answer (Cancel when none is left) and records it.
    Shell::Answer Ask(const Shell::ThreeButtonQuestion& question) override;
    void ShowMessage(const QString& text) override { messages << text; }

    QSize CanvasSize() const override { return canvasSize; }
    Shell::TimerMode MoveTimerMode() const override { return timerMode; }
    void SetMoveTimerMode(Shell::TimerMode mode) override
    {
        timerMode = mode;
        timerModes.push_back(mode);
    }
    void SetMoveTimerPeriod(int period) override { timerPeriod = period; }

    QString ChooseOpenFile(const QString&, const QString&, const QString&) override { return chosenFile; }
    QString ChooseSaveFile(const QString&, const QString&, const QString&) override { return chosenFile; }

    std::deque<Shell::Answer> answers;
    std::vector<Shell::ThreeButtonQuestion> questions;
    std::vector<Shell::TimerMode> modesAsked; // the move timer's mode while each question was open
    QStringList messages;
    QSize canvasSize{1000, 800};
    Shell::TimerMode timerMode = Shell::TimerMode::Off;
    std::vector<Shell::TimerMode> timerModes;
    int timerPeriod = 50;
    QString chosenFile;
};

} // namespace Testing
