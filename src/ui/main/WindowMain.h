// The main window: it hosts the map canvas, the panels, the toolbar and the menu bar, answers the model's
// questions, refreshes what it shows when the change signals announce it, and runs the close handling that saves
// what must be saved.
#pragma once

#include "canvas/MenuEnabling.h"
#include "shell/WindowMainLink.h"
#include "ui/main/MainMenuBar.h"

#include <QMainWindow>

class BusyIndicator;
class CanvasMap;
class ContainerDepthLevels;
class ContainerMove;
class ContainerScalebar;
class ContainerTimeSelector;
class ContainerTurn;
class ContainerZoom;
class InfoPanel;
class MainToolBar;
class QMenuBar;
class MoveTimer;
namespace Ui {
class FramePlacement;
}
namespace Game::File {
class ScenarioThreads;
}
namespace Shell {
class WorkerThread;
}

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

    CanvasMap* Canvas() const { return canvas_; }
    MainToolBar* ToolBar() const { return toolBar_; }
    InfoPanel* GameInfoPanel() const { return gameInfo_; }
    InfoPanel* SelectedUnitPanel() const { return unitInfo_; }
    BusyIndicator* ProgressWheel() const { return busy_; }
    // The load and save thread.
    Game::File::ScenarioThreads& Files() const { return *files_; }
    Shell::WorkerThread& FileThread() const;

    // What the menu enabling rules see now.
    Game::Menus::MenuState MenuState() const;
    // Applies the rules to every menu item (before a menu opens, and after every change).
    void EnableMenuItems();
    // The control panels of the right-hand column and the two floating over the map.
    ContainerTimeSelector* ContainerTimeSelector1() const { return timeSelector_; }
    ContainerMove* ContainerMove1() const { return move_; }
    ContainerTurn* ContainerTurn1() const { return turn_; }
    ContainerZoom* ContainerZoom1() const { return zoom_; }
    ContainerDepthLevels* ContainerDepthLevels1() const { return depthKey_; }
    ContainerScalebar* ContainerScalebar1() const { return scaleBar_; }

    // What the model asks of the window (user-interface thread only, see Shell::WindowMain).
    Shell::Answer Ask(const Shell::ThreeButtonQuestion& question) override;
    void ShowMessage(const QString& text) override;
    QSize CanvasSize() const override;
    Shell::TimerMode MoveTimerMode() const override;
    void SetMoveTimerMode(Shell::TimerMode mode) override;
    void SetMoveTimerPeriod(int milliseconds) override;
    // The window's one move timer.
    MoveTimer& TimerMove() { return *moveTimer_; }
    QString ChooseOpenFile(const QString& title, const QString& filter, const QString& folder = QString()) override;
    QString ChooseSaveFile(const QString& title, const QString& suggestedName, const QString& filter) override;

    // Whether shut-down has begun: the windows it closes then leave the focus alone.
    bool IsClosing() const { return closing_; }
    // Closes every window but this one, last opened first, the waypoint editor also while it is hidden.
    void CloseOtherWindows();
    // Repaints the map canvas.
    void UpdateCanvasMap();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    WindowMain();
    void BuildLayout();
    void BuildControlPanels(QWidget* column);
    // The close handling; true keeps the window open.
    bool CancelClose();
    // Before the save question: a replay gives the live game back, and what the editors' fields hold goes into
    // the scenario, so the question and the save know of it. The windows stay open until the program ends.
    void KeepWhatWindowsHold();
    // Keeps Game::WindowSettings::MainWindowBounds the window's frame.
    void StoreBounds();

    // Which part of the window follows which change signal: the one place where a new panel connects.
    void ConnectChanges();
    // Runs `refresh` whenever `signal` arrives, until shut-down begins.
    template <class Signal> void Follow(Signal signal, void (WindowMain::*refresh)());

    // The refreshes of what the window shows.
    void UpdateTitle();
    void UpdateMenuChecks();
    void UpdateToolBar();
    // The control panels usable with a referee scenario, set for the phase; the zoom with any scenario.
    void UpdateContainers();
    // The depth key and the scale bar shown while a scenario is loaded and their switches are on.
    void UpdateFloatingPanels();
    void UpdateErrorLog();
    void UpdateGameInfo();
    void UpdateUnitInfo();

    QMenuBar* menus_ = nullptr;
    InfoPanel* gameInfo_ = nullptr;
    InfoPanel* unitInfo_ = nullptr;
    BusyIndicator* busy_ = nullptr;
    Game::File::ScenarioThreads* files_ = nullptr;
    CanvasMap* canvas_ = nullptr;
    MainToolBar* toolBar_ = nullptr;
    ContainerTimeSelector* timeSelector_ = nullptr;
    ContainerMove* move_ = nullptr;
    ContainerTurn* turn_ = nullptr;
    ContainerZoom* zoom_ = nullptr;
    ContainerDepthLevels* depthKey_ = nullptr;
    ContainerScalebar* scaleBar_ = nullptr;
    MoveTimer* moveTimer_ = nullptr;
    // Set when shut-down begins: refreshes that arrive later (posted by a worker) are dropped.
    bool closing_ = false;
    Ui::FramePlacement* placement_ = nullptr;
};
