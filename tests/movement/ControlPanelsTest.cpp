// What the movement, turn and turn-interval panels offer by the state of play, and the selector's entry of the
// turn's interval.
#include "MovementFixture.h"

#include "formations/Formation.h"
#include "movement/ControlPanels.h"
#include "movement/MoveTimer.h"
#include "movement/TurnInterval.h"

using namespace Game;

namespace {

// Checks which controls the panels offer in each phase, which open windows take them away, and how
// typed minutes and seconds become the turn's interval. MovementPanel, TurnPanel and
// IntervalSelector answer by phase, while ControlPanelsUsable and MovementPanelUsable say whether
// the panels may be used at all. EnterTurnInterval ties the two sides together: an entry it cannot
// use leaves the old interval in force but makes CanStartMove false, which also disables the Do
// button.
class ControlPanelsTest : public Testing::MovementTest {
protected:
    // The base set-up runs first, so that nothing it does can undo the loaded flag and the first
    // turn set here. The tests rely on both: the panels serve only a loaded scenario, and an
    // entered interval is recorded in the last turn.
    void SetUp() override
    {
        MovementTest::SetUp();
        Status::IsScenarioLoaded = true;
        TurnArray = {Turn::CTurn{Start(), DateInterval{3, 0}}};
    }
};

TEST_F(ControlPanelsTest, TheButtonsFollowThePhase)
{
    using C = Controls::MovementControls;
    // A row names just the movement flags expected to be on. While units move, the Do button stays
    // enabled but cancels; afterwards only undoing the move or going on to the next turn is
    // offered.
    const struct {
        std::int64_t phase;
        C movement;
        bool next, undoTurn, selector;
    } cases[] = {
        {Status::PlottingPhase, {.DoEnabled = true, .SpeedEnabled = true}, false, true, true},
        {Status::MovementPhase,
         {.DoEnabled = true, .DoCancels = true, .PauseEnabled = true, .SpeedEnabled = true},
         false,
         false,
         false},
        {Status::PostMovementPhase, {.UndoEnabled = true}, true, false, false},
    };
    // The first turn lasts 3 minutes, so the next one starts at 180 seconds, and there is an
    // earlier turn to go back to.
    TurnArray.push_back(Turn::CTurn{T(180), DateInterval{3, 0}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        Status::Phase = c.phase;
        const auto movement = Controls::MovementPanel();
        // A missing value must stop the test here, since the lines below read through it.
        ASSERT_TRUE(movement.has_value());
        EXPECT_EQ(movement->DoEnabled, c.movement.DoEnabled);
        EXPECT_EQ(movement->DoCancels, c.movement.DoCancels);
        EXPECT_EQ(movement->PauseEnabled, c.movement.PauseEnabled);
        EXPECT_EQ(movement->UndoEnabled, c.movement.UndoEnabled);
        EXPECT_EQ(movement->SpeedEnabled, c.movement.SpeedEnabled);
        const auto turn = Controls::TurnPanel();
        ASSERT_TRUE(turn.has_value());
        EXPECT_EQ(turn->NextEnabled, c.next);
        EXPECT_EQ(turn->UndoEnabled, c.undoTurn);
        EXPECT_EQ(Controls::IntervalSelector(), c.selector);
    }
    Status::Phase = -1; // from a file
    // A phase outside the three known ones gives no value, which differs from a panel with its
    // buttons off. Callers have to test for it before they read a flag.
    EXPECT_EQ(Controls::MovementPanel(), std::nullopt);
    EXPECT_EQ(Controls::TurnPanel(), std::nullopt);
    EXPECT_EQ(Controls::IntervalSelector(), std::nullopt);
}

TEST_F(ControlPanelsTest, ThePanelsServeAScenarioOfTheRefereeWithNothingHoldingTheTurn)
{
    EXPECT_TRUE(Controls::ControlPanelsUsable());
    // Pointers let the loop raise one flag at a time and lower it again, which shows that each is
    // enough by itself to hold the panels.
    bool* holders[] = {&Status::IsReplayMode, &Status::IsUnitWindowOpen, &Status::IsWaypointWindowOpen,
                       &Status::IsExportOrdersOpen, &Formations::IsFormationWindowOpen};
    for (bool* holder : holders) {
        *holder = true;
        EXPECT_FALSE(Controls::ControlPanelsUsable());
        *holder = false;
    }
    Status::IsRefereeMode = false;
    EXPECT_FALSE(Controls::ControlPanelsUsable()) << "a player's file";
    Status::IsRefereeMode = true;
    Status::IsScenarioLoaded = false;
    EXPECT_FALSE(Controls::ControlPanelsUsable());
}

// A unit editor may open while a move runs: the move must still be paused and stopped, and nothing else.
TEST_F(ControlPanelsTest, AMoveUnderAnOpenUnitEditorKeepsItsPauseAndStop)
{
    Status::IsUnitWindowOpen = true;
    // Outside the movement phase there is no move to stop, so the open editor shuts the movement
    // panel as well.
    for (const std::int64_t phase : {Status::PlottingPhase, Status::PostMovementPhase}) {
        Status::Phase = phase;
        EXPECT_FALSE(Controls::MovementPanelUsable()) << phase;
    }
    Status::Phase = Status::MovementPhase;
    EXPECT_TRUE(Controls::MovementPanelUsable());
    EXPECT_FALSE(Controls::ControlPanelsUsable()) << "the turn and the interval stay held";
    const auto movement = Controls::MovementPanel();
    ASSERT_TRUE(movement.has_value());
    EXPECT_TRUE(movement->DoEnabled && movement->DoCancels && movement->PauseEnabled);
    // The speed is normally offered during a move. The editor takes it away, and it comes back at
    // the end of the test when the window closes.
    EXPECT_FALSE(movement->SpeedEnabled);
    // Another holder keeps the whole panel.
    bool* others[] = {&Status::IsReplayMode, &Status::IsWaypointWindowOpen, &Formations::IsFormationWindowOpen,
                      &Status::IsScenarioLoaded};
    // The flags are flipped and not set, because a loaded scenario holds the panel when it turns
    // false and the others when they turn true.
    for (bool* other : others) {
        *other = !*other;
        EXPECT_FALSE(Controls::MovementPanelUsable());
        *other = !*other;
    }
    Status::IsRefereeMode = false;
    EXPECT_FALSE(Controls::MovementPanelUsable()) << "a player's file";
    Status::IsRefereeMode = true;
    Status::IsUnitWindowOpen = false;
    EXPECT_TRUE(Controls::MovementPanel()->SpeedEnabled);
}

TEST_F(ControlPanelsTest, TypingTheIntervalAppliesEveryChangeWithinItsLimits)
{
    // The rows build on one another, since the interval in force carries over to the next. Values
    // above the limits are cut, 999 minutes to 480 and 75 seconds to 59, while 007 keeps its text
    // and counts as 7. From 0:00 to the row with blank seconds nothing usable is entered: the
    // interval stays at 0:30 and no move can start until 2:15 is typed.
    const struct {
        const char *minutes, *seconds;
        const char *shownMinutes, *shownSeconds;
        DateInterval interval; // in force afterwards
        bool canStart;
    } steps[] = {
        {"1", "0", "1", "0", {1, 0}, true},
        {"12", "0", "12", "0", {12, 0}, true},
        {"999", "0", "480", "0", {480, 0}, true},
        {"480", "75", "480", "59", {480, 59}, true},
        {"007", "5", "007", "5", {7, 5}, true},
        {"0", "30", "0", "30", {0, 30}, true},
        {"0", "0", "0", "0", {0, 30}, false},
        {"", "30", "", "30", {0, 30}, false},
        {"2", "", "2", "", {0, 30}, false},
        {"2", "15", "2", "15", {2, 15}, true},
    };
    // Raised first, so that the last check can show that the entries lowered it.
    Status::IsScenarioSaved = true;
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.minutes) + ":" + step.seconds);
        const Turn::IntervalTexts shown =
            Turn::EnterTurnInterval(QString::fromLatin1(step.minutes), QString::fromLatin1(step.seconds));
        EXPECT_EQ(shown.Minutes, QString::fromLatin1(step.shownMinutes));
        EXPECT_EQ(shown.Seconds, QString::fromLatin1(step.shownSeconds));
        EXPECT_EQ(Status::CurrentTurnInterval, step.interval);
        EXPECT_EQ(TurnArray.back().TurnInterval, step.interval) << "the last turn records it too";
        EXPECT_EQ(Controls::CanStartMove(), step.canStart);
        const auto movement = Controls::MovementPanel();
        // The panel has to agree with CanStartMove after each entry, or the button would offer a
        // move that cannot start.
        ASSERT_TRUE(movement.has_value());
        EXPECT_EQ(movement->DoEnabled, step.canStart);
    }
    EXPECT_FALSE(Status::IsScenarioSaved) << "an interval is part of the scenario";
}

