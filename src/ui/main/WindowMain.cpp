#include "ui/main/WindowMain.h"

#include "model/GameReset.h"
#include "model/UnitTypes.h"
#include "shell/App.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "shell/WindowSettings.h"
#include "ui/dialogs/WindowErrorLog.h"
#include "view/ScreenTransform.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/MoveTimer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {
WindowMain* theWindow = nullptr;

// The areas of the screens that windows may cover, the primary screen first.
QList<QRect> AvailableScreens()
{
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        areas << primary->availableGeometry();
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas << screen->availableGeometry();
    return areas;
}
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
    menus_ = MainMenuBar::Create(this);
    moveTimer_ = new MoveTimer(this);
    setMenuBar(menus_);
    ConnectMenus();
    ConnectChanges();
    Shell::SetWindowMain(this);
}

WindowMain::~WindowMain()
{
    Shell::SetWindowMain(nullptr);
    if (theWindow == this)
        theWindow = nullptr;
}

void WindowMain::Open()
{
    Shell::Guarded("WindowMain.Open", [this] {
        UpdateTitle();
        // The type lists are filled once per run, however often a main window opens.
        if (Game::Unit::AirTypes.isEmpty())
            Game::Unit::InitAllTypes();
        setGeometry(Game::WindowSettings::OnScreen(Game::WindowSettings::MainWindowBounds,
                                                   minimumSizeHint().expandedTo(minimumSize()), AvailableScreens(),
                                                   FrameMargins()));
        if (Game::WindowSettings::IsMaximized)
            showMaximized();
        else
            show();
        Game::Display::CanvasSize = CanvasSize();
        Game::Reset();
        // The window shows what the reset left, whatever it announced.
        UpdateTitle();
        UpdateMenuChecks();
    });
}

// The frame as far as the platform knows it before the window is shown; some know it only later, and then
// the frame may reach past the screen's edge by its own width.
QMargins WindowMain::FrameMargins()
{
    winId();
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

void WindowMain::ConnectMenus()
{
    connect(MainMenuBar::Item(menus_, MainMenuBar::HelpShowErrorLog), &QAction::triggered, this, [] {
        WindowErrorLog& log = WindowErrorLog::Get();
        log.show();
        log.raise();
    });
    connect(MainMenuBar::Item(menus_, MainMenuBar::HelpAboutKorvane), &QAction::triggered, this, [this] {
        QMessageBox::about(this, QStringLiteral("About Korvane"),
                           QStringLiteral("Korvane ") + App::Version + App::StageText() +
                               QString::number(App::NonReleaseVersion) + QStringLiteral("\n\n") + App::LongVersion);
    });
}

void WindowMain::ConnectChanges()
{
    using Shell::Changes;
    // The title and the check marks show the state of play and the side shown.
    for (auto signal : {&Changes::ScenarioReset, &Changes::ScenarioLoaded, &Changes::GameChanged,
                        &Changes::DisplayChanged}) {
        Follow(signal, &WindowMain::UpdateTitle);
        Follow(signal, &WindowMain::UpdateMenuChecks);
    }
    Follow(&Changes::LogChanged, &WindowMain::UpdateErrorLog);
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
        setWindowTitle(QStringLiteral("Korvane ") + App::Version + App::StageText() +
                       QString::number(App::NonReleaseVersion));
    });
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

Shell::Answer WindowMain::Ask(const Shell::ThreeButtonQuestion& question)
{
    QMessageBox box(QMessageBox::Question, QString(), question.Message, QMessageBox::NoButton, this);
    box.setInformativeText(question.Explanation);
    QPushButton* action = box.addButton(question.ActionButton, QMessageBox::AcceptRole);
    QPushButton* alternate = box.addButton(question.AlternateButton, QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(question.CancelButton, QMessageBox::RejectRole);
    box.setDefaultButton(action);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == action)
        return Shell::Answer::Action;
    if (box.clickedButton() == alternate)
        return Shell::Answer::Alternate;
    return Shell::Answer::Cancel;
}

void WindowMain::ShowMessage(const QString& text)
{
    QMessageBox::information(this, windowTitle(), text);
}

QSize WindowMain::CanvasSize() const
{
    return centralWidget() ? centralWidget()->size() : size();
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

QString WindowMain::ChooseOpenFile(const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileName(this, title, QString(), filter);
}

QString WindowMain::ChooseSaveFile(const QString& title, const QString& suggestedName, const QString& filter)
{
    return QFileDialog::getSaveFileName(this, title, suggestedName, filter);
}

void WindowMain::closeEvent(QCloseEvent* event)
{
    closing_ = true;
    CancelClose();
    event->accept();
}

// Closes the other windows, keeps the window positions and the settings, and says goodbye in the log.
void WindowMain::CancelClose()
{
    Shell::Guarded("WindowMain.CancelClose", [this] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            if (*it != this && (*it)->isVisible())
                (*it)->close();
        }
        StoreBounds();
        App::SaveControlOptions();
        App::SaveErrorLog(QStringLiteral("Korvane terminated"));
    });
}

// A maximised window keeps the bounds it had before, so that restoring it next time lands there.
void WindowMain::StoreBounds()
{
    if (!isVisible())
        return;
    Game::WindowSettings::MainWindowBounds = QRectF(isMaximized() ? normalGeometry() : geometry());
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
