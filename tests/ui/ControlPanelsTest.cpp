// The turn, movement, turn-interval and zoom panels of the real main window, offscreen, pressed and typed into as
// the referee does: a whole turn through their buttons, the pause, the speeds, the interval's limits and the zoom.
#include "Builders.h"
#include "TestMainCommon.h"
#include "WindowMainFixture.h"
#include "model/Status.h"
#include "movement/MoveTimer.h"
#include "movement/TurnSaves.h"
#include "shell/Changes.h"
#include "ui/editors/FieldMessage.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/ContainerMove.h"
#include "ui/main/ContainerScalebar.h"
#include "ui/main/ContainerTimeSelector.h"
#include "ui/main/ContainerTurn.h"
#include "ui/main/ContainerZoom.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/MoveTimer.h"
#include "ui/main/WindowMain.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using Shell::TimerMode;

// Each test drives the same loop: LoadScenario or a direct assignment changes the shared game
// state, a signal from Shell::Changes tells the window, and key or mouse events go to the panels.
// The checks then read both the controls and the Game globals. Since that state outlives one test,
// TearDown puts back what the tests here change through the movement code.
class ControlPanelsUiTest : public Testing::WindowMainTest {
protected:
    ControlPanelsUiTest() : WindowMainTest(QDateTime(QDate(2024, 5, 6), QTime(12, 0, 0))) {}
    void SetUp() override
    {
        WindowMainTest::SetUp();
        // The base SetUp has to run first, as the window and its panels are fetched here. The
        // pointers are borrowed from the window and are not deleted by the fixture.
        window = &WindowMain::Get();
        move = window->ContainerMove1();
        turn = window->ContainerTurn1();
        interval = window->ContainerTimeSelector1();
        zoom = window->ContainerZoom1();
        // The first hook only counts its calls and answers false, so a test can tell that a move
        // asked for it. The second hook is left empty.
        Game::Movement::SetTurnSaves({[this] {
                                          ++setupFiles;
                                          return false;
                                      },
                                      {}});
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The hook installed in SetUp captures this, so it must be taken out before the fixture
        // object is gone. The speed goes back to index 0, "Instant", because it is kept outside
        // the window and would otherwise carry over into the next test.
        Game::Movement::SetTurnSaves({});
        Game::Movement::ChooseMoveSpeed(0);
        Game::Status::IsScenarioSaved = true;
        WindowMainTest::TearDown();
    }

