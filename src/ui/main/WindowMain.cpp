#include "app/ControlOptions.h"
#include "ui/main/WindowMain.h"

#include "canvas/CanvasKeys.h"
#include "canvas/UnitHitTest.h"
#include "files/ScenarioSaving.h"
#include "files/ScenarioThreads.h"
#include "model/Status.h"
#include "model/UnitTypes.h"
#include "movement/ControlPanels.h"
#include "scenario/GameReset.h"
#include "shell/App.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "shell/GameFolders.h"
#include "shell/ShownText.h"
#include "shell/WindowSettings.h"
#include "shell/WorkerThread.h"
#include "ui/ScreenAreas.h"
#include "ui/WindowOpeners.h"
#include "ui/dialogs/WindowErrorLog.h"
#include "ui/dialogs/WindowFormation.h"
#include "ui/dialogs/WindowTurnReplay.h"
#include "ui/dialogs/WindowWaypoints.h"
#include "ui/editors/UnitPanel.h"
#include "ui/editors/WindowUnit.h"
#include "ui/main/BusyIndicator.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/ContainerDepthLevels.h"
#include "ui/main/ContainerMove.h"
#include "ui/main/ContainerScalebar.h"
#include "ui/main/ContainerTimeSelector.h"
#include "ui/main/ContainerTurn.h"
#include "ui/main/ContainerZoom.h"
#include "ui/main/InfoPanel.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/MainMenuCommands.h"
#include "ui/main/MainToolBar.h"
#include "ui/main/MoveTimer.h"
#include "ui/main/PanelBox.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

namespace {
WindowMain* theWindow = nullptr;
} // namespace

WindowMain& WindowMain::Get()
{
    if (!theWindow) {
        theWindow = new WindowMain();
        theWindow->Open();
    }
    return *theWindow;
}

WindowMain* WindowMain::Instance()
{
    return theWindow;
}

