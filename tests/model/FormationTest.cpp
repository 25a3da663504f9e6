// The formation records' time-windowed lookups and endings.
#include "ModelFixture.h"

using namespace Game;
using namespace Formations;

namespace {

// Builds formations whose times are seconds relative to the current game time, so a window such as
// -10 to 100 is in force now.
class FormationTest : public Testing::ModelTest {
protected:
    Shell::GameTime T() const { return Status::CurrentPositionTime; }
    // Reads the clock at each call, so the same offset means another moment once a test has moved
    // the clock.
    Shell::GameTime T(int seconds) const { return Status::CurrentPositionTime.AddSeconds(seconds); }

    PositionPtr Station(int start, int stop, bool centre = false)
    {
        auto s = std::make_shared<cFormationPosition>();
        s->PositionTimeStart = T(start);
        s->PositionTimeStop = T(stop);
        s->IsCenterPosition = centre;
        return s;
    }
    MemberPtr Member(const Unit::UnitPtr& unit, int added, int removed, std::vector<PositionPtr> stations)
    {
        auto m = std::make_shared<cFormationMember>();
        m->Unit = unit;
        m->PositionTimeAdded = T(added);
        m->PositionTimeRemoved = T(removed);
        m->Positions = std::move(stations);
        return m;
    }
    // Adds the record to the shared FormationArray as well as returning it, because
    // RemoveUnitFromFormation is handed a unit and no formation. The window runs from -100 to
    // 1000, so an end at T() can be told from the one set here.
    FormationPtr Formation(std::vector<MemberPtr> members)
    {
        auto f = std::make_shared<cFormation>();
        f->PositionTimeCreated = T(-100);
        f->PositionTimeDeleted = T(1000);
        f->Members = std::move(members);
        FormationArray.push_back(f);
        return f;
    }
};

TEST_F(FormationTest, TextForms)
{
    EXPECT_EQ(GetEnumFormationType(FormationTypes::Column), QStringLiteral("Column"));
    EXPECT_EQ(GetEnumFormationType(FormationTypes::RelativeToCourse), QStringLiteral("RelativeToCourse"));
    // A number without a text of its own gives an empty string instead of a failure. QString
    // compares null and empty as equal, so either would pass.
    EXPECT_EQ(GetEnumFormationType(static_cast<FormationTypes>(3)), QString());
    EXPECT_EQ(GetEnumDistance(Distances::Yards), QStringLiteral("yards"));
    EXPECT_EQ(GetEnumDistance(static_cast<Distances>(-1)), QString());
    cFormation fresh;
    EXPECT_EQ(fresh.Name, QStringLiteral("TF New"));
    EXPECT_EQ(fresh.FormationType, FormationTypes::RelativeToCompass);
}

TEST_F(FormationTest, WindowsIncludeTheirStartAndExcludeTheirEnd)
{
    auto unit = Add<Unit::CSurfaceUnit>();
    // All three windows touch or miss the present by their edge: 0 to 100 counts, -100 to 0 has
    // just ended, 10 to 100 has not begun.
    auto joinsNow = Member(unit, 0, 100, {});
    auto leftNow = Member(unit, -100, 0, {});
    auto joinsLater = Member(unit, 10, 100, {});
    const auto current = GetCurrentMembers({joinsNow, leftNow, joinsLater});
    ASSERT_TRUE(current.has_value());
    EXPECT_EQ(*current, std::vector<MemberPtr>{joinsNow});
    // No members is a valid answer, an empty list inside the optional; nullopt is kept for a
    // failed lookup.
    EXPECT_TRUE(GetCurrentMembers({})->empty());

    // A window from 0 to 0 contains no moment, since its end is excluded, and so is never in
    // force.
    auto startsNow = Station(0, 10), stopsNow = Station(-10, 0), empty = Station(0, 0);
    EXPECT_EQ(GetCurrentPosition({stopsNow, empty, startsNow}), startsNow);
    EXPECT_EQ(GetCurrentPosition({stopsNow, empty}), nullptr);
    // Both stations are in force now, and the one that stands first in the list is returned.
    auto earlier = Station(-5, 5);
    EXPECT_EQ(GetCurrentPosition({earlier, startsNow}), earlier);
}

TEST_F(FormationTest, CentreSearchStopsAtAMemberWithoutAStation)
{
    auto a = Add<Unit::CSurfaceUnit>(), b = Add<Unit::CSurfaceUnit>(), c = Add<Unit::CSurfaceUnit>();
    auto ma = Member(a, -10, 100, {Station(-10, 100)});
    // The station ended five seconds ago although the membership goes on, so b has no station now.
    // The search ends there with null and does not reach c, the real centre; without b in the list
    // c is found.
    auto mb = Member(b, -10, 100, {Station(-10, -5)});
    auto mc = Member(c, -10, 100, {Station(-10, 100, true)});
    EXPECT_EQ(GetCurrentCenterUnit(Formation({ma, mb, mc})), nullptr);
    EXPECT_EQ(GetCurrentCenterUnit(Formation({ma, mc})), c);
}

TEST_F(FormationTest, SetCenterUnitLooksAtEveryStationInForce)
{
    auto a = Add<Unit::CSurfaceUnit>();
    // Two stations overlap. GetCurrentCenterUnit takes just the first one in force, which is no
    // centre, and gives null; SetCenterUnit goes through both and finds the second.
    auto m = Member(a, -10, 100, {Station(-10, 100), Station(-10, 100, true)});
    auto f = Formation({m});
    EXPECT_EQ(GetCurrentCenterUnit(f), nullptr);
    f->SetCenterUnit();
    EXPECT_EQ(f->CenterMember, m);
    // Without a centre in force the centre member stays.
    m->PositionTimeRemoved = T();
    f->SetCenterUnit();
    EXPECT_EQ(f->CenterMember, m);
}

TEST_F(FormationTest, FormationFlagReachesOnlyMovableMembers)
{
    auto ship = Add<Unit::CSurfaceUnit>();
    auto point = Add<Unit::CReferencePoint>();
    // A reference point cannot move and has no flag to set, so the call has to pass over it and
    // still reach the ship.
    auto f = Formation({Member(ship, -10, 100, {Station(-10, 100, true)}), Member(point, -10, 100, {})});
    SetUnitFormationFlag(f, true);
    EXPECT_TRUE(ship->FormationMovement);
    SetUnitFormationFlag(f, false);
    EXPECT_FALSE(ship->FormationMovement);
}

TEST_F(FormationTest, DeleteFormationEndsOnlyWhatStillRuns)
{
    auto a = Add<Unit::CSurfaceUnit>(), b = Add<Unit::CSurfaceUnit>();
    // One member has a finished station and a running one, the other has left altogether. Only
    // ends that lie in the future may be pulled back to now.
    auto early = Station(-100, -50);
    auto last = Station(-50, 100);
    auto ma = Member(a, -100, 100, {early, last});
    auto leftStation = Station(-100, -20);
    auto mb = Member(b, -100, -20, {leftStation});
    auto f = Formation({ma, mb});
    // Sets the flag and remembers it in one go, so the comparison below fails if the deletion does
    // not mark the scenario unsaved.
    const auto saved = Status::IsScenarioSaved = true;
    f->DeleteFormation();
    EXPECT_EQ(f->PositionTimeDeleted, T());
    EXPECT_EQ(ma->PositionTimeRemoved, T());
    EXPECT_EQ(last->PositionTimeStop, T());
    EXPECT_EQ(early->PositionTimeStop, T(-50));
    // A member that had left keeps its leave time, so the turns before replay as they were played.
    EXPECT_EQ(mb->PositionTimeRemoved, T(-20));
    EXPECT_EQ(leftStation->PositionTimeStop, T(-20));
    // The record stays in the array; deleting closes its window and does not erase it.
    EXPECT_EQ(FormationArray.size(), 1u);
    EXPECT_NE(Status::IsScenarioSaved, saved) << "ending a formation is an edit";

    // Deleted again later: the end it has stays.
    Status::CurrentPositionTime = T(60);
    f->DeleteFormation();
    // The clock has moved on by 60 seconds, so T(-60) is the moment of the first deletion.
    EXPECT_EQ(f->PositionTimeDeleted, T(-60));

    auto lonely = Formation({});
    lonely->DeleteFormation();
    EXPECT_EQ(lonely->PositionTimeDeleted, T());
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(FormationTest, MissingStampOrStationIsLoggedNotThrown)
{
    auto a = Add<Unit::CSurfaceUnit>();
    auto m = Member(a, -10, 100, {});
    m->PositionTimeAdded.reset();
    // Without a time of joining the window cannot be judged, so the whole lookup gives nullopt and
    // one log line, not a shorter list.
    EXPECT_EQ(GetCurrentMembers({m}), std::nullopt);
    m->PositionTimeAdded = T(-10);
    auto f = Formation({m});
    // The member has no station to end, which is logged, yet the formation and the membership are
    // both closed all the same.
    f->DeleteFormation();
    EXPECT_EQ(f->PositionTimeDeleted, T());
    EXPECT_EQ(m->PositionTimeRemoved, T());
    EXPECT_EQ(Logged(), (QStringList{QStringLiteral("Exception at Formations.GetCurrentMembers"),
                                     QStringLiteral("Exception at Formations.cFormation.DeleteFormation")}));
}

TEST_F(FormationTest, RemovingAMemberEndsItsMembershipOrTheWholeFormation)
{
    auto centre = Add<Unit::CSurfaceUnit>(), wing = Add<Unit::CSurfaceUnit>();
    auto mc = Member(centre, -10, 100, {Station(-10, 100, true)});
    auto wingStation = Station(-10, 100);
    auto mw = Member(wing, -10, 100, {wingStation});
    auto f = Formation({mc, mw});

    // The wing leaves alone: its membership and its station end now, while the formation keeps its
    // end at 1000.
    RemoveUnitFromFormation(wing);
    EXPECT_EQ(mw->PositionTimeRemoved, T());
    EXPECT_EQ(wingStation->PositionTimeStop, T());
    EXPECT_EQ(f->PositionTimeDeleted, T(1000));

    // Removing the unit on the centre station ends the formation itself. The test never sets
    // CenterMember; the station's flag is what marks this unit as the centre.
    RemoveUnitFromFormation(centre);
    EXPECT_EQ(f->PositionTimeDeleted, T());
    EXPECT_EQ(mc->PositionTimeRemoved, T());
}

} // namespace
