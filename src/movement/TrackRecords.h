// What a unit's track records of its state beside the waypoints it reaches: the state it starts a move with, ends
// one with, stands in from the second after its last waypoint's question stopped it (recorded by the unit's step) and is
// deleted with, each only where it tells a replay something the track does not already hold. A
// replay puts a unit into the state of a point at the point's time and takes the course, speed and vertical
// values of the point after the clock as those of the leg it sails; so the end of a move is recorded where the
// plotting after it may change what the unit does. A leg that starts at a record of the unit at rest is replayed
// stood still in that record's state, so a unit that stands on as it stood records nothing more until it sails
// again or the referee changes it.
#pragma once

#include <QPointF>
#include <memory>
#include <optional>

namespace Game::Unit {
class CMovableUnit;
}

namespace Game::WayPoint {

// Records the unit's present state as a past waypoint at the movement clock (a deleted unit's last state), or only
// updates the Number of the last past waypoint when it already stands at that time. Without a route the course and
// speed are those the caller kept in OldCourse and OldSpeed. Failures are logged.
void CreateWaypoint(Unit::CMovableUnit& unit);
void CreateWaypoint(const std::shared_ptr<Unit::CMovableUnit>& unit);

// At the start of a move, for a unit that sails in it or holds a formation's centre or column: the track ends at
// the clock with the state the plotting left. Where its last point already holds that state at the clock (the
// move before ended there, and the plotting changed nothing of place, course, speed, vertical values or Number),
// nothing is added; a point of the route reached at the clock takes the unit's Number, and is followed by the
// record where the state differs from it. Nor is anything added where the track ends at a record of the unit at
// rest in the same state. A unit without a track that came into being before the clock (a game of a release that
// recorded no unit at rest) has its stand recorded at the clock first, unless it is at rest. Failures are logged.
void RecordMoveStart(Unit::CMovableUnit& unit);

// The same at the start of a move for a unit that will not step by itself (it stands still), only where its state
// differs from its track's last point, or where it has no track yet: the replay then shows what the plotting
// changed from the turn's start on, and what it was before.
void RecordChangeAtStart(Unit::CMovableUnit& unit);

// At the start of a move, for a member its formation sets down on a station: its Number and altitude or depth, its
// own, where they differ from its track's last point or it has no track, so a replay that sets it down takes them
// from there on; its place, course and speed are the formation's. Its place is recorded too where it stands
// elsewhere than the replay would show it in the turn's first second, before the first step sets it down: off the
// station given (the plotting moved it or the centre), or off its track's point at the clock. So are its course and
// speed where they differ from what that second would show (the formation's as given, or that point's): a member
// that joined at the clock, or a centre the plotting steered and then set another member as the centre in its
// place, shows its own until the first step. Failures are logged.
void RecordOwnValues(Unit::CMovableUnit& unit, const std::optional<QPointF>& station, double course, double speed);

// For a member its formation's end within a move (its centre deleted in its step, or while the move is paused)
// leaves to sail on by itself: its state as it sets off, at the clock, which a station formation that set it down
// recorded nothing of. Failures are logged.
void RecordSetOff(Unit::CMovableUnit& unit);

// At the end of a move, for each movable unit that exists, whose track this move added to (its last point lies in
// the move), that no station formation set down in it to its end, and whose state differs from that point: the
// state it ends the move with, the leg it sailed last. Failures are logged.
void RecordMoveEnds();

} // namespace Game::WayPoint
