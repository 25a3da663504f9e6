// The waypoint record: one point of a movable unit's planned route or recorded track, with the course, speed
// and vertical settings of the leg that leads to it. Also a unit's state as a record, and copying a waypoint; what
// the track records of a unit's state, and when, is movement/TrackRecords.h.
#pragma once

#include "shell/GameTime.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace Game::Unit {
class CMovableUnit;
}

namespace Game::WayPoint {

class CWayPoint {
public:
    // Defaults, with the time at the movement clock.
    CWayPoint();
    // Defaults with the given time: a reader passes its document's clock and reads no module state.
    explicit CWayPoint(std::optional<Shell::GameTime> time);

    QPointF Location;
    double Course = 0;           // degrees, of the leg ending here
    double Speed = 0;            // knots, of the leg ending here
    double AltitudeDepth = 0;    // metres at the waypoint
    QString Name;
    std::optional<Shell::GameTime> PositionTime; // arrival; absent when it cannot be computed
    std::int64_t Number = 0;     // the unit's Number at the waypoint (a count, not a sequence number)
    std::int64_t Ascent = 0;     // metres per 180 s on the leg
    std::int64_t Descent = 0;
    std::int64_t AssignedAltitudeDepth = 0;
    bool IsTurnTime = false;     // a record of the unit's state (move start and end, deletion), no route point
};

using WayPointPtr = std::shared_ptr<CWayPoint>;

// The unit's present state as a record at the movement clock, with the course and speed given; not yet in its
// track. Failures pass to the caller.
WayPointPtr StateRecord(Unit::CMovableUnit& unit, double speed, double course);

// Adds to the unit's track its state at the speed given, timed a second after the clock: as it stands or sails
// from the next second on, where a step stopped it or set it off and the second itself still showed it as it
// was. Failures are logged.
void RecordFromNextSecond(Unit::CMovableUnit& unit, double speed);

// A record of the unit at rest: a replay holds that state until the next point.
bool IsRestRecord(const CWayPoint& point);

// A new waypoint with the same values, sharing nothing; nullptr (and a log line) when none is given.
WayPointPtr CopyWayPoint(const WayPointPtr& source);

} // namespace Game::WayPoint
