// The roster kept between seconds must always tell what a fresh walk of every record tells.
#include "FormationsFixture.h"

#include <random>

using namespace Game;
using namespace Formations;

namespace {

// Compares the roster that the formation code keeps with a plain walk over the same records. One
// test drives thousands of clock steps, jumps and announced edits over random memberships, and
// checks entries and centre at each step. The other uses records with a missing time to show that
// a failed lookup is logged, returns no centre and leaves nothing to be reused.
class FormationRoster : public Testing::FormationsTest {
protected:
    // The lookups as the records say them, walked afresh.
    static std::pair<std::vector<std::pair<MemberPtr, PositionPtr>>, UnitPtr> Fresh(const cFormation& formation)
    {
        std::vector<std::pair<MemberPtr, PositionPtr>> entries;
        UnitPtr centre;
        bool settled = false;
        const auto members = GetCurrentMembers(formation.Members);
        for (const auto& member : members.value()) {
            const auto station = GetCurrentPosition(member->Positions);
            entries.emplace_back(member, station);
            // The first member with a centre station or with no station at all settles the matter.
            // For a plain station, then none, then a centre, the answer is null, because the
            // second member already decided it.
            if (!settled && (!station || station->IsCenterPosition)) {
                settled = true;
                centre = station ? member->Unit.lock() : nullptr;
            }
        }
        return {entries, centre};
    }
};

TEST_F(FormationRoster, AgreesWithAFreshWalkWhereverTheClockGoes)
{
    // The fixed seed repeats the same run each time, so a step number in a failure message can be
    // reached again.
    std::mt19937 random(7);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<UnitPtr> units;
    for (int i = 0; i < 4; ++i)
        units.push_back(Ship<Unit::CSurfaceUnit>({0, 0}));
    auto f = Formation(FormationTypes::RelativeToCompass, {});
    for (int m = 0; m < 12; ++m) {
        // A length of 0 is possible, which gives a membership that is removed in the second it is
        // added.
        const int added = pick(-50, 50);
        auto member = Member(units[std::size_t(pick(0, 3))], {}, added, added + pick(0, 60));
        // Some members may get no station, which is needed to reach the null centre.
        for (int s = pick(0, 4); s > 0; --s) {
            const int start = pick(-60, 60);
            member->Positions.push_back(Station(pick(0, 359), 1, pick(0, 3) == 0, start, start + pick(0, 40)));
        }
        f->Members.push_back(member);
    }

    for (int step = 0; step < 3000; ++step) {
        // Mostly one second on, as a move goes; now and then a jump, as a replay or an undo makes.
        Status::CurrentPositionTime = pick(0, 9) ? Status::CurrentPositionTime.AddSeconds(1) : T(pick(-80, 120));
        // All windows drawn here lie between -60 and 110, so a clock running from -80 to 120 also
        // passes the empty times on both sides.
        if (Status::CurrentPositionTime > T(120))
            Status::CurrentPositionTime = T(-80);
        if (pick(0, 99) == 0) { // an edit, announced
            auto& member = f->Members[std::size_t(pick(0, 11))];
            member->PositionTimeRemoved = Status::CurrentPositionTime;
            // The end time was changed directly in the record; this call is what tells the kept
            // roster that it may be out of date.
            MarkEdited(*f);
        }
        const auto roster = RosterAt(*f, Status::CurrentPositionTime);
        const auto [entries, centre] = Fresh(*f);
        ASSERT_EQ(roster->Entries.size(), entries.size()) << "at step " << step;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Entries must be the same objects in the same order, not just equal ones.
            EXPECT_EQ(roster->Entries[i].Member, entries[i].first);
            EXPECT_EQ(roster->Entries[i].Station, entries[i].second);
        }
        EXPECT_EQ(GetCurrentCenterUnit(f), centre);
    }
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(FormationRoster, FailsWhereTheWalkFailsAndKeepsNothing)
{
    auto ship = Ship<Unit::CSurfaceUnit>({0, 0});
    auto late = Member(ship, {Centre()}, 100, 200);
    late->PositionTimeRemoved.reset(); // reached by the test at every clock
    auto gone = Member(ship, {Centre()}, -600, -100);
    gone->PositionTimeAdded.reset(); // not reached while the removal lies at or before the clock
    auto f = Formation(FormationTypes::RelativeToCompass, {Member(ship, {Centre()}), gone});
    EXPECT_EQ(GetCurrentCenterUnit(f), ship);
    // The clock now lies before the removal at -100, so the missing start of this membership is
    // needed and the lookup fails.
    Status::CurrentPositionTime = T(-200);
    EXPECT_EQ(GetCurrentCenterUnit(f), nullptr);
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Formations.GetCurrentCenterUnit")});
    // No edit is announced here. The failed lookup kept no roster, so the next one walks the
    // records again and meets the missing removal time.
    f->Members.push_back(late);
    Status::CurrentPositionTime = T();
    EXPECT_EQ(GetCurrentCenterUnit(f), nullptr);
    EXPECT_EQ(Logged().size(), 2);
}

} // namespace
