// The stand of a unit that left a formation at rest, where its track does not hold it: the releases before the
// records of a move's end recorded a unit only where it sailed at a move's start, so a unit that left a stopped
// formation and stood until it sailed in a later turn has its first record after that stand only where it set
// off, whose course and speed a replay would take for the whole time since it left.
#pragma once

namespace Game::WayPoint {

// For every membership ended at a time its unit's track holds no point at, where the formation stood (its centre's
// last point before then is a record at rest) and the unit's track before then ends at no record at rest, and the
// unit joined no formation again before its next point: a record of it at rest at that time, at its next point's
// place (or where it stands, for a unit at rest that has none since), with the formation's course. Failures are
// logged; the tracks they leave are those read.
void RecordStandsOfLeavers();

} // namespace Game::WayPoint
