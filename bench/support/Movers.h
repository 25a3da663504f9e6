// The movers the movement benchmarks run: surface ships, climbing aircraft and diving submarines in turn, each on
// a route of eight timed legs that turn, change speed, climb and dive.
#pragma once

#include "model/Unit.h"
#include "movement/WayPoint.h"
#include "shell/GameTime.h"

#include <QPointF>
#include <cstdint>
#include <memory>

namespace Bench {

inline const Shell::GameTime MoveStart = Shell::GameTime::FromFields(2024, 5, 6, 12, 0, 0).value();

// The mover of that index at that place: its kind, speed and course come from the index.
inline Game::Unit::MovableUnitPtr NewMover(int index, QPointF location)
{
    Game::Unit::MovableUnitPtr unit;
    switch (index % 3) {
    case 0: unit = std::make_shared<Game::Unit::CSurfaceUnit>(); break;
    case 1: {
        auto plane = std::make_shared<Game::Unit::CAirUnit>();
        plane->Altitude = 1000;
        plane->RateOfClimb = 900;
        unit = plane;
        break;
    }
    default: {
        auto boat = std::make_shared<Game::Unit::CSubsurfaceUnit>();
        boat->RateOfAscent = 360;
        unit = boat;
        break;
    }
    }
    unit->Location = location;
    unit->Speed = 10 + index % 20;
    unit->Course = (index * 37) % 360;
    return unit;
}

// Eight legs from the unit's place, each `step` further and due `legSeconds` later (staggered by the index); a
// caller that makes the last one lie beyond the move keeps the route going, so nobody is asked.
inline void AddRoute(Game::Unit::CMovableUnit& unit, int index, std::int64_t legSeconds, QPointF step)
{
    for (int leg = 1; leg <= 8; ++leg) {
        auto point = std::make_shared<Game::WayPoint::CWayPoint>();
        point->PositionTime = MoveStart.AddSeconds(legSeconds * leg + index % 7);
        point->Location = unit.Location + step * leg;
        point->Course = (int(unit.Course) + 30 * leg) % 360;
        point->Speed = unit.Speed + leg % 3;
        point->AssignedAltitudeDepth = 500 * leg;
        point->Ascent = 600;
        point->Descent = 600;
        unit.FutureWaypoints.push_back(point);
    }
}

} // namespace Bench
