// The turn replay window on the real main window, offscreen, over the sample game loaded through the File menu
// and moved one turn with the movement panel: how it opens and what it holds back, playback at "60x" repainting
// the canvas through its layer table, and every way of closing it giving the live game back, also when the main
// window closes and asks to save.
#include "ModalAnswers.h"
#include "TestHome.h"
#include "TestMainCommon.h"
#include "WindowMainFixture.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Json.h"
#include "shell/SaveFile.h"
#include "ui/dialogs/WindowTurnReplay.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/ContainerMove.h"
#include "ui/main/ContainerTimeSelector.h"
#include "ui/main/ContainerTurn.h"
#include "ui/main/ContainerZoom.h"
#include "ui/main/MainMenuBar.h"
#include "JsonReading.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Testing::RunUntil;

// Where every unit stands and heads: what a replay must leave as it found it.
struct UnitState {
    QPointF Location;
    double Course, Speed;
    // Lets whole vectors of states be compared with ==. QPointF compares its coordinates with a
    // small tolerance, while course and speed have to match exactly.
    bool operator==(const UnitState&) const = default;
};

// Takes a snapshot in the order of UnitArray, so two snapshots match only if the units also kept
// their order. The save test relies on the same order when it pairs saved units with live ones.
std::vector<UnitState> Units()
{
    std::vector<UnitState> units;
    for (const Game::UnitPtr& unit : Game::UnitArray) {
        // The cast gives null for a unit that cannot move, and such a unit is recorded with course
        // and speed 0.
        const auto* movable = dynamic_cast<const Game::Unit::CMovableUnit*>(unit.get());
        units.push_back({unit->Location, movable ? movable->Course : 0, movable ? movable->Speed : 0});
    }
    return units;
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    // The widget does not own the filter. Qt drops it when the counter is destroyed, so a counter
    // on the stack stops counting at the end of its test.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        // Returning false passes the event on, so the widget still paints.
        return false;
    }
};

// Each test starts with the sample game loaded and one turn played, in the phase after movement.
// The snapshot in live is the state that closing the replay has to bring back.
class TurnReplayWindowTest : public Testing::WindowMainTest {
protected:
    void SetUp() override
    {
        // Copied before the base class sets up, so the game's files are there by the time the main
        // window is used.
        CopySampleGame();
        WindowMainTest::SetUp();
        window = &WindowMain::Get();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        window->EnableMenuItems();
        Testing::AnswerFileDialog(home.File("Scenarios/Sample Game/Referee.json"));
        Item(MainMenuBar::FileLoadScenario)->trigger();
        ASSERT_TRUE(RunUntil([] { return Game::Status::IsScenarioLoaded; }));
        window->EnableMenuItems();
        // Tried before the first turn is played: with no history the command must not open a
        // window.
        Item(QStringLiteral("TurnReplayShowReplay"))->trigger();
        EXPECT_EQ(WindowTurnReplay::Instance(), nullptr) << "nothing played yet";
        const std::vector<UnitState> start = Units();
        QTest::mouseClick(window->ContainerMove1()->PushDoMove(), Qt::LeftButton);
        ASSERT_TRUE(RunUntil([] { return Game::Status::Phase == Game::Status::PostMovementPhase; }));
        live = Units();
        // If no unit had moved, later checks of the units against live would hold even for a
        // replay that restored nothing.
        ASSERT_NE(live, start) << "the sample game has units under way";
    }
    void TearDown() override
    {
        // The played turn leaves unsaved work, and closing the main window would ask about it with
        // no answer prepared.
        Game::Status::IsScenarioSaved = true;
        WindowMainTest::TearDown();
    }

    QAction* Item(const QString& name) const { return MainMenuBar::Item(window->menuBar(), name); }
    // Turn Replay > Show Replay, as the user chooses it.
    static WindowTurnReplay* ShowReplay()
    {
        return Testing::OpenFromMenu<WindowTurnReplay>(QStringLiteral("TurnReplayShowReplay"));
    }
    // True as soon as one of the three panels is enabled. A false result therefore means that all
    // three are held back.
    bool PanelsUsable() const
    {
        return window->ContainerMove1()->isEnabled() || window->ContainerTurn1()->isEnabled() ||
               window->ContainerTimeSelector1()->isEnabled();
    }

    WindowMain* window = nullptr;
    std::vector<UnitState> live;
};

