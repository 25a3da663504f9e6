#include "ui/main/WindowMain.h"

#include "model/GameReset.h"
#include "model/UnitTypes.h"
#include "shell/App.h"
#include "shell/Failure.h"
#include "shell/WindowSettings.h"
#include "ui/dialogs/WindowErrorLog.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/MoveTimer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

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
    menus_ = MainMenuBar::Create(this);
    moveTimer_ = new MoveTimer(this);
    setMenuBar(menus_);
    ConnectMenus();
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
        UpdateContainers();
        // The type lists are filled once per run, however often a main window opens.
        if (Game::Unit::AirTypes.isEmpty())
            Game::Unit::InitAllTypes();
        if (Game::WindowSettings::IsMaximized) {
            setGeometry(Game::WindowSettings::MainWindowBounds.toRect());
            showMaximized();
        } else {
            setGeometry(Game::WindowSettings::MainWindowBounds.toRect());
            show();
        }
        Game::Reset();
    });
}

void WindowMain::ConnectMenus()
{
    connect(MainMenuBar::Item(menus_, QStringLiteral("HelpShowErrorLog")), &QAction::triggered, this, [] {
        WindowErrorLog& log = WindowErrorLog::Get();
        log.show();
        log.raise();
    });
    connect(MainMenuBar::Item(menus_, QStringLiteral("HelpAboutKorvane")), &QAction::triggered, this, [this] {
        QMessageBox::about(this, QStringLiteral("About Korvane"),
                           QStringLiteral("Korvane ") + App::Version + App::StageText() +
                               QString::number(App::NonReleaseVersion) + QStringLiteral("\n\n") + App::LongVersion);
    });
}

template <class F> void WindowMain::OnUiThread(F&& f)
{
    if (QThread::currentThread() == thread())
        f();
    else
        QMetaObject::invokeMethod(this, std::forward<F>(f), Qt::QueuedConnection);
}

void WindowMain::UpdateCanvasMap()
{
    OnUiThread([this] { Shell::Guarded("WindowMain.UpdateCanvasMap", [this] { update(); }); });
}

void WindowMain::UpdateUnitInfo()
{
    OnUiThread([] { Shell::Guarded("WindowMain.UpdateUnitInfo", [] {}); });
}

void WindowMain::UpdateGameInfo()
{
    OnUiThread([] { Shell::Guarded("WindowMain.UpdateGameInfo", [] {}); });
}

void WindowMain::UpdateTitle()
{
    OnUiThread([this] {
        Shell::Guarded("WindowMain.UpdateTitle", [this] {
            setWindowTitle(QStringLiteral("Korvane ") + App::Version + App::StageText() +
                           QString::number(App::NonReleaseVersion));
        });
    });
}

void WindowMain::UpdateToolBar()
{
    OnUiThread([] { Shell::Guarded("WindowMain.UpdateToolBar", [] {}); });
}

void WindowMain::UpdateContainers()
{
    OnUiThread([] { Shell::Guarded("WindowMain.UpdateContainers", [] {}); });
}

void WindowMain::UpdateErrorLog()
{
    OnUiThread([] { WindowErrorLog::Get().UpdateErrorLog(); });
}

Shell::Answer WindowMain::Ask(const Shell::ThreeButtonQuestion& question)
{
    QMessageBox box(QMessageBox::Question, windowTitle(), question.Message, QMessageBox::NoButton, this);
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
    OnUiThread([this, text] { QMessageBox::information(this, windowTitle(), text); });
}

void WindowMain::SetMenuChecked(const QString& itemName, bool checked)
{
    OnUiThread([this, itemName, checked] {
        if (QAction* item = MainMenuBar::Item(menus_, itemName))
            item->setChecked(checked);
    });
}

bool WindowMain::IsMenuChecked(const QString& itemName) const
{
    const QAction* item = MainMenuBar::Item(menus_, itemName);
    return item && item->isChecked();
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
