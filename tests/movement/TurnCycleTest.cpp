// The turn cycle as the turn and movement panels drive it: the do-move button with the set-up file before the
// first move, the next turn with its automatic save, the undo of a turn and of its move.
#include "MovementFixture.h"
#include "SignalRecorder.h"

#include "movement/ControlPanels.h"
#include "movement/MoveStart.h"
#include "movement/MoveTimer.h"
#include "movement/TurnCycle.h"
#include "movement/TurnSaves.h"
#include "sensing/Bearing.h"
#include "shell/App.h"

#include <algorithm>

using namespace Game;
using Shell::TimerMode;

namespace {

class TurnCycleTest : public Testing::MovementTest {
protected:
    void SetUp() override
    {
        MovementTest::SetUp();
        Status::IsScenarioLoaded = true;
        TurnArray = {Turn::CTurn{Start(), DateInterval{3, 0}}};
        Movement::SetTurnSaves({[this] {
                                    ++setupFiles;
                                    Status::IsScenarioSaved = setupChosen;
                                    return setupChosen;
                                },
                                [this] {
                                    autoSaves.push_back({Status::CurrentTurnTime, TurnArray.size(), Status::Phase});
                                    return true;
                                }});
    }
    void TearDown() override
    {
        Movement::SetTurnSaves({});
        Movement::ChooseMoveSpeed(0);
        MovementTest::TearDown();
    }
    // The whole move of the turn, at once, as the window's single timer would run it.
    void RunMove()
    {
        Movement::DoMove();
        window.timerMode = TimerMode::Off;
        Movement::OnMoveTimer();
    }