TEST_F(ControlPanelsTest, TheSelectorRefilledShowsTheIntervalInForceAndFreesTheStart)
{
    // Blank minutes make an entry that cannot be used, which bars the start. Filling the selector
    // again from the interval in force lifts the bar, because the shown texts and the interval
    // then agree.
    Turn::EnterTurnInterval(QString(), QStringLiteral("0"));
    ASSERT_FALSE(Controls::CanStartMove());
    Status::CurrentTurnInterval = DateInterval{45, 7};
    const Turn::IntervalTexts shown = Turn::ShowTurnInterval();
    EXPECT_EQ(shown.Minutes, QStringLiteral("45"));
    EXPECT_EQ(shown.Seconds, QStringLiteral("7"));
    EXPECT_TRUE(Controls::CanStartMove());

    // 0:00 read from a file shows as it is, and still no move can start.
    Status::CurrentTurnInterval = DateInterval{0, 0};
    EXPECT_EQ(Turn::ShowTurnInterval().Minutes, QStringLiteral("0"));
    EXPECT_FALSE(Controls::CanStartMove());

    // A scenario without turns takes the interval without a turn to record it in.
    TurnArray.clear();
    Turn::EnterTurnInterval(QStringLiteral("4"), QStringLiteral("0"));
    EXPECT_EQ(Status::CurrentTurnInterval, (DateInterval{4, 0}));
    // An empty log shows that having no turn is an ordinary case here and not a caught failure.
    EXPECT_TRUE(Logged().isEmpty());
}

} // namespace
