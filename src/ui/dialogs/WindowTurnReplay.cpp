/*
 * Puts buttons, a speed list and a timer in front of the replay object the window holds. Each
 * click, speed choice and timer tick goes through Run, which calls one method of the replay and
 * then Show, which copies the replay's state into the controls and the timer. The window keeps no
 * playing state of its own: whether the timer runs follows from IsPaused. The replay is opened at
 * the end of the constructor and closed in closeEvent.
 */
#include "ui/dialogs/WindowTurnReplay.h"

#include "shell/Failure.h"
#include "ui/TitleBars.h"
#include "ui/dialogs/DialogSupport.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Bold at 20 points where the longest line fits the label's width; smaller where the system font is wider.
QFont TimeFont(QFont font, int width)
{
    // The zeros hold the places of a time's digits, so the measured line is as long as a real one.
    const QString longest = QStringLiteral("Position Time - 0000-00-00 00:00:00");
    font.setBold(true);
    // Tries 20 points down to 9 and stops at the first size that fits: if 20, 19 and 18 are too
    // wide and 17 fits, it is 17. If none fits, the font keeps the last size tried, 9.
    for (int size = 20; size > 8; --size) {
        font.setPointSize(size);
        if (QFontMetrics(font).horizontalAdvance(longest) <= width)
            break;
    }
    return font;
}

} // namespace

// It floats in front of the main window without blocking it; its one title-bar button is the close.
WindowTurnReplay::WindowTurnReplay() : QWidget(Ui::MainWindow())
{
    Ui::SetTitleBar(*this, Ui::TitleButtons::Close);
    setObjectName(QStringLiteral("WindowTurnReplay"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Turn Replay"));
    setFixedSize(400, 148);

    labelTimeVal_ = new QLabel(QStringLiteral("Turn Time\nPosition Time"), this);
    labelTimeVal_->setObjectName(QStringLiteral("LabelTimeVal"));
    labelTimeVal_->setGeometry(20, 0, 360, 60);
    // TimeFont measures against the label's width, so the geometry has to be set first; it gives
    // 360.
    labelTimeVal_->setFont(TimeFont(labelTimeVal_->font(), labelTimeVal_->width()));
    labelTimeVal_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labelTimeVal_->setStyleSheet(QStringLiteral("color: black"));
    pushBackTurn_ = Ui::Button("PushBackTurn", QStringLiteral("Back a Turn"), this, {20, 72, 120, 22});
    pushPlay_ = Ui::Button("PushPlay", QStringLiteral("Play"), this, {160, 72, 80, 22});
    pushForwardTurn_ = Ui::Button("PushForwardTurn", QStringLiteral("Forward a Turn"), this, {260, 72, 120, 22});
    timerReplay_.setObjectName(QStringLiteral("TimerReplay"));
    popupSpeed_ = new QComboBox(this);
    popupSpeed_->setObjectName(QStringLiteral("PopupSpeed"));
    popupSpeed_->setGeometry(160, 106, 80, 22);
    // A row's number is also the replay's number for that speed, in SpeedName, ChooseSpeed and
    // SpeedRow alike, so the rows must not be sorted or have others put between them.
    for (int row = 0; row < Game::Replay::SpeedCount; ++row)
        popupSpeed_->addItem(QString::fromLatin1(Game::Replay::SpeedName(row)));
    pushFirstTurn_ = Ui::Button("PushFirstTurn", QStringLiteral("First Turn"), this, {20, 106, 120, 22});
    pushLastTurn_ = Ui::Button("PushLastTurn", QStringLiteral("Last Turn"), this, {260, 106, 120, 22});
    QWidget* order[] = {pushPlay_, pushBackTurn_, pushForwardTurn_, popupSpeed_, pushFirstTurn_, pushLastTurn_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    using Replay = Game::Replay::TurnReplay;
    // The inner lambda copies the label and the method pointer, because the parameters of this
    // helper are gone by the time of a click. The label is kept as a bare pointer, so it must be a
    // string that lasts, such as a literal.
    const auto on = [this](QPushButton* button, const char* where, void (Replay::*event)()) {
        connect(button, &QPushButton::clicked, this, [this, where, event] { Run(where, [&] { (replay_.*event)(); }); });
    };
    on(pushBackTurn_, "WindowTurnReplay.PushBackTurn.Action", &Replay::BackTurn);
    on(pushForwardTurn_, "WindowTurnReplay.PushForwardTurn.Action", &Replay::ForwardTurn);
    on(pushFirstTurn_, "WindowTurnReplay.PushFirstTurn.Action", &Replay::FirstTurn);
    on(pushLastTurn_, "WindowTurnReplay.PushLastTurn.Action", &Replay::LastTurn);
    on(pushPlay_, "WindowTurnReplay.PushPlay.Action", &Replay::PlayOrPause);
    // Connected after the rows were added: the first row added changes the current index, and that
    // must not reach the replay as a choice of speed.
    connect(popupSpeed_, &QComboBox::currentIndexChanged, this,
            [this](int row) { Run("WindowTurnReplay.PopupSpeed.Change", [&] { replay_.ChooseSpeed(row); }); });
    connect(&timerReplay_, &QTimer::timeout, this,
            [this] { Run("WindowTurnReplay.TimerReplay.Action", [&] { replay_.Tick(); }); });

    // Opened once the controls and connections stand, so that Show can bring them all to the
    // replay's first state.
    replay_.Open();
    Show();
}

// Show runs inside the same guard, after the event. An event that throws skips it, and the
// controls stay as they were.
template <class Event> void WindowTurnReplay::Run(const char* where, Event&& event)
{
    Shell::Guarded(where, [&] {
        event();
        Show();
    });
}

void WindowTurnReplay::Show()
{
    const Game::Replay::Navigation& buttons = replay_.Buttons();
    pushBackTurn_->setEnabled(buttons.Back);
    pushForwardTurn_->setEnabled(buttons.Forward);
    pushFirstTurn_->setEnabled(buttons.First);
    pushLastTurn_->setEnabled(buttons.Last);
    // The button names what a press will do, not the present state: it reads "Play" while paused.
    pushPlay_->setText(replay_.IsPaused() ? QStringLiteral("Play") : QStringLiteral("Pause"));
    labelTimeVal_->setText(replay_.TimeText());
    if (popupSpeed_->currentIndex() != replay_.SpeedRow()) {
        // Without the blocker the new index would signal a choice of speed, which would call
        // ChooseSpeed and Show again from within Show.
        const QSignalBlocker quiet(popupSpeed_);
        popupSpeed_->setCurrentIndex(replay_.SpeedRow());
    }
    // A new period takes effect at once, also while playing; each tick is one second of game time whatever.
    if (timerReplay_.interval() != replay_.Period())
        timerReplay_.setInterval(replay_.Period());
    // A running timer is left alone, since start() would begin its period anew: with a period of
    // 1000 ms, a click 900 ms after a tick would put the next one off to 1900 ms.
    if (replay_.IsPaused())
        timerReplay_.stop();
    else if (!timerReplay_.isActive())
        timerReplay_.start();
}

// However the window closes (its close button, the main window closing every window at shut-down, quitting the
// program), the timer stops first and the live game comes back before anything else looks at it.
void WindowTurnReplay::closeEvent(QCloseEvent* event)
{
    timerReplay_.stop();
    // Passed on so that the replay knows whether the program is ending or only this window.
    const bool quitting = Ui::IsQuitting();
    replay_.Close(quitting);
    Ui::FocusMainWindow();
    // Accepting leads to the window's deletion, and replay_ and the timer are its members, so the
    // replay has to be closed by now.
    event->accept();
}
