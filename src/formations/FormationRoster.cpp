/*
 * Works out which members and stations are in force in a formation at a clock, and keeps the
 * answer on the formation for reuse. RosterAt first asks the kept roster whether it still Holds;
 * if not, it walks members and stations while one Bounds gathers the time stamps met, which give
 * the new roster's span. Missing records or stamps throw during the walk, before anything is
 * stored.
 */
#include "formations/FormationRoster.h"

#include "model/RangeBearing.h"
#include "shell/Failure.h"

#include <bit>
#include <cmath>

namespace Formations {
namespace Records {

// With the clock at 10, stamps 4, 7, 12 and 20 leave from_ at 7 and until_ at 12. A stamp equal to
// the clock goes to from_, because windows include their start and exclude their end.
void Bounds::Meet(const std::optional<Shell::GameTime>& stamp)
{
    if (!stamp)
        return;
    if (*stamp <= clock_) {
        if (!from_ || *from_ < *stamp)
            from_ = *stamp;
    } else if (!until_ || *stamp < *until_) {
        until_ = *stamp;
    }
}

const Shell::GameTime& Stamp(const std::optional<Shell::GameTime>& stamp)
{
    Shell::Check(stamp.has_value(), "formation record without a time stamp");
    return *stamp;
}

bool InForce(const std::optional<Shell::GameTime>& start, const std::optional<Shell::GameTime>& end,
             const Shell::GameTime& clock)
{
    return Stamp(start) <= clock && Stamp(end) > clock;
}

std::vector<MemberPtr> CurrentMembers(const std::vector<MemberPtr>& members, const Shell::GameTime& clock,
                                      Bounds* bounds)
{
    std::vector<MemberPtr> current;
    for (const auto& member : members) {
        Present(member);
        // Both stamps count even for a member not in force now: its coming addition ends the span.
        if (bounds) {
            bounds->Meet(member->PositionTimeAdded);
            bounds->Meet(member->PositionTimeRemoved);
        }
        if (Stamp(member->PositionTimeRemoved) > clock && Stamp(member->PositionTimeAdded) <= clock)
            current.push_back(member);
    }
    return current;
}

PositionPtr StationInForce(const std::vector<PositionPtr>& positions, const Shell::GameTime& clock, Bounds* bounds)
{
    // The stations after the first in force cannot come first while it stays in force: their stamps do not count.
    for (const auto& position : positions) {
        Present(position);
        if (bounds) {
            bounds->Meet(position->PositionTimeStart);
            bounds->Meet(position->PositionTimeStop);
        }
        if (InForce(position->PositionTimeStart, position->PositionTimeStop, clock))
            return position;
    }
    return nullptr;
}

void EndMembership(cFormationMember& member, const Shell::GameTime& clock)
{
    if (Stamp(member.PositionTimeRemoved) > clock)
        member.PositionTimeRemoved = clock;
    Shell::Check(!member.Positions.empty(), "formation member without stations");
    auto& last = *Present(member.Positions.back());
    // A missing stop counts as open and is closed here, whereas a missing removal stamp throws
    // above.
    if (!last.PositionTimeStop || *last.PositionTimeStop > clock)
        last.PositionTimeStop = clock;
}

} // namespace Records

void StationDirection::Take(double degrees)
{
    const auto bits = std::bit_cast<std::uint64_t>(degrees);
    // Without known_, a first angle of 0.0, whose bits are all zero, would match the initial bits_
    // and leave the cosine at 0.
    if (known_ && bits == bits_)
        return;
    const double radians = Game::DegreesToRadians(degrees);
    sin_ = std::sin(radians);
    cos_ = std::cos(radians);
    bits_ = bits;
    known_ = true;
}

bool Roster::Holds(const cFormation& formation, const Shell::GameTime& clock) const
{
    if (Revision != formation.Revision || MemberCount != formation.Members.size())
        return false;
    if ((From && clock < *From) || (Until && !(clock < *Until)))
        return false;
    // A station appended without an edit mark still shows in its member's list.
    for (const auto& entry : Entries)
        if (entry.Member->Positions.size() != entry.StationCount)
            return false;
    return true;
}

std::shared_ptr<const Roster> RosterAt(const cFormation& formation, const Shell::GameTime& clock)
{
    if (formation.roster_ && formation.roster_->Holds(formation, clock))
        return formation.roster_;

    auto roster = std::make_shared<Roster>();
    Records::Bounds bounds(clock);
    bool centreSettled = false;
    for (const auto& member : Records::CurrentMembers(formation.Members, clock, &bounds)) {
        RosterEntry entry{member, Records::StationInForce(member->Positions, clock, &bounds),
                          member->Positions.size(), {}};
        // The first current member with no station, or with a centre one, settles the question. If
        // it has none, Centre stays null even when a later member stands on a centre station.
        if (!centreSettled && (!entry.Station || entry.Station->IsCenterPosition)) {
            centreSettled = true;
            if (entry.Station)
                roster->Centre = member;
        }
        roster->Entries.push_back(std::move(entry));
    }
    roster->Revision = formation.Revision;
    // The whole list is counted, past members included, since Holds compares with Members.size().
    roster->MemberCount = formation.Members.size();
    roster->From = bounds.From();
    roster->Until = bounds.Until();
    formation.roster_ = roster;
    return roster;
}

} // namespace Formations