WindowMain::WindowMain()
{
    setObjectName(QStringLiteral("WindowMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    files_ = new Game::File::ScenarioThreads(this);
    menus_ = MainMenuBar::Create(this, MainMenuCommands(*this), [this] { return MenuState(); });
    moveTimer_ = new MoveTimer(this);
    setMenuBar(menus_);
    BuildLayout();
    ConnectChanges();
    Shell::SetWindowMain(this);
    Ui::InstallWindowOpeners();
}

WindowMain::~WindowMain()
{
    Shell::SetWindowMain(nullptr);
    if (theWindow == this)
        theWindow = nullptr;
}

// The map canvas on the left grows with the window; the column on the right, 174 pixels wide, holds the
// information and control panels and keeps its place at the right edge.
void WindowMain::BuildLayout()
{
    setMinimumSize(400, 300);
    setMaximumSize(32000, 32000);
    resize(1100, 672);
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    canvas_ = new CanvasMap(central);
    // The column scrolls when the window is lower than its panels (a small screen, the window's least size), so
    // every control stays within reach.
    auto* scroll = new QScrollArea(central);
    scroll->setObjectName(QStringLiteral("RightColumnScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("RightColumn"));
    column->setFixedWidth(174);
    row->addWidget(canvas_, 1);
    row->addWidget(scroll, 0);
    setCentralWidget(central);
    BuildControlPanels(column);
    scroll->setWidget(column);
    // The scroll bar, when it shows, takes its width from the column's right margin, not from the panels.
    column->setFixedWidth(column->width() + scroll->verticalScrollBar()->sizeHint().width());
    scroll->setFixedWidth(column->width());
    busy_ = new BusyIndicator(canvas_);

    toolBar_ = new MainToolBar(this);
    toolBar_->setEnabled(false);
    addToolBar(Qt::TopToolBarArea, toolBar_);
    connect(toolBar_, &MainToolBar::DisplayChanged, this, [] { emit Shell::Changes::Get().DisplayChanged(); });
}

// The control panels stand at their places in the column, below the information panels; the depth key and the
// scale bar float over the canvas.
void WindowMain::BuildControlPanels(QWidget* column)
{
    timeSelector_ = new ContainerTimeSelector(column);
    timeSelector_->move(12, 337);
    move_ = new ContainerMove(column);
    move_->move(12, 427);
    turn_ = new ContainerTurn(column);
    turn_->move(12, 532);
    zoom_ = new ContainerZoom(column);
    zoom_->move(12, 597);
    depthKey_ = new ContainerDepthLevels(canvas_);
    scaleBar_ = new ContainerScalebar(canvas_);
    gameInfo_ = new InfoPanel(QStringLiteral("CanvasGameInfo"), QSize(150, 100), &Game::Display::GameInfo,
                              "WindowMain.CanvasGameInfo.Paint", column);
    gameInfo_->move(12, 12);
    unitInfo_ = new InfoPanel(QStringLiteral("CanvasSelectedUnit"), QSize(150, 201), &Game::Display::SelectedUnitInfo,
                              "WindowMain.CanvasSelectedUnit.Paint", column);
    unitInfo_->move(12, 124);
    // A panel whose texts need more than the design's 150 pixels widens the column, which keeps its margins, and
    // the other panels with it, so that they line up.
    const QList<QWidget*> panels{timeSelector_, move_, turn_, zoom_, gameInfo_, unitInfo_};
    int widest = 0;
    for (const QWidget* panel : panels)
        widest = std::max(widest, panel->width());
    for (QWidget* panel : panels)
        PanelBox::Stretch(panel, widest);
    column->setFixedWidth(std::max(column->width(), 12 + widest + 12));
    int bottom = 0;
    for (const QWidget* panel : panels)
        bottom = std::max(bottom, panel->geometry().bottom() + 1);
    column->setFixedHeight(bottom + 12);
}

void WindowMain::Open()
{
    Shell::Guarded("WindowMain.Open", [this] {
        UpdateTitle();
        // The type lists are filled once per run, however often a main window opens.
        if (Game::Unit::AirTypes.isEmpty())
            Game::Unit::InitAllTypes();
        placement_ = new Ui::FramePlacement(*this, Game::WindowSettings::MainWindowBounds,
                                            minimumSizeHint().expandedTo(minimumSize()));
        placement_->Show(Game::WindowSettings::IsMaximized);
        Game::Display::CanvasSize = CanvasSize();
        Game::Reset();
        // The window shows what the reset left, whatever it announced.
        UpdateTitle();
        UpdateMenuChecks();
        EnableMenuItems();
    });
}

void WindowMain::ConnectChanges()
{
    using Shell::Changes;
    // First of all: a clock carried on may have taken the selected contact away, and everything after shows the
    // selection that is left.
    connect(&Changes::Get(), &Changes::GameChanged, this, [this] {
        if (!closing_)
            Game::Display::DropSelectionOutOfSight();
    });
    // The title and the check marks show the state of play and the side shown.
    for (auto signal : {&Changes::ScenarioReset, &Changes::ScenarioLoaded, &Changes::GameChanged,
                        &Changes::DisplayChanged}) {
        Follow(signal, &WindowMain::UpdateTitle);
        Follow(signal, &WindowMain::UpdateMenuChecks);
    }
    // The toolbar shows the switches, and works while a scenario is loaded.
    for (auto signal : {&Changes::ScenarioReset, &Changes::ScenarioLoaded, &Changes::DisplayChanged})
        Follow(signal, &WindowMain::UpdateToolBar);
    // The map: units and what hangs on them are drawn again for their changes; the map picture only for the map's
    // and the whole scenario's.
    connect(&Changes::Get(), &Changes::UnitChanged, this, [this] { if (!closing_) canvas_->UnitsChanged(); });
    connect(&Changes::Get(), &Changes::UnitDeleted, this, [this] { if (!closing_) canvas_->UnitsChanged(); });
    for (auto signal : {&Changes::GameChanged, &Changes::SelectionChanged, &Changes::DisplayChanged})
        connect(&Changes::Get(), signal, this, [this] {
            if (!closing_)
                canvas_->UnitsChanged();
        });
    for (auto signal : {&Changes::GameChanged, &Changes::ScenarioReset})
        connect(&Changes::Get(), signal, this, [this] {
            if (!closing_)
                canvas_->FollowCopyMode();
        });
    for (auto signal : {&Changes::ScenarioReset, &Changes::ScenarioLoaded, &Changes::MapChanged})
        connect(&Changes::Get(), signal, this, [this] {
            if (!closing_)
                canvas_->MapChanged();
        });
    // The control panels follow the state of play, the zoom slider the view; the floating panels the view, the
    // colours and the map's depth band names.
    for (auto signal : {&Changes::ScenarioReset, &Changes::ScenarioLoaded, &Changes::GameChanged,
                        &Changes::DisplayChanged})
        Follow(signal, &WindowMain::UpdateContainers);
    for (auto signal : {&Changes::ScenarioReset, &Changes::ScenarioLoaded, &Changes::DisplayChanged,
                        &Changes::MapChanged})
        Follow(signal, &WindowMain::UpdateFloatingPanels);
    Follow(&Changes::LogChanged, &WindowMain::UpdateErrorLog);
    // The information panels: the clocks and the phase, and the selected unit as the side shown knows it.
    for (auto signal : {&Changes::ScenarioReset, &Changes::ScenarioLoaded, &Changes::GameChanged})
        Follow(signal, &WindowMain::UpdateGameInfo);
    for (auto signal : {&Changes::ScenarioReset, &Changes::ScenarioLoaded, &Changes::GameChanged,
                        &Changes::SelectionChanged, &Changes::DisplayChanged})
        Follow(signal, &WindowMain::UpdateUnitInfo);
    connect(&Changes::Get(), &Changes::UnitChanged, this, [this] { if (!closing_) UpdateUnitInfo(); });
    connect(&Changes::Get(), &Changes::UnitDeleted, this, [this] { if (!closing_) UpdateUnitInfo(); });
    // The items follow the state, so a shortcut acts exactly when its item shows enabled.
    for (auto signal : {&Changes::ScenarioReset, &Changes::ScenarioLoaded, &Changes::GameChanged,
                        &Changes::SelectionChanged, &Changes::DisplayChanged})
        Follow(signal, &WindowMain::EnableMenuItems);
    connect(&Changes::Get(), &Changes::UnitChanged, this, [this] { if (!closing_) EnableMenuItems(); });
    connect(&Changes::Get(), &Changes::UnitDeleted, this, [this] { if (!closing_) EnableMenuItems(); });
    connect(&FileThread(), &Shell::WorkerThread::BusyChanged, this, [this](bool busy) {
        busy_->SetBusy(busy);
        EnableMenuItems();
    });
    // A line the work sent just before it ended may arrive after: it is shown only while the job runs.
    connect(&FileThread(), &Shell::WorkerThread::Told, this, [this](const QString& text) {
        if (FileThread().IsBusy())
            busy_->SetCaption(text);
    });
}

// A signal emitted by a worker arrives queued, so it can land after the close began; the window then shows
// nothing new, and above all opens no log window.
template <class Signal> void WindowMain::Follow(Signal signal, void (WindowMain::*refresh)())
{
    connect(&Shell::Changes::Get(), signal, this, [this, refresh] {
        if (!closing_)
            (this->*refresh)();
    });
}

void WindowMain::UpdateTitle()
{
    Shell::Guarded("WindowMain.UpdateTitle", [this] {
        QString title = QStringLiteral("Korvane ") + App::Version + App::StageText() +
                        QString::number(App::NonReleaseVersion);
        if (Game::Status::IsScenarioLoaded) {
            title += QStringLiteral(" | ") + Shell::ShownText(Game::Status::ScenarioName);
            if (Game::Display::ShowSide.compare(QStringLiteral("Blue"), Qt::CaseInsensitive) == 0)
                title += QStringLiteral(" | Showing Blue Side");
            else if (Game::Display::ShowSide.compare(QStringLiteral("Red"), Qt::CaseInsensitive) == 0)
                title += QStringLiteral(" | Showing Red Side");
        }
        setWindowTitle(title);
    });
}

void WindowMain::UpdateToolBar()
{
    toolBar_->UpdateToolBar();
    toolBar_->setEnabled(Game::Status::IsScenarioLoaded);
}

void WindowMain::UpdateCanvasMap()
{
    canvas_->update();
}

void WindowMain::UpdateContainers()
{
    Shell::Guarded("WindowMain.UpdateContainers", [this] {
        const bool usable = Game::Controls::ControlPanelsUsable();
        const bool moveUsable = Game::Controls::MovementPanelUsable();
        move_->setEnabled(moveUsable);
        turn_->setEnabled(usable);
        timeSelector_->setEnabled(usable);
        // Greyed or not, the panels show the state in force: after a scenario is quit, and in a side file, the
        // interval and the speed are those of now, not of the last scenario that could use them. The selector
        // enables itself by the phase, within what the scenario allows.
        move_->UpdateControls();
        turn_->UpdateControls();
        timeSelector_->UpdateControls();
        if (!usable)
            timeSelector_->setEnabled(false);
        zoom_->UpdateControls();
    });
}

void WindowMain::UpdateFloatingPanels()
{
    Shell::Guarded("WindowMain.UpdateFloatingPanels", [this] {
        const bool loaded = Game::Status::IsScenarioLoaded;
        depthKey_->setVisible(loaded && Game::Display::ShowDepthKey);
        scaleBar_->setVisible(loaded && Game::Display::ShowScaleBar);
        if (!loaded)
            return;
        depthKey_->UpdateDepthKey();
        scaleBar_->UpdateScalebar();
    });
}

void WindowMain::UpdateGameInfo()
{
    Shell::Guarded("WindowMain.UpdateGameInfo", [this] { gameInfo_->update(); });
}

void WindowMain::UpdateUnitInfo()
{
    Shell::Guarded("WindowMain.UpdateUnitInfo", [this] { unitInfo_->update(); });
}

Game::Menus::MenuState WindowMain::MenuState() const
{
    return Game::Menus::CurrentMenuState(files_->IsBusy());
}

Shell::WorkerThread& WindowMain::FileThread() const
{
    return files_->Thread();
}

void WindowMain::EnableMenuItems()
{
    MainMenuBar::EnableMenuItems(menus_, MenuState());
}

void WindowMain::UpdateMenuChecks()
{
    Shell::Guarded("WindowMain.UpdateMenuChecks", [this] { MainMenuBar::UpdateCheckMarks(menus_); });
}

// Lists every line again, opening the log window when it is not open.
void WindowMain::UpdateErrorLog()
{
    Shell::Guarded("WindowMain.UpdateErrorLog", [] { WindowErrorLog::Get().UpdateErrorLog(); });
}

namespace {
// A message, question or file dialog may come from another window the user works in (an editor's refusal, the
// colour editor's palette): when it closes, that window gets the keyboard back, where a window manager would give
// it to the main window, whose Escape drops the selection.
class KeyboardBack {
public:
    explicit KeyboardBack(const QWidget* main) : main_(main), was_(QApplication::activeWindow()) {}
    ~KeyboardBack()
    {
        if (was_ && was_ != main_ && was_->isVisible())
            was_->activateWindow();
    }
    KeyboardBack(const KeyboardBack&) = delete;
    KeyboardBack& operator=(const KeyboardBack&) = delete;

private:
    const QWidget* main_;
    QPointer<QWidget> was_;
};
} // namespace

Shell::Answer WindowMain::Ask(const Shell::ThreeButtonQuestion& question)
{
    const KeyboardBack back(this);
    QMessageBox box(QMessageBox::Question, QString(), question.Message, QMessageBox::NoButton, this);
    box.setInformativeText(question.Explanation);
    QPushButton* action = box.addButton(question.ActionButton, QMessageBox::AcceptRole);
    // A question of two buttons leaves the middle one out.
    QPushButton* alternate = question.AlternateButton.isEmpty()
                                 ? nullptr
                                 : box.addButton(question.AlternateButton, QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(question.CancelButton, QMessageBox::RejectRole);
    box.setDefaultButton(action);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == action)
        return Shell::Answer::Action;
    if (alternate && box.clickedButton() == alternate)
        return Shell::Answer::Alternate;
    return Shell::Answer::Cancel;
}

void WindowMain::ShowMessage(const QString& text)
{
    const KeyboardBack back(this);
    QMessageBox::information(this, windowTitle(), Shell::ShownText(text, 4 * Shell::MostShownCharacters));
}

QSize WindowMain::CanvasSize() const
{
    return canvas_->size();
}

Shell::TimerMode WindowMain::MoveTimerMode() const
{
    return moveTimer_->Mode();
}

void WindowMain::SetMoveTimerMode(Shell::TimerMode mode)
{
    moveTimer_->SetMode(mode);
}

void WindowMain::SetMoveTimerPeriod(int milliseconds)
{
    moveTimer_->SetPeriod(milliseconds);
}

namespace {
// Where a dialog opens: the path given when it is a full one; a bare name, or nothing, inside the game folder, or
// "Scenarios" while none is set, never the program's own folder among its pictures.
QString StartOf(const QString& given)
{
    if (!given.isEmpty() && QFileInfo(given).isAbsolute())
        return given;
    return QDir(Game::File::SaveFolder()).filePath(given);
}

// The ending of the filter's first pattern ("JSON (*.json)" gives "json"), which a name typed without one gets.
QString EndingOf(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch found = pattern.match(filter);
    return found.hasMatch() ? found.captured(1) : QString();
}

// A file dialog belongs to the window the user asked from, such as the new-scenario dialog asking for its map, so
// that window, not the main window, is in front again when it closes.
QWidget* OwnerFor(QWidget* main)
{
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : main;
}

// The program's own file dialog rather than the platform's, the same on every desktop, and one that a test
// finds among the application's widgets (object name "FileDialog") and fills in like a user.
QString RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title, const QString& start,
                      const QString& filter)
{
    const KeyboardBack back(WindowMain::Instance());
    QFileDialog dialog(parent, title, StartOf(start), filter);
    dialog.setObjectName(QStringLiteral("FileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (mode == QFileDialog::AcceptSave)
        dialog.setDefaultSuffix(EndingOf(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

QString WindowMain::ChooseOpenFile(const QString& title, const QString& filter, const QString& folder)
{
    return RunFileDialog(OwnerFor(this), QFileDialog::AcceptOpen, title, folder, filter);
}

QString WindowMain::ChooseSaveFile(const QString& title, const QString& suggestedName, const QString& filter)
{
    return RunFileDialog(OwnerFor(this), QFileDialog::AcceptSave, title, suggestedName, filter);
}

void WindowMain::closeEvent(QCloseEvent* event)
{
    closing_ = true;
    if (CancelClose()) {
        closing_ = false;
        // A replay closed on the way gave the live game back without a word: the window kept open shows the
        // state in force, its panels usable again.
        auto& changes = Shell::Changes::Get();
        emit changes.GameChanged();
        emit changes.SelectionChanged();
        emit changes.UnitChanged(nullptr);
        event->ignore();
        return;
    }
    event->accept();
}

// Saves what the user wants saved, closes the other windows, keeps the window positions and the settings, and
// says goodbye in the log. True keeps the window open, the editors with it: the user cancelled, or the save
// failed.
bool WindowMain::CancelClose()
{
    return Shell::Guarded("WindowMain.CancelClose", [this] {
        KeepWhatWindowsHold();
        if (!Game::File::SaveBeforeClosing())
            return true;
        CloseOtherWindows();
        StoreBounds();
        // Where the floating panels show, inside the canvas, is where they open next time.
        if (depthKey_->isVisible())
            Game::WindowSettings::DepthKeyBounds = QRectF(depthKey_->geometry());
        if (scaleBar_->isVisible())
            Game::WindowSettings::ScaleBarBounds = QRectF(scaleBar_->geometry());
        App::SaveControlOptions();
        App::SaveErrorLog(QStringLiteral("Korvane terminated"));
        return false;
    });
}

void WindowMain::KeepWhatWindowsHold()
{
    if (WindowTurnReplay* replay = WindowTurnReplay::Instance())
        replay->close();
    UnitPanel::WriteFieldsOf(WindowUnit::Instance());
    if (WindowFormation* formation = WindowFormation::Instance())
        formation->WriteTypedName();
}

void WindowMain::CloseOtherWindows()
{
    // Hidden behind its import dialog the waypoint editor is still open; its close takes the dialog along.
    if (WindowWaypoints* waypoints = WindowWaypoints::Instance())
        waypoints->close();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (*it != this && (*it)->isVisible())
            (*it)->close();
    }
}

// Keys reach the window whichever of its controls has the focus; the canvas takes none itself.
void WindowMain::keyPressEvent(QKeyEvent* event)
{
    QString key = event->text();
    switch (event->key()) {
    case Qt::Key_Escape: key = QChar(27); break;
    case Qt::Key_Left: key = QChar(28); break;
    case Qt::Key_Right: key = QChar(29); break;
    case Qt::Key_Up: key = QChar(30); break;
    case Qt::Key_Down: key = QChar(31); break;
    default: break;
    }
    if (key.isEmpty()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    const Game::Display::KeyResult result = Game::Display::KeyDown(key, canvas_->size());
    if (result.PointerToArrow)
        canvas_->setCursor(Qt::ArrowCursor);
    canvas_->update();
    event->setAccepted(result.Handled);
}

// The frame, title bar included; a maximised window keeps the frame it had before, so that restoring it next
// time lands there.
void WindowMain::StoreBounds()
{
    if (!isVisible() || !placement_)
        return;
    Game::WindowSettings::MainWindowBounds = QRectF(placement_->NormalFrame());
}

void WindowMain::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    StoreBounds();
}

void WindowMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Game::Display::CanvasSize = CanvasSize();
    StoreBounds();
}

void WindowMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        Game::WindowSettings::IsMaximized = isMaximized();
        StoreBounds();
    }
}
