// How the model, the files and the painters reach the windows without knowing them: refresh requests,
// three-button questions, menu check marks, the canvas size, the move timer's mode and file choices.
// The main window implements it; tests install a fake. With nothing installed, every request is a no-op and
// every question is answered with its cancel button.
#pragma once

#include <QSize>
#include <QString>

namespace Shell {

// A question with three buttons, asked modally.
struct ThreeButtonQuestion {
    QString Message;     // the question in bold
    QString Explanation; // the smaller text under it
    QString ActionButton;
    QString AlternateButton;
    QString CancelButton;
};

enum class Answer { Action, Alternate, Cancel };

// Run modes of the main window's move timer.
enum class TimerMode { Off = 0, Single = 1, Repeating = 2 };

class IWindowMain {
public:
    virtual ~IWindowMain() = default;

    virtual void UpdateCanvasMap() {}
    virtual void UpdateUnitInfo() {}
    virtual void UpdateGameInfo() {}
    virtual void UpdateTitle() {}
    virtual void UpdateToolBar() {}
    virtual void UpdateContainers() {}
    virtual void DisableContainers() {}
    virtual void EnableContainers() {}
    // Reloads the log window from the log, opening it when it is not open.
    virtual void UpdateErrorLog() {}

    virtual Answer Ask(const ThreeButtonQuestion&) { return Answer::Cancel; }
    // A message box with one button.
    virtual void ShowMessage(const QString&) {}

    // Check marks of the menu items found by name ("ShowSideAll", "FileSaveMovementTracks", ...).
    virtual void SetMenuChecked(const QString& itemName, bool checked) {}
    virtual bool IsMenuChecked(const QString& itemName) const { return false; }

    // Size of the map canvas in pixels.
    virtual QSize CanvasSize() const { return QSize(1000, 800); }

    // The move timer: its run mode, and its period in milliseconds (50 when the window is made).
    virtual TimerMode MoveTimerMode() const { return TimerMode::Off; }
    virtual void SetMoveTimerMode(TimerMode) {}
    virtual void SetMoveTimerPeriod(int) {}

    // File choices: an empty result means the user cancelled.
    virtual QString ChooseOpenFile(const QString& title, const QString& filter) { return {}; }
    virtual QString ChooseSaveFile(const QString& title, const QString& suggestedName, const QString& filter)
    {
        return {};
    }
};

// The window link in force (never null).
IWindowMain& WindowMain();
// Installs a link; nullptr restores the silent default. The caller keeps ownership.
void SetWindowMain(IWindowMain* link);

} // namespace Shell