    struct AutoSave {
        Shell::GameTime turnTime;
        std::size_t turns;
        std::int64_t phase;
        bool operator==(const AutoSave&) const = default;
    };
    int setupFiles = 0;
    bool setupChosen = true;
    std::vector<AutoSave> autoSaves;
};

TEST_F(TurnCycleTest, TheSetupFileIsOfferedBeforeTheFirstMoveOfAnUnsavedScenarioOnly)
{
    const struct {
        const char* what;
        std::size_t turns;
        bool saved;
        bool chosen;
        int offered;
    } cases[] = {
        {"first move, unsaved, file chosen", 1, false, true, 1},
        {"first move, unsaved, dialog dismissed", 1, false, false, 1},
        {"first move of a saved scenario", 1, true, true, 0},
        {"a later turn", 2, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setupFiles = 0;
        setupChosen = c.chosen;
        Status::Phase = Status::PlottingPhase;
        TurnArray.resize(c.turns, Turn::CTurn{Start(), DateInterval{3, 0}});
        Status::IsScenarioSaved = c.saved;

        Movement::DoMove();

        EXPECT_EQ(setupFiles, c.offered);
        EXPECT_EQ(Status::Phase, Status::MovementPhase) << "the move starts whatever the dialog's answer";
        EXPECT_FALSE(Status::IsScenarioSaved);
        Movement::DoMove(); // now the cancel
        EXPECT_EQ(Status::Phase, Status::PlottingPhase);
    }
    // Cancelled, the first move offers the set-up file again: the start left the scenario unsaved.
    TurnArray.resize(1);
    setupFiles = 0;
    Movement::DoMove();
    EXPECT_EQ(setupFiles, 1);
}

TEST_F(TurnCycleTest, NextTurnStartsTheTurnAfterTheMoveAndSavesItWhenAutoSaveIsOn)
{
    for (const bool autoSave : {false, true}) {
        SCOPED_TRACE(autoSave);
        App::IsAutoSave = autoSave;
        autoSaves.clear();
        TurnArray = {Turn::CTurn{T(-180), DateInterval{3, 0}}, Turn::CTurn{Start(), DateInterval{3, 0}}};
        Status::CurrentTurnTime = Status::CurrentPositionTime = Start();
        Status::Phase = Status::PlottingPhase;
        RunMove();
        ASSERT_EQ(Status::Phase, Status::PostMovementPhase);
        Status::SelectedUnit = Ship(0, 0);
        Status::IsScenarioSaved = true;

        EXPECT_TRUE(Turn::NextTurn());

        EXPECT_EQ(Status::Phase, Status::PlottingPhase);
        EXPECT_EQ(Status::CurrentTurnTime, T(180));
        EXPECT_EQ(Status::CurrentPositionTime, T(180)) << "the movement clock stays";
        ASSERT_EQ(TurnArray.size(), 3u);
        EXPECT_EQ(TurnArray.back().TurnTime, T(180));
        EXPECT_EQ(TurnArray.back().TurnInterval, (DateInterval{3, 0}));
        EXPECT_EQ(Status::SelectedUnit, nullptr);
        EXPECT_FALSE(Status::IsScenarioSaved) << "the new turn is not in the scenario file yet";
        const std::vector<AutoSave> saved{{T(180), 3, Status::PlottingPhase}};
        EXPECT_EQ(autoSaves, autoSave ? saved : std::vector<AutoSave>{});
        const auto controls = Controls::TurnPanel();
        ASSERT_TRUE(controls.has_value());
        EXPECT_FALSE(controls->NextEnabled);
        EXPECT_TRUE(controls->UndoEnabled);
    }
    App::IsAutoSave = false;
}

// The interval's minutes stay minutes: 480:59 is eight hours and 59 seconds, and the new turn holds 480:59.
TEST_F(TurnCycleTest, TheLongestIntervalAdvancesTheClockByEightHoursAndFiftyNineSeconds)
{
    Status::Phase = Status::PostMovementPhase;
    Status::CurrentTurnInterval = DateInterval{480, 59};
    ASSERT_TRUE(Turn::NextTurn());
    EXPECT_EQ(Status::CurrentTurnTime, T(8 * 3600 + 59));
    EXPECT_EQ(TurnArray.back().TurnInterval, (DateInterval{480, 59}));
}

TEST_F(TurnCycleTest, NextAndUndoOfATurnWorkOnlyInTheirPhase)
{
    Status::Phase = Status::PlottingPhase;
    EXPECT_FALSE(Turn::NextTurn());
    EXPECT_FALSE(Turn::UndoTurn()) << "a single turn is never undone";
    Status::Phase = Status::MovementPhase;
    TurnArray.push_back(Turn::CTurn{T(180), DateInterval{3, 0}});
    EXPECT_FALSE(Turn::NextTurn());
    EXPECT_FALSE(Turn::UndoTurn());
    EXPECT_EQ(TurnArray.size(), 2u);
    Status::Phase = 7; // a phase read from a file
    EXPECT_FALSE(Turn::NextTurn());
    EXPECT_FALSE(Turn::UndoTurn());
    EXPECT_EQ(Controls::TurnPanel(), std::nullopt) << "the buttons stay as they were";
}

// Three turns of 3:00 at 12:00, 12:03 and 12:06, the last with its interval changed to 5:00: the undo gives back
// the second turn's start and its own interval, in its post-movement phase; the units stay where they are, and a
// "Next" then gives back the same start.
TEST_F(TurnCycleTest, UndoTurnGoesBackToThePostMovementOfTheTurnBefore)
{
    TurnArray = {Turn::CTurn{Start(), DateInterval{3, 0}}, Turn::CTurn{T(180), DateInterval{3, 0}},
                 Turn::CTurn{T(360), DateInterval{5, 0}}};
    Status::CurrentTurnTime = Status::CurrentPositionTime = T(360);
    Status::CurrentTurnInterval = DateInterval{5, 0};
    Status::Phase = Status::PlottingPhase;
    auto ship = Ship(12, 90, QPointF(3, 4));

    EXPECT_TRUE(Turn::UndoTurn());

    EXPECT_EQ(TurnArray.size(), 2u);
    EXPECT_EQ(Status::Phase, Status::PostMovementPhase);
    EXPECT_EQ(Status::CurrentTurnTime, T(180));
    EXPECT_EQ(Status::CurrentTurnInterval, (DateInterval{3, 0}));
    EXPECT_EQ(Status::CurrentPositionTime, T(360)) << "the movement clock stays at the move's end";
    EXPECT_EQ(ship->Location, QPointF(3, 4));
    const auto controls = Controls::TurnPanel();
    ASSERT_TRUE(controls.has_value());
    EXPECT_TRUE(controls->NextEnabled);
    EXPECT_FALSE(controls->UndoEnabled);

    Status::CurrentTurnInterval.Minutes = 4;
    EXPECT_EQ(TurnArray.back().TurnInterval, (DateInterval{3, 0})) << "the turn keeps its own interval";
    Status::CurrentTurnInterval.Minutes = 3;
    ASSERT_TRUE(Turn::NextTurn());
    EXPECT_EQ(TurnArray.back().TurnTime, T(360));
}

// The second turn's move is started and cancelled, the turn undone and then the first turn's move: the units are
// back where the first turn began, not where the cancelled move began; the unit made during the removed turn's
// plotting goes with every reference to it.
TEST_F(TurnCycleTest, UndoingATurnAndThenItsMoveLeavesNothingOfTheTurnRemoved)
{
    auto ship = Ship(36, 90, QPointF(0, 0));
    RunMove();
    ASSERT_TRUE(Turn::NextTurn());
    const QPointF secondStart = ship->Location;
    Movement::ChooseMoveSpeed(1);
    Movement::DoMove();
    Movement::OnMoveTimer();
    Movement::DoMove(); // cancelled
    ASSERT_EQ(ship->Location, secondStart);

    auto made = Add<Unit::CSonobuoy>(); // made in the second turn's plotting, at its start
    auto bearing = std::make_shared<PassiveBearings::CBearing>();
    bearing->Observer = ship;
    bearing->Emitter = made;
    ship->BearingArray.push_back(bearing);
    CopiedUnit = made;
    Status::SelectedUnit = made;

    ASSERT_TRUE(Turn::UndoTurn());
    EXPECT_EQ(Status::SelectedUnit, nullptr);
    Movement::UndoMove();

    EXPECT_EQ(Status::CurrentPositionTime, Start());
    EXPECT_EQ(ship->Location, QPointF(0, 0));
    EXPECT_EQ(ship->Speed, 36);
    EXPECT_TRUE(ship->PastWaypoints.empty());
    EXPECT_EQ(std::count(UnitArray.begin(), UnitArray.end(), made), 0);
    EXPECT_TRUE(ship->BearingArray.empty());
    EXPECT_EQ(CopiedUnit, nullptr);
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join('\n').toStdString();
}

// However the interval came to be (0:00, out of range, changed after the start), every move has an end in reach.
TEST_F(TurnCycleTest, EveryMoveEndsWhateverTheInterval)
{
    auto ship = Ship(36, 0);
    const struct {
        const char* what;
        DateInterval atStart;
        DateInterval atTick;
        int seconds;
    } cases[] = {
        {"0:00", {0, 0}, {0, 0}, 0},
        {"longer than a turn may last", {100000000, 5000}, {100000000, 5000}, 480 * 60 + 59},
        {"below zero", {-3, -1}, {-3, -1}, 0},
        {"changed after the start", {0, 30}, {400, 0}, 30},
    };
    for (const bool instant : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (instant ? ", instant" : ", smooth"));
            Status::Phase = Status::PlottingPhase;
            Status::CurrentTurnTime = Status::CurrentPositionTime = Start();
            Status::CurrentTurnInterval = c.atStart;
            Movement::ChooseMoveSpeed(instant ? 0 : 5);
            Movement::StartMove();
            Status::CurrentTurnInterval = c.atTick;
            int ticks = 0;
            while (window.timerMode != TimerMode::Off && ticks < 40000) {
                if (window.timerMode == TimerMode::Single)
                    window.timerMode = TimerMode::Off;
                Movement::OnMoveTimer();
                ++ticks;
            }
            EXPECT_EQ(Status::Phase, Status::PostMovementPhase);
            EXPECT_EQ(Status::CurrentPositionTime, T(c.seconds));
            Movement::UndoMove();
        }
    }
    EXPECT_TRUE(Logged().isEmpty());
}

// A scenario read in the movement phase has no move running: its panel offers "Cancel", which ends it, and a
// resume ends it at once.
TEST_F(TurnCycleTest, AMoveReadFromAFileCanBeEnded)
{
    auto ship = Ship(36, 0, QPointF(1, 1));
    Status::Phase = Status::MovementPhase;
    Status::MovementEndTime = Status::CurrentPositionTime;
    const auto controls = Controls::MovementPanel();
    ASSERT_TRUE(controls.has_value());
    EXPECT_TRUE(controls->DoEnabled);
    EXPECT_TRUE(controls->DoCancels);
    EXPECT_TRUE(controls->PauseEnabled);

    Movement::DoMove();
    EXPECT_EQ(Status::Phase, Status::PlottingPhase);
    EXPECT_EQ(ship->Location, QPointF(1, 1));

    Status::Phase = Status::MovementPhase;
    Movement::IsPaused = true;
    Movement::PauseMove(); // resumed
    Movement::OnMoveTimer();
    EXPECT_EQ(Status::Phase, Status::PostMovementPhase);
    EXPECT_EQ(window.timerMode, TimerMode::Off);
}

} // namespace
