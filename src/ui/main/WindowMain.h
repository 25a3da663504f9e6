// The main window: it hosts the map canvas, the panels, the toolbar and the menu bar, answers the model's
// refresh requests and questions, and runs the close handling that saves what must be saved.
#pragma once

#include "shell/WindowMainLink.h"

#include <QMainWindow>

class QMenuBar;
class MoveTimer;

class WindowMain : public QMainWindow, public Shell::IWindowMain {
    Q_OBJECT
public:
    // The one main window, created and opened when it is not open.
    static WindowMain& Get();
    // The open main window, or nullptr.
    static WindowMain* Instance();
    ~WindowMain() override;

    // The window's Open event: title, bounds, and a game with no scenario loaded.
    void Open();

    // Refreshes asked for by the model. Calls from a worker thread are posted to the user-interface thread.
    void UpdateCanvasMap() override;
    void UpdateUnitInfo() override;
    void UpdateGameInfo() override;
    void UpdateTitle() override;
    void UpdateToolBar() override;
    void UpdateContainers() override;
    void UpdateErrorLog() override;

    Shell::Answer Ask(const Shell::ThreeButtonQuestion& question) override;
    void ShowMessage(const QString& text) override;
    void SetMenuChecked(const QString& itemName, bool checked) override;
    bool IsMenuChecked(const QString& itemName) const override;
    QSize CanvasSize() const override;
    Shell::TimerMode MoveTimerMode() const override;
    void SetMoveTimerMode(Shell::TimerMode mode) override;
    void SetMoveTimerPeriod(int milliseconds) override;
    // The window's one move timer.
    MoveTimer& TimerMove() { return *moveTimer_; }
    QString ChooseOpenFile(const QString& title, const QString& filter) override;
    QString ChooseSaveFile(const QString& title, const QString& suggestedName, const QString& filter) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    WindowMain();
    void CancelClose();
    void StoreBounds();
    void ConnectMenus();
    // Runs f on the user-interface thread: now when called there, else posted.
    template <class F> void OnUiThread(F&& f);

    QMenuBar* menus_ = nullptr;
    MoveTimer* moveTimer_ = nullptr;
};
