// The main window's move timer: a real QTimer whose ticks run the move, started and stopped by the model
// through the windows interface.
#include "WindowMainFixture.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "movement/MoveStart.h"
#include "movement/MoveTimer.h"
#include "ui/main/MoveTimer.h"
#include "ui/main/WindowMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

using Shell::TimerMode;

// Checks that the model and the window's timer agree from the start of a move to its end. The
// fixture puts one unit of speed 36 into the game, and each test starts a move, then runs the
// event loop, since the ticks that advance the clock and the unit arrive only there. The tests
// compare timer mode, period, game time and distance covered.
class MoveTimerUiTest : public Testing::WindowMainTest {
protected:
    void SetUp() override
    {
        WindowMainTest::SetUp();
        WindowMain::Get();
        Game::Status::CurrentTurnTime = Game::Status::CurrentPositionTime;
        ship = std::make_shared<Game::Unit::CSurfaceUnit>();
        ship->Speed = 36;
        Game::UnitArray.push_back(ship);
    }
    void TearDown() override
    {
        // The chosen speed is global and would outlast the smooth test; the instant test picks
        // none itself and expects speed 0.
        Game::Movement::ChooseMoveSpeed(0);
        WindowMainTest::TearDown();
    }

    // Runs the event loop until the move is over, for at most a few seconds.
    static bool RunUntilMoved()
    {
        QElapsedTimer clock;
        clock.start();
        // The five-second limit turns a move that never ends into a failed assertion instead of a
        // hang.
        while (Game::Status::Phase != Game::Status::PostMovementPhase && clock.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
        return Game::Status::Phase == Game::Status::PostMovementPhase;
    }

    std::shared_ptr<Game::Unit::CSurfaceUnit> ship;
};

TEST_F(MoveTimerUiTest, AnInstantMoveIsOneTickOfTheWindowsTimer)
{
    MoveTimer& timer = WindowMain::Get().TimerMove();
    EXPECT_EQ(timer.Mode(), TimerMode::Off);
    EXPECT_EQ(timer.Period(), 50);
    const auto start = Game::Status::CurrentPositionTime;

    Game::Movement::StartMove();
    EXPECT_EQ(timer.Mode(), TimerMode::Single);
    EXPECT_EQ(Game::Status::CurrentPositionTime, start) << "nothing moves before the tick";
    ASSERT_TRUE(RunUntilMoved());
    EXPECT_EQ(timer.Mode(), TimerMode::Off);
    EXPECT_EQ(Game::Status::CurrentPositionTime, start.AddSeconds(180));
    // 36 an hour for 180 seconds is 36 * 180 / 3600 = 1.8.
    EXPECT_NEAR(ship->Location.y(), 1.8, 1e-9);
}

TEST_F(MoveTimerUiTest, ASmoothMoveTicksAtItsSpeedAndStopsAtTheEnd)
{
    MoveTimer& timer = WindowMain::Get().TimerMove();
    // A six-second turn keeps the move to six ticks.
    Game::Status::CurrentTurnInterval = Game::DateInterval{0, 6};
    Game::Movement::ChooseMoveSpeed(5);
    EXPECT_EQ(timer.Period(), 16);
    const auto start = Game::Status::CurrentPositionTime;

    QElapsedTimer elapsed;
    elapsed.start();
    Game::Movement::StartMove();
    EXPECT_EQ(timer.Mode(), TimerMode::Repeating);
    // Changed before the event loop runs, so all six ticks come at the slower pace.
    Game::Movement::ChooseMoveSpeed(4);
    EXPECT_EQ(timer.Period(), 33) << "a running timer takes the new pace";
    ASSERT_TRUE(RunUntilMoved());
    // 6 * 33 - 10 = 188 ms, the 10 being slack for timer rounding; at the old period six ticks
    // would take only about 96 ms.
    EXPECT_GE(elapsed.elapsed(), 6 * 33 - 10) << "one second of the move per tick";
    EXPECT_EQ(timer.Mode(), TimerMode::Off);
    EXPECT_EQ(Game::Status::CurrentPositionTime, start.AddSeconds(6));
    EXPECT_NEAR(ship->Location.y(), 0.06, 1e-9);
}

} // namespace
