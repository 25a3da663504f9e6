// The stand of a unit that left a formation at rest, where its track does not hold it: the releases before recorded
// nothing of a formation's member, and no stand of a unit with an empty track (the one before the records of a
// move's end none at all), so a unit that left a stopped formation and stood until it sailed in a later turn may
// have its first record since only where it set off, whose course and speed a replay would take for the whole
// time since it left; and a unit that sailed into the formation, none of where that leg ended.
#pragma once

namespace Game::WayPoint {

// For every membership ended at a time its unit's track holds no point at, where the formation stood (its centre's
// last point before then is a record at rest) and the unit's track before then ends at no record at rest, and the
// unit joined no formation again before its next point: a record of it at rest at that time, at its next point's
// place (or where it stands, for a unit at rest that has none since), with the formation's course. Where the point
// before is a record of its state from before it joined, also that leg's end where it joined, sailed on from that
// record; nothing at all where that cannot be told (a route's waypoint, a climb or dive). Failures are logged.
void RecordStandsOfLeavers();

} // namespace Game::WayPoint