    // A scenario as a load leaves it: one turn of 3:00 at the clock, in the plotting phase.
    void LoadScenario(bool referee = true)
    {
        // The state is assigned by hand and the signal comes last, so that whatever listens to
        // ScenarioLoaded finds the flags, the interval and the turn already in place.
        // CurrentTurnInterval and the interval of the single turn must agree, here both 3:00.
        // Leaving IsScenarioSaved false is what lets the first move reach the counting hook.
        Game::Status::IsScenarioLoaded = true;
        Game::Status::IsRefereeMode = referee;
        Game::Status::IsScenarioSaved = false;
        Game::Status::CurrentTurnInterval = Game::DateInterval{3, 0};
        Game::TurnArray = {Game::Turn::CTurn{Game::Status::CurrentTurnTime, Game::DateInterval{3, 0}}};
        emit Shell::Changes::Get().ScenarioLoaded();
        QApplication::processEvents();
    }
    // Moves run on a timer, so nothing advances unless events are processed. The loop hands over
    // control in slices of at most about 20 ms and gives up after 5 seconds. The condition is
    // asked once more at the end, so a timeout comes back as false and callers wrap the call in
    // ASSERT_TRUE.
    static bool RunUntil(const std::function<bool()>& done)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
        return done();
    }
    static void Click(QAbstractButton* button)
    {
        // ASSERT_TRUE returns from this helper only, not from the test: a disabled button is
        // reported by name and not pressed, and the test goes on to its own checks.
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static void Type(QLineEdit* field, const QString& text)
    {
        // The text goes in key by key, so the panel reacts to each step on the way and not just to
        // the final text. Typing "75" over "0" passes through an empty field, then "7", then "75".
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    // Which of do, pause, undo and the speed list can be used.
    std::vector<bool> MoveButtons() const
    {
        // The order is do, pause, undo, speed list. The tests meet three patterns: {true, false,
        // false, true} while plotting, {true, true, false, true} while a move runs, where Do reads
        // "Cancel", and {false, false, true, false} once the move has ended.
        return {move->isEnabled() && move->PushDoMove()->isEnabled(), move->isEnabled() && move->PushPause()->isEnabled(),
                move->isEnabled() && move->PushUndoMove()->isEnabled(),
                move->isEnabled() && move->PopupMoveSpeed()->isEnabled()};
    }

    WindowMain* window = nullptr;
    ContainerMove* move = nullptr;
    ContainerTurn* turn = nullptr;
    ContainerTimeSelector* interval = nullptr;
    ContainerZoom* zoom = nullptr;
    int setupFiles = 0;
};

TEST_F(ControlPanelsUiTest, ThePanelsServeOnlyTheRefereesScenario)
{
    for (QWidget* panel : {static_cast<QWidget*>(move), static_cast<QWidget*>(turn),
                           static_cast<QWidget*>(interval), static_cast<QWidget*>(zoom)})
        EXPECT_FALSE(panel->isEnabled()) << panel->objectName().toStdString();
    // Even with no scenario loaded and the panel disabled, the fields show an interval, 3:00, and
    // are not blank.
    EXPECT_EQ(interval->TextMinutes()->text(), QStringLiteral("3"));
    EXPECT_EQ(interval->TextSeconds()->text(), QStringLiteral("0"));

    LoadScenario(false);
    EXPECT_FALSE(move->isEnabled());
    EXPECT_FALSE(turn->isEnabled());
    EXPECT_FALSE(interval->isEnabled());
    EXPECT_TRUE(zoom->isEnabled()) << "a player zooms too";

    // The flags are assigned directly, so GameChanged is emitted after each change to have the
    // panels look at them again. The window-open flag alone is enough to disable the movement
    // panel for a referee, and clearing it gives the panel back.
    Game::Status::IsRefereeMode = true;
    Game::Status::IsUnitWindowOpen = true; // an editor holds the turn
    emit Shell::Changes::Get().GameChanged();
    EXPECT_FALSE(move->isEnabled());
    Game::Status::IsUnitWindowOpen = false;
    emit Shell::Changes::Get().GameChanged();
    EXPECT_TRUE(move->isEnabled());
    EXPECT_TRUE(interval->isEnabled());
}

// The greyed panels show what is in force, not what the last scenario that could use them left on them: a side
// file loaded after a quit referee scenario shows its own interval, and the speed shown is the one chosen.
TEST_F(ControlPanelsUiTest, GreyedPanelsShowTheStateInForce)
{
    // The first scenario leaves 10:30 and "10x" on the panels. The second uses 7:15 and "1x",
    // different in every field, so a value left over from the first would show up in the checks.
    LoadScenario();
    Game::Status::CurrentTurnInterval = Game::DateInterval{10, 30};
    move->PopupMoveSpeed()->setCurrentIndex(3);
    emit Shell::Changes::Get().GameChanged();
    ASSERT_EQ(interval->TextMinutes()->text(), QStringLiteral("10"));
    ASSERT_EQ(move->PopupMoveSpeed()->currentText(), QStringLiteral("10x"));

    // The scenario is marked as saved before the quit item is triggered, and the assertion below
    // makes sure the quit really ended it before the next load.
    Game::Status::IsScenarioSaved = true;
    MainMenuBar::Item(window->menuBar(), QStringLiteral("FileQuitScenario"))->trigger();
    ASSERT_FALSE(Game::Status::IsScenarioLoaded);
    EXPECT_FALSE(interval->isEnabled());

    LoadScenario(false);
    // LoadScenario sets 3:00 itself, so the interval under test has to be assigned after it and
    // announced again. The speed is changed through the movement code and not through the list,
    // which shows that the list follows the speed in force even while it is disabled.
    Game::Status::CurrentTurnInterval = Game::DateInterval{7, 15};
    Game::Movement::ChooseMoveSpeed(1);
    emit Shell::Changes::Get().GameChanged();
    EXPECT_FALSE(interval->isEnabled());
    EXPECT_FALSE(move->isEnabled());
    EXPECT_EQ(interval->TextMinutes()->text(), QStringLiteral("7"));
    EXPECT_EQ(interval->TextSeconds()->text(), QStringLiteral("15"));
    EXPECT_EQ(move->PopupMoveSpeed()->currentText(), QStringLiteral("1x"));
}

// Do, the instant move's end, Next, Undo of the turn and Undo of the move, pressed in turn.
TEST_F(ControlPanelsUiTest, AWholeTurnRunsThroughTheButtons)
{
    // The expected position follows from these numbers: a speed of 36 for a 3-minute turn is 36 *
    // 3 / 60 = 1.8, and course 90 puts it all on the x axis, from 0 to 1.8.
    auto ship = Testing::AddUnit<Game::Unit::CSurfaceUnit>({.At = QPointF(0, 0), .Course = 90, .Speed = 36});
    LoadScenario();
    EXPECT_EQ(MoveButtons(), (std::vector{true, false, false, true}));
    EXPECT_FALSE(turn->PushNextTurn()->isEnabled());
    EXPECT_FALSE(turn->PushUndoTurn()->isEnabled());

    Click(move->PushDoMove());
    // The hook ran once and answered false, yet the move starts all the same, as the next check
    // shows.
    EXPECT_EQ(setupFiles, 1) << "the first move of an unsaved scenario";
    // An instant move is not carried out inside the click: it waits for one shot of the timer.
    // That gap is why "Cancel" and the pause button can be checked here, before RunUntil lets the
    // timer fire.
    EXPECT_EQ(window->TimerMove().Mode(), TimerMode::Single);
    EXPECT_EQ(move->PushDoMove()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(MoveButtons(), (std::vector{true, true, false, true}));
    EXPECT_FALSE(interval->isEnabled());
    EXPECT_FALSE(move->PushDoMove()->hasFocus());

    ASSERT_TRUE(RunUntil([] { return Game::Status::Phase == Game::Status::PostMovementPhase; }));
    EXPECT_EQ(move->PushDoMove()->text(), QStringLiteral("Do"));
    EXPECT_EQ(MoveButtons(), (std::vector{false, false, true, false}));
    EXPECT_TRUE(turn->PushNextTurn()->isEnabled());
    EXPECT_NEAR(ship->Location.x(), 1.8, 1e-9);

    // Next appends a second turn and returns to plotting. Undoing the turn removes it again and
    // lands in the first turn after its movement, not before it, so the ship's move needs an undo
    // of its own.
    Click(turn->PushNextTurn());
    EXPECT_EQ(Game::TurnArray.size(), 2u);
    EXPECT_EQ(Game::Status::Phase, Game::Status::PlottingPhase);
    EXPECT_FALSE(turn->PushNextTurn()->isEnabled());
    EXPECT_TRUE(turn->PushUndoTurn()->isEnabled());
    EXPECT_TRUE(interval->isEnabled());
    EXPECT_EQ(MoveButtons(), (std::vector{true, false, false, true}));

    Click(turn->PushUndoTurn());
    EXPECT_EQ(Game::TurnArray.size(), 1u);
    EXPECT_EQ(Game::Status::Phase, Game::Status::PostMovementPhase);
    EXPECT_EQ(MoveButtons(), (std::vector{false, false, true, false}));

    Click(move->PushUndoMove());
    EXPECT_EQ(Game::Status::Phase, Game::Status::PlottingPhase);
    EXPECT_EQ(ship->Location, QPointF(0, 0));
    EXPECT_EQ(MoveButtons(), (std::vector{true, false, false, true}));
    // Back at the first turn with its move undone, there is neither a finished move to go on from
    // nor an earlier turn to return to, so both turn buttons are off.
    EXPECT_FALSE(turn->PushNextTurn()->isEnabled());
    EXPECT_FALSE(turn->PushUndoTurn()->isEnabled());
}

// "1x" from the list; the pause holds the clock and the resume goes on at the speed chosen; "Instant" is refused
// while the move runs; "Cancel" brings everything back.
TEST_F(ControlPanelsUiTest, ASmoothMovePausesResumesAndCancels)
{
    auto ship = Testing::AddUnit<Game::Unit::CSurfaceUnit>({.At = QPointF(0, 0), .Course = 0, .Speed = 36});
    LoadScenario();
    QComboBox* speeds = move->PopupMoveSpeed();
    QTest::keyClick(speeds, Qt::Key_Down);
    ASSERT_EQ(speeds->currentText(), QStringLiteral("1x"));
    // The timer period matches 1000 divided by the speed, cut to a whole number: 1000 / 1 = 1000
    // for "1x" and 1000 / 60 = 16 for "60x".
    EXPECT_EQ(window->TimerMove().Period(), 1000);
    QTest::keyClick(speeds, Qt::Key_End);
    ASSERT_EQ(speeds->currentText(), QStringLiteral("60x"));
    EXPECT_EQ(window->TimerMove().Period(), 16);

    Click(move->PushDoMove());
    EXPECT_EQ(window->TimerMove().Mode(), TimerMode::Repeating);
    const auto start = Game::Status::CurrentTurnTime;
    // Three seconds into a turn of 180 the move is surely under way and far from its end, which
    // the refused "Instant" and the pause below depend on.
    ASSERT_TRUE(RunUntil([&] { return Game::Status::CurrentPositionTime >= start.AddSeconds(3); }));
    QTest::keyClick(speeds, Qt::Key_Home);
    EXPECT_EQ(speeds->currentText(), QStringLiteral("60x")) << "a running move does not turn instant";

    Click(move->PushPause());
    EXPECT_EQ(move->PushPause()->text(), QStringLiteral("Resume"));
    EXPECT_EQ(window->TimerMove().Mode(), TimerMode::Off);
    const auto paused = Game::Status::CurrentPositionTime;
    // A wait of 100 ms spans about six periods of 16 ms, so a timer still running would have moved
    // the position time on.
    QTest::qWait(100);
    EXPECT_EQ(Game::Status::CurrentPositionTime, paused);

    Click(move->PushPause());
    EXPECT_EQ(move->PushPause()->text(), QStringLiteral("Pause"));
    ASSERT_TRUE(RunUntil([&] { return Game::Status::CurrentPositionTime > paused; }));

    // Cancelling differs from pausing in that the position time returns to the start of the turn
    // and the ship to where it stood, with the phase back at plotting.
    Click(move->PushDoMove()); // "Cancel"
    EXPECT_EQ(window->TimerMove().Mode(), TimerMode::Off);
    EXPECT_EQ(Game::Status::Phase, Game::Status::PlottingPhase);
    EXPECT_EQ(Game::Status::CurrentPositionTime, start);
    EXPECT_EQ(ship->Location, QPointF(0, 0));
    EXPECT_EQ(move->PushDoMove()->text(), QStringLiteral("Do"));
    EXPECT_EQ(MoveButtons(), (std::vector{true, false, false, true}));
}

// The fields act on every keystroke with three outcomes: a number above the limit is replaced by
// the limit, a usable interval goes into the current turn, and 0:00 or an empty field is shown but
// not applied, which leaves the last good interval in force and blocks the Do button. The steps
// build on each other, as each Type changes one field and keeps what the other holds.
TEST_F(ControlPanelsUiTest, TheIntervalFollowsWhatIsTypedWithinItsLimits)
{
    LoadScenario();
    // LoadScenario leaves the scenario unsaved, so it is marked as saved here. Otherwise the later
    // check that typing clears the flag would pass without any typing.
    Game::Status::IsScenarioSaved = true;
    QLineEdit* minutes = interval->TextMinutes();
    QLineEdit* seconds = interval->TextSeconds();

    // The note the referee reads beside the fields; empty when none shows.
    const auto note = [this] {
        // Message widgets may exist while hidden, so only a visible one counts, and the first one
        // found gives the text.
        for (const FieldMessage* message : window->findChildren<FieldMessage*>())
            if (message->isVisible())
                return message->text();
        return QString();
    };

    Type(minutes, QStringLiteral("999"));
    EXPECT_EQ(minutes->text(), QStringLiteral("480"));
    EXPECT_EQ(Game::Status::CurrentTurnInterval, (Game::DateInterval{480, 0}));
    EXPECT_EQ(note(), QStringLiteral("At most 480 minutes: 480 is kept."));
    Type(seconds, QStringLiteral("75"));
    EXPECT_EQ(seconds->text(), QStringLiteral("59"));
    // The interval has two copies that must stay equal. The checks above read CurrentTurnInterval,
    // this one reads the last turn in TurnArray.
    EXPECT_EQ(Game::TurnArray.back().TurnInterval, (Game::DateInterval{480, 59}));
    EXPECT_EQ(note(), QStringLiteral("At most 59 seconds: 59 is kept."));
    EXPECT_FALSE(Game::Status::IsScenarioSaved);

    // With 59 seconds still in the other field, a zero here gives 0:59, which is a valid interval.
    // The seconds then bring it to 0:30, the value the refused entries below must leave untouched.
    Type(minutes, QStringLiteral("0"));
    Type(seconds, QStringLiteral("30"));
    EXPECT_EQ(Game::Status::CurrentTurnInterval, (Game::DateInterval{0, 30}));
    EXPECT_TRUE(move->PushDoMove()->isEnabled());
    EXPECT_EQ(note(), QString()) << "an interval as typed: nothing to tell";

    Type(seconds, QStringLiteral("0"));
    EXPECT_FALSE(move->PushDoMove()->isEnabled()) << "no move of 0:00";
    EXPECT_EQ(Game::Status::CurrentTurnInterval, (Game::DateInterval{0, 30}));
    EXPECT_EQ(note(), QStringLiteral("0:00 is no turn interval: the turn keeps 00:30, and no move starts until both "
                                     "fields hold one."));

    Type(minutes, QString());
    EXPECT_EQ(minutes->text(), QString()) << "an emptied field stays empty while the referee types";
    EXPECT_FALSE(move->PushDoMove()->isEnabled());
    EXPECT_EQ(note(), QStringLiteral("An empty field is no turn interval: the turn keeps 00:30, and no move starts "
                                     "until both fields hold one."));
    // The Leave event stands for the pointer moving off the field, and only then is the empty text
    // replaced by "0". Typing "2" afterwards makes 2:00, since the seconds field still holds its
    // "0".
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(minutes, &leave);
    EXPECT_EQ(minutes->text(), QStringLiteral("0"));
    Type(minutes, QStringLiteral("2"));
    EXPECT_EQ(Game::Status::CurrentTurnInterval, (Game::DateInterval{2, 0}));
    EXPECT_TRUE(move->PushDoMove()->isEnabled());
    EXPECT_EQ(note(), QString());

    // The move of the turn disables the selector; the undo shows the interval in force again.
    Click(move->PushDoMove());
    EXPECT_FALSE(interval->isEnabled());
    ASSERT_TRUE(RunUntil([] { return Game::Status::Phase == Game::Status::PostMovementPhase; }));
    // The typed interval decides how far the move runs: 2:00 is 120 seconds past the start of the
    // turn, not the 180 the scenario was loaded with.
    EXPECT_EQ(Game::Status::CurrentPositionTime, Game::Status::CurrentTurnTime.AddSeconds(120));
    Click(move->PushUndoMove());
    EXPECT_TRUE(interval->isEnabled());
    EXPECT_EQ(minutes->text(), QStringLiteral("2"));
    EXPECT_EQ(seconds->text(), QStringLiteral("0"));
}

// The arrows, a page of the slider, and the map's "+" key: each change is one zoom, and the slider shows it.
TEST_F(ControlPanelsUiTest, TheZoomPanelAndTheMapKeysZoomAlike)
{
    // The scale bar is switched on before the load, so that it is already visible when its width
    // is measured.
    Game::Display::ShowScaleBar = true;
    LoadScenario();
    ContainerScalebar* bar = window->ContainerScalebar1();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->width(), 232);

    QTest::mouseClick(zoom->UpZoom(), Qt::LeftButton);
    EXPECT_EQ(Game::Display::ZoomScale, 2);
    EXPECT_EQ(zoom->SliderZoom()->value(), 2);
    // Two presses from scale 2: the first gives 1, the second has no effect because 1 is the lower
    // limit.
    QTest::mouseClick(zoom->DownZoom(), Qt::LeftButton);
    QTest::mouseClick(zoom->DownZoom(), Qt::LeftButton);
    EXPECT_EQ(Game::Display::ZoomScale, 1) << "held at the lowest scale";

    // A page of the slider is 20 steps, so scale 1 becomes 21. The bar's width is then 4 * 42 + 32
    // = 200, and one step more gives 4 * 44 + 32 = 208, so each scale step here adds 8 pixels.
    QTest::keyClick(zoom->SliderZoom(), Qt::Key_PageUp);
    EXPECT_EQ(Game::Display::ZoomScale, 21);
    EXPECT_EQ(bar->width(), 4 * 42 + 32) << "the scale bar follows";

    // The key goes to the window and not to the slider, so the new slider value has to come back
    // from the changed scale.
    QTest::keyClick(window, Qt::Key_Plus);
    EXPECT_EQ(Game::Display::ZoomScale, 22);
    EXPECT_EQ(zoom->SliderZoom()->value(), 22) << "the slider follows the keys";
    EXPECT_EQ(bar->width(), 4 * 44 + 32);
}

// Every caption a control of the movement panel can show fits it whole, in the screen's font and style: the speed
// pop-up's "Instant", the Do button's "Cancel", the pause button's "Resume"; and the panels of the column line up.
TEST_F(ControlPanelsUiTest, EveryCaptionOfTheMovementPanelFitsItsControl)
{
    // The caption is swapped in just long enough to compare the width the button has now with the
    // width the caption asks for, then the shown text is put back. No events are processed in
    // between, so the layout cannot widen the button and hide a caption that is too long.
    const auto fits = [](QPushButton* button, const QString& caption) {
        const QString shown = button->text();
        button->setText(caption);
        const bool whole = button->width() >= button->sizeHint().width();
        button->setText(shown);
        return whole;
    };
    EXPECT_TRUE(fits(move->PushDoMove(), QStringLiteral("Do")));
    EXPECT_TRUE(fits(move->PushDoMove(), QStringLiteral("Cancel")));
    EXPECT_TRUE(fits(move->PushPause(), QStringLiteral("Resume")));
    QComboBox* speed = move->PopupMoveSpeed();
    EXPECT_EQ(speed->itemText(0), QStringLiteral("Instant"));
    EXPECT_GE(speed->width(), speed->sizeHint().width()) << "the longest speed shows whole";
    // A control's geometry is relative to its parent, so the parent's position is added to reach
    // the panel's coordinates. This holds for controls that sit one container deep in the panel.
    for (QWidget* control : std::initializer_list<QWidget*>{move->PushDoMove(), move->PushPause(),
                                                            move->PushUndoMove(), speed})
        EXPECT_TRUE(move->rect().contains(control->geometry().translated(control->parentWidget()->pos())))
            << control->objectName().toStdString();
    for (QWidget* panel : {static_cast<QWidget*>(turn), static_cast<QWidget*>(interval), static_cast<QWidget*>(zoom)})
        EXPECT_EQ(panel->width(), move->width()) << "the column's panels line up";
    // The picture is for a person to look at, and whether it was written does not decide the test.
    speed->grab().save(Testing::PictureFile(QStringLiteral("movement_speed_popup.png")));
}

} // namespace