TEST_F(TurnReplayWindowTest, OpensAtTheLiveMomentAndHoldsBackEverythingThatEdits)
{
    Game::Status::SelectedUnit = Game::UnitArray.at(0);
    WindowTurnReplay* replay = ShowReplay();
    ASSERT_NE(replay, nullptr);
    replay->grab().save(Testing::PictureFile(QStringLiteral("turn_replay_window.png")));
    EXPECT_EQ(replay->windowTitle(), QStringLiteral("Turn Replay"));
    EXPECT_EQ(replay->size(), QSize(400, 148));
    EXPECT_TRUE(replay->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(replay->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(replay->windowType(), Qt::Dialog) << "floats in front of the main window";
    EXPECT_TRUE(replay->PushBackTurn()->isEnabled());
    // The replay opens at the end of the history, so the two buttons that go forward are off and
    // the two that go back are on.
    EXPECT_FALSE(replay->PushForwardTurn()->isEnabled());
    EXPECT_TRUE(replay->PushFirstTurn()->isEnabled());
    EXPECT_FALSE(replay->PushLastTurn()->isEnabled());
    EXPECT_EQ(replay->PushPlay()->text(), QStringLiteral("Play"));
    EXPECT_EQ(replay->PopupSpeed()->currentText(), QStringLiteral("1x"));
    EXPECT_EQ(replay->PopupSpeed()->count(), 5);
    // The position time is three minutes past the turn time, which is where the movement just made
    // has ended.
    EXPECT_EQ(replay->LabelTimeVal()->text(),
              QStringLiteral("Turn Time - 1985-06-01 06:00:00\nPosition Time - 1985-06-01 06:03:00"));
    EXPECT_EQ(Game::Status::SelectedUnit, Game::UnitArray.at(0)) << "opening keeps the selection";

    EXPECT_FALSE(PanelsUsable());
    EXPECT_TRUE(window->ContainerZoom1()->isEnabled());
    window->EnableMenuItems();
    for (const QString& item : {QStringLiteral("TurnReplayShowReplay"), MainMenuBar::FileSaveScenario,
                               MainMenuBar::FileQuitScenario, QStringLiteral("UnitsAirUnit")})
        EXPECT_FALSE(Item(item)->isEnabled()) << item.toStdString();
    // The caller owns the menu it gets, so it is put in a unique_ptr. During a replay the pointer
    // is expected to be null.
    std::unique_ptr<QMenu> menu(window->Canvas()->ContextMenu());
    EXPECT_EQ(menu, nullptr) << "the map offers no command during a replay";

    // Only one turn has been played, so a single step back from the live moment reaches the start
    // of the history. Unlike opening, stepping also clears the selection.
    QTest::mouseClick(replay->PushBackTurn(), Qt::LeftButton);
    EXPECT_EQ(Game::Status::SelectedUnit, nullptr);
    EXPECT_FALSE(replay->PushBackTurn()->isEnabled()) << "at the first turn's start";
    EXPECT_TRUE(replay->PushLastTurn()->isEnabled());
    EXPECT_NE(Units(), live);

    replay->close();
    // Compared right after close with no event loop between, so the units have to be restored
    // within the close.
    EXPECT_EQ(Units(), live);
    EXPECT_FALSE(Game::Status::IsReplayMode);
    EXPECT_TRUE(PanelsUsable());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << "the main window has the focus back";
}

// The end-to-end road: the sample game moved one turn, replayed to the end at "60x" and closed.
TEST_F(TurnReplayWindowTest, PlaysAt60xRepaintingTheCanvasEachTickAndEndsInTheLiveGame)
{
    WindowTurnReplay* replay = ShowReplay();
    ASSERT_NE(replay, nullptr);
    window->Canvas()->Settle();
    const QImage liveFrame = window->Canvas()->grab().toImage();
    // Installed after the live frame was grabbed, so that grab adds nothing to the count.
    PaintCounter canvasPaints(window->Canvas());

    QTest::mouseClick(replay->PushPlay(), Qt::LeftButton);
    EXPECT_EQ(replay->PushPlay()->text(), QStringLiteral("Pause"));
    EXPECT_TRUE(replay->TimerReplay().isActive());
    // At "1x" there is one tick a second. At "60x" the interval becomes 1000 / 60, which is 16 in
    // whole milliseconds, and the running timer takes it over without being stopped.
    EXPECT_EQ(replay->TimerReplay().interval(), 1000);
    for (QPushButton* button : {replay->PushBackTurn(), replay->PushForwardTurn(), replay->PushFirstTurn(),
                                replay->PushLastTurn()})
        EXPECT_FALSE(button->isEnabled());
    replay->PopupSpeed()->setCurrentIndex(4); // "60x", chosen while playing
    EXPECT_EQ(replay->TimerReplay().interval(), 16);
    EXPECT_TRUE(replay->TimerReplay().isActive());

    // Halfway through the movement: 90 of the 180 seconds between 06:00:00 and 06:03:00.
    ASSERT_TRUE(RunUntil([] { return Game::Status::CurrentPositionTime.ToSql() == "1985-06-01 06:01:30"; }));
    const QImage midFrame = window->Canvas()->grab().toImage();
    midFrame.save(Testing::PictureFile(QStringLiteral("turn_replay_halfway.png")));
    replay->grab().save(Testing::PictureFile(QStringLiteral("turn_replay_playing.png")));
    EXPECT_NE(midFrame, liveFrame) << "the map shows the replayed moment";

    // The button turning back from "Pause" to "Play" is the sign that playback stopped by itself
    // at the end of the history.
    ASSERT_TRUE(RunUntil([&] { return replay->PushPlay()->text() == QStringLiteral("Play"); }));
    EXPECT_FALSE(replay->TimerReplay().isActive());
    EXPECT_GT(canvasPaints.paints, 20) << "the canvas follows the ticks";
    EXPECT_EQ(Units(), live) << "the live state back at the end of the history";
    EXPECT_TRUE(replay->PushBackTurn()->isEnabled());
    EXPECT_FALSE(replay->PushLastTurn()->isEnabled());

    replay->close();
    EXPECT_EQ(Units(), live);
    EXPECT_EQ(Game::Status::CurrentPositionTime, Game::Status::MovementEndTime);
    EXPECT_TRUE(PanelsUsable());
    EXPECT_TRUE(Testing::LogMessages().filter(QStringLiteral("Exception")).isEmpty());
}

TEST_F(TurnReplayWindowTest, ClosingTheMainWindowPutsTheLiveGameBackBeforeItAsksToSave)
{
    WindowTurnReplay* replay = ShowReplay();
    ASSERT_NE(replay, nullptr);
    QTest::mouseClick(replay->PushFirstTurn(), Qt::LeftButton);
    // Playback is running when the main window closes, so the close has to deal with an active
    // replay and not just an open window.
    QTest::mouseClick(replay->PushPlay(), Qt::LeftButton);
    ASSERT_NE(Units(), live);

    QString question;
    // Both answers are prepared before close, which asks the question first and then, on "Save",
    // for the file.
    Testing::AnswerMessageBox(QStringLiteral("Save"), &question);
    Testing::AnswerFileDialog(home.File("Scenarios/Sample Game/Closed.json"));
    window->close();
    EXPECT_EQ(question, QStringLiteral("Save the scenario before closing?")) << "asked, so no replay ran by then";
    // Waits for the file to appear instead of reading it straight after close.
    ASSERT_TRUE(RunUntil([&] { return QFileInfo::exists(home.File("Scenarios/Sample Game/Closed.json")); }));
    QByteArray bytes = Shell::ReadWholeFile(home.File("Scenarios/Sample Game/Closed.json"));
    // Only the first line of the file is parsed here; anything after the first line break is left
    // out.
    const Shell::Json::Value saved = Testing::Tree(bytes.left(bytes.indexOf('\n')));
    ASSERT_EQ(saved.at("Units").size(), live.size());
    for (std::size_t i = 0; i < live.size(); ++i) {
        // The file holds coordinates multiplied by 100000, so a location of 12.5 is saved as
        // 1250000. The tolerance of 1e-5 is one unit of the saved number.
        EXPECT_NEAR(saved.at("Units")[i].at("X").get<double>() / 100000, live[i].Location.x(), 1e-5) << i;
        EXPECT_NEAR(saved.at("Units")[i].at("Y").get<double>() / 100000, live[i].Location.y(), 1e-5) << i;
    }
    // The saved time is the live one at the end of the movement, not the 06:00:00 that the replay
    // had gone back to.
    EXPECT_EQ(saved.at("Time").at("CurrentPositionTime"), "1985-06-01 06:03:00");
}

// Kept open at the save question: the replay it closed gave the live game back, and the turn panels follow it.
TEST_F(TurnReplayWindowTest, AMainWindowKeptOpenAtTheSaveQuestionShowsTheLiveGame)
{
    WindowTurnReplay* replay = ShowReplay();
    ASSERT_NE(replay, nullptr);
    QTest::mouseClick(replay->PushFirstTurn(), Qt::LeftButton);
    // Shows that the panels were really held back, so that finding them usable at the end means
    // something.
    ASSERT_FALSE(PanelsUsable());

    Testing::AnswerMessageBox(QStringLiteral("Cancel"));
    window->close();
    ASSERT_TRUE(window->isVisible()) << "the user kept the window";
    // Lets pending events run before the panels and the replay's instance are looked at.
    QApplication::processEvents();
    EXPECT_EQ(WindowTurnReplay::Instance(), nullptr);
    EXPECT_EQ(Units(), live);
    EXPECT_TRUE(PanelsUsable()) << "the turn panels follow the live game again";
}

} // namespace
