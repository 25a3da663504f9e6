// A route as the waypoint editor makes one: each leg's position, speed and vertical values typed (no altitude or
// depth of its own), then timed from where the unit is, the unit taking its first leg's course and speed.
#pragma once

#include "model/Unit.h"
#include "movement/WayPoint.h"
#include "movement/WayPointTiming.h"

#include <QPointF>
#include <cstdint>
#include <memory>
#include <vector>

namespace Testing {

struct Leg {
    QPointF at;
    double speed;
    std::int64_t assigned = 0, ascent = 0, descent = 0;
};

inline void PlotRoute(Game::Unit::CMovableUnit& unit, const std::vector<Leg>& legs)
{
    unit.FutureWaypoints.clear();
    for (const Leg& leg : legs) {
        auto point = std::make_shared<Game::WayPoint::CWayPoint>();
        point->Location = leg.at;
        point->Speed = leg.speed;
        point->AssignedAltitudeDepth = leg.assigned;
        point->Ascent = leg.ascent;
        point->Descent = leg.descent;
        unit.FutureWaypoints.push_back(point);
    }
    Game::WayPoint::RecalcWaypoints(unit);
    unit.CalcMoveVector();
}

} // namespace Testing
