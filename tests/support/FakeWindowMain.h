// A stand-in for the main window: counts refresh requests, answers questions from a script, keeps menu check
// marks. Installed for the lifetime of the object.
#pragma once

#include "shell/WindowMainLink.h"

#include <QMap>
#include <QStringList>
#include <deque>
#include <vector>

namespace Testing {

class FakeWindowMain : public Shell::IWindowMain {
public:
    FakeWindowMain();
    ~FakeWindowMain() override;

    void UpdateCanvasMap() override { ++canvasUpdates; }
    void UpdateUnitInfo() override { ++unitInfoUpdates; }
    void UpdateGameInfo() override { ++gameInfoUpdates; }
    void UpdateTitle() override { ++titleUpdates; }
    void UpdateToolBar() override { ++toolBarUpdates; }
    void UpdateContainers() override { ++containerUpdates; }
    void DisableContainers() override { ++containerDisables; }
    void EnableContainers() override { ++containerEnables; }
    void UpdateErrorLog() override { ++errorLogUpdates; }

    // Answers the next question with the first scripted answer (Cancel when none is left) and records it.
    Shell::Answer Ask(const Shell::ThreeButtonQuestion& question) override;
    void ShowMessage(const QString& text) override { messages << text; }

    void SetMenuChecked(const QString& itemName, bool checked) override { menuChecks[itemName] = checked; }
    bool IsMenuChecked(const QString& itemName) const override { return menuChecks.value(itemName, false); }

    QSize CanvasSize() const override { return canvasSize; }
    Shell::TimerMode MoveTimerMode() const override { return timerMode; }
    void SetMoveTimerMode(Shell::TimerMode mode) override
    {
        timerMode = mode;
        timerModes.push_back(mode);
    }
    void SetMoveTimerPeriod(int period) override { timerPeriod = period; }

    QString ChooseOpenFile(const QString&, const QString&) override { return chosenFile; }
    QString ChooseSaveFile(const QString&, const QString&, const QString&) override { return chosenFile; }

    int canvasUpdates = 0, unitInfoUpdates = 0, gameInfoUpdates = 0, titleUpdates = 0, toolBarUpdates = 0,
        containerUpdates = 0, containerDisables = 0, containerEnables = 0, errorLogUpdates = 0;
    std::deque<Shell::Answer> answers;
    std::vector<Shell::ThreeButtonQuestion> questions;
    std::vector<Shell::TimerMode> modesAsked; // the move timer's mode while each question was open
    QStringList messages;
    QMap<QString, bool> menuChecks;
    QSize canvasSize{1000, 800};
    Shell::TimerMode timerMode = Shell::TimerMode::Off;
    std::vector<Shell::TimerMode> timerModes;
    int timerPeriod = 50;
    QString chosenFile;
};

} // namespace Testing
