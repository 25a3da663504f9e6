// What is in force in one formation at one clock: its current members in list order, each with its first station
// in force, and the centre unit's member. A roster is kept on the formation while the clock stays between the same
// two time stamps of its records and nothing was edited, so each second of a move costs the current members, not
// the formation's whole history of edits. Also the record checks and the two window walks the lookups share.
#pragma once

#include "formations/Formation.h"
#include "shell/Failure.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Formations {

// The sine and cosine of the last angle a member was set down at. A station keeps its angle second after second
// (from north, or from a course that seldom changes), so they are worked out again only when the angle changes.
class StationDirection {
public:
    double Sin() const { return sin_; }
    double Cos() const { return cos_; }
    // Makes them those of the angle (degrees); the same angle, bit for bit, gives the same figures as before.
    void Take(double degrees);

private:
    bool known_ = false;
    std::uint64_t bits_ = 0;
    double sin_ = 0;
    double cos_ = 0;
};

struct RosterEntry {
    MemberPtr Member;
    PositionPtr Station;        // the first station in force; nullptr when none is
    std::size_t StationCount = 0; // the member's Positions when the roster was made
    mutable StationDirection Direction; // kept by the station keeping while the roster holds
};

struct Roster {
    std::vector<RosterEntry> Entries;
    // The member whose first station in force is a centre station, unless a current member without a station in
    // force comes first; nullptr when there is none.
    MemberPtr Centre;

    // Whether the roster still tells what is in force in the formation at the clock.
    bool Holds(const cFormation& formation, const Shell::GameTime& clock) const;

    std::uint64_t Revision = 0;
    std::size_t MemberCount = 0;
    std::optional<Shell::GameTime> From;  // the latest time stamp at or before the clock
    std::optional<Shell::GameTime> Until; // the earliest after it
};

// RosterAt (declared with cFormation) gives the roster at the clock, made anew when the kept one no longer holds;
// user-interface thread only. It throws, keeping nothing, where the lookups fail: a missing record, or a missing
// time stamp that a window test reaches.

namespace Records {

// The time stamps met by a walk, narrowing the span of clock in which its outcome stays the same.
class Bounds {
public:
    explicit Bounds(const Shell::GameTime& clock) : clock_(clock) {}
    void Meet(const std::optional<Shell::GameTime>& stamp);
    const std::optional<Shell::GameTime>& From() const { return from_; }
    const std::optional<Shell::GameTime>& Until() const { return until_; }

private:
    Shell::GameTime clock_;
    std::optional<Shell::GameTime> from_;
    std::optional<Shell::GameTime> until_;
};

// The stamp itself; throws when the record has none.
const Shell::GameTime& Stamp(const std::optional<Shell::GameTime>& stamp);

template <class T> const std::shared_ptr<T>& Present(const std::shared_ptr<T>& record)
{
    Shell::Check(record != nullptr, "missing formation record");
    return record;
}

// start <= clock < end, the start compared first.
bool InForce(const std::optional<Shell::GameTime>& start, const std::optional<Shell::GameTime>& end,
             const Shell::GameTime& clock);

// The members in force at the clock, in list order: the removal compared first, the addition only when the
// removal lies after the clock.
std::vector<MemberPtr> CurrentMembers(const std::vector<MemberPtr>& members, const Shell::GameTime& clock,
                                      Bounds* bounds = nullptr);
// The first station in force at the clock, or nullptr; the stations after it are not looked at.
PositionPtr StationInForce(const std::vector<PositionPtr>& positions, const Shell::GameTime& clock,
                           Bounds* bounds = nullptr);

// Ends a membership and its last station at the clock. A window that had already ended keeps its end, so the
// replay of the turns before shows it as it was. Throws for a member without stations.
void EndMembership(cFormationMember& member, const Shell::GameTime& clock);

} // namespace Records
} // namespace Formations
