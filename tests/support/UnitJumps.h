// Where a unit stands at every second of play and of replay, and the seconds in which it went farther than a
// second's way at its speed: a jump, which no route may ever make.
#pragma once

#include "model/Status.h"
#include "model/Unit.h"
#include "movement/MoveStart.h"
#include "movement/MoveTimer.h"
#include "movement/TurnCycle.h"
#include "movement/TurnReplay.h"
#include "shell/WindowMainLink.h"

#include <QLineF>
#include <QPointF>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace Testing::Jumps {

// The unit's place at each second of the clock.
using Places = std::map<std::int64_t, QPointF>;

// Plays the turn second by second at the main window's timer (a move speed of one second a tick chosen), noting
// where the unit is after each second.
inline void PlayTurn(const Game::Unit::CUnit& unit, Places& places)
{
    Game::Movement::StartMove();
    while (Shell::WindowMain().MoveTimerMode() != Shell::TimerMode::Off) {
        Game::Movement::OnMoveTimer();
        places[Game::Status::CurrentPositionTime.Seconds()] = unit.Location;
    }
}

// The game replayed from its first turn to its end, second by second.
inline Places Replayed(const Game::Unit::CUnit& unit)
{
    Game::Replay::TurnReplay replay;
    replay.Open();
    replay.FirstTurn();
    Places places{{Game::Status::CurrentPositionTime.Seconds(), unit.Location}};
    replay.PlayOrPause();
    for (int tick = 0; !replay.IsPaused() && tick < 100000; ++tick) {
        replay.Tick();
        places[Game::Status::CurrentPositionTime.Seconds()] = unit.Location;
    }
    replay.Close(false);
    return places;
}

// A waypoint the unit is put on when its time comes.
struct Arrival {
    Shell::GameTime time;
    QPointF at;
};

// The timed waypoints of the unit's route as they stand.
inline std::vector<Arrival> ArrivalsOf(const Game::Unit::CMovableUnit& unit)
{
    std::vector<Arrival> arrivals;
    for (const auto& point : unit.FutureWaypoints)
        if (point && point->PositionTime)
            arrivals.push_back({*point->PositionTime, point->Location});
    return arrivals;
}

// Turn after turn, each followed by the next turn, played second by second until a minute past the last timed
// waypoint of the unit's route (twenty turns at most), noting where the unit is after each second. The questions
// asked on the way are the test's to answer.
inline void PlayPastRoute(const Game::Unit::CMovableUnit& unit, Places& places)
{
    const std::vector<Arrival> arrivals = ArrivalsOf(unit);
    const Shell::GameTime until =
        (arrivals.empty() ? Game::Status::CurrentPositionTime : arrivals.back().time).AddSeconds(60);
    Game::Movement::ChooseMoveSpeed(1);
    for (int turn = 0; Game::Status::CurrentPositionTime < until; ++turn) {
        if (turn == 20) {
            ADD_FAILURE() << "twenty turns and the route not yet sailed";
            break;
        }
        PlayTurn(unit, places);
        if (!Game::Turn::NextTurn()) {
            ADD_FAILURE() << "no next turn";
            break;
        }
    }
    Game::Movement::ChooseMoveSpeed(0);
}

// The seconds in which the unit went farther than a second's way at the speed, each as "<way> nm at <s> s" counted
// from `start`. In the second after a waypoint's time the unit is put on the waypoint first, which the seconds cut
// off its arrival time leave less than a second's way off, and goes on from there.
inline QStringList Found(const Places& places, double knots, const std::vector<Arrival>& arrivals,
                         Shell::GameTime start)
{
    const double step = knots / 3600 + 1e-9;
    QStringList found;
    for (auto it = places.begin(); it != places.end(); ++it) {
        if (it == places.begin())
            continue;
        const QPointF from = std::prev(it)->second;
        double way = QLineF(from, it->second).length();
        for (const Arrival& arrival : arrivals)
            if (it->first == arrival.time.Seconds() + 1)
                way = std::max(QLineF(from, arrival.at).length(), QLineF(arrival.at, it->second).length());
        if (way > step)
            found << QStringLiteral("%1 nm at %2 s").arg(way).arg(it->first - start.Seconds());
    }
    return found;
}

// Plays on past the unit's route (PlayPastRoute) after the seconds `played` holds, then replays the whole game, and
// expects no second of either to move the unit farther than a second's way at the speed.
inline void ExpectNoJumpPastRoute(const Game::Unit::CMovableUnit& unit, double knots, Places played,
                                  Shell::GameTime start)
{
    const std::vector<Arrival> arrivals = ArrivalsOf(unit);
    PlayPastRoute(unit, played);
    EXPECT_EQ(Found(played, knots, arrivals, start), QStringList()) << "in play";
    const Places replayed = Replayed(unit);
    ASSERT_GT(replayed.size(), played.size() / 2);
    EXPECT_EQ(Found(replayed, knots, arrivals, start), QStringList()) << "in replay";
}

} // namespace Testing::Jumps
