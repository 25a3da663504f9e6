// What the model, the files and the painters must have answered by the main window: three-button questions and
// message boxes, file choices, the move timer's mode and the map canvas's size. Everything else the windows learn
// from the change signals (shell/Changes.h); nothing here asks a window to refresh.
// The main window implements it; tests install a fake. With nothing installed, every question is answered with
// its cancel button and every choice is empty.
#pragma once

#include <QSize>
#include <QString>

namespace Shell {

// A question with three buttons, asked modally.
struct ThreeButtonQuestion {
    QString Message;     // the question in bold
    QString Explanation; // the smaller text under it
    QString ActionButton;
    QString AlternateButton; // empty: a question of two buttons
    QString CancelButton;
};

enum class Answer { Action, Alternate, Cancel };

// Run modes of the main window's move timer.
enum class TimerMode { Off = 0, Single = 1, Repeating = 2 };

// Every call belongs to the user-interface thread: WindowMain() hands it to the installed window only there.
class IWindowMain {
public:
    virtual ~IWindowMain() = default;

    virtual Answer Ask(const ThreeButtonQuestion&) { return Answer::Cancel; }
    // A message box with one button.
    virtual void ShowMessage(const QString&) {}

    // Size of the map canvas in pixels.
    virtual QSize CanvasSize() const { return QSize(1000, 800); }

    // The move timer: its run mode, and its period in milliseconds (50 when the window is made).
    virtual TimerMode MoveTimerMode() const { return TimerMode::Off; }
    virtual void SetMoveTimerMode(TimerMode) {}
    virtual void SetMoveTimerPeriod(int) {}

    // File choices: an empty result means the user cancelled. An open dialog starts in the folder given, or where
    // the save dialogs start when none is.
    virtual QString ChooseOpenFile(const QString& title, const QString& filter, const QString& folder = QString())
    {
        return {};
    }
    virtual QString ChooseSaveFile(const QString& title, const QString& suggestedName, const QString& filter)
    {
        return {};
    }
};

// The window link in force (never null). On any thread but the user-interface thread it logs
// "Exception at Shell.WindowMain" and hands back the silent link instead, so a worker never reaches a widget and
// is answered as if no window were open. Use the result at once; never keep it or hand it to another thread.
IWindowMain& WindowMain();
// Installs a link; nullptr restores the silent default. The caller keeps ownership.
void SetWindowMain(IWindowMain* link);

// Writes the text to the application log and shows it in a message box: a refusal the user must see once.
void ShowAndLog(const QString& text);

// Whether the caller runs on the user-interface thread: the application object's thread, or any thread while
// there is no application object (nothing can show a widget then).
bool IsUiThread();

} // namespace Shell
