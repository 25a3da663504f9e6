// One second of a formation's movement: the centre steps, members keep their stations or their own routes.
#include "FormationsFixture.h"

using namespace Game;
using namespace Formations;
using Testing::ExpectNear;

namespace {

// Runs Formations::Move a second at a time and checks where the units end up. The centre steps by
// its own motion and the formation takes over its course and whole knots; members of the course
// and compass types are then set down around it, while column members step for themselves. Windows
// on memberships and stations decide who is moved and to which station, read at the clock of that
// second. Edits between seconds must show at the next one.
class FormationMovement : public Testing::FormationsTest {};

TEST_F(FormationMovement, MembersAreSetDownOnTheirStationsAroundTheCentre)
{
    struct Case {
        FormationTypes type;
        double course, bearing, distance;
        QPointF expected;
    };
    const Case cases[] = {
        {FormationTypes::RelativeToCourse, 90, 180, 2, {-2, 0}},    // astern
        {FormationTypes::RelativeToCompass, 90, 180, 2, {0, -2}},   // due south
        {FormationTypes::RelativeToCourse, 300, 90, 1, {0.5, 0.866025}},
        {FormationTypes::RelativeToCompass, 300, 45, 1, {0.707107, 0.707107}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bearing);
        ClearFormations();
        // With no speed the centre stays at the origin, so the escort's place is its offset.
        auto centre = Ship<Unit::CSurfaceUnit>({0, 0}, c.course, 0);
        auto escort = Ship<Unit::CSurfaceUnit>({50, 50}, 10, 30);
        auto f = Formation(c.type, {Member(centre, {Centre()}), Member(escort, {Station(c.bearing, c.distance)})});
        Formations::Move(f);
        ExpectNear(escort->Location, c.expected);
        EXPECT_EQ(escort->Course, c.course);
        EXPECT_EQ(escort->Speed, 0);
        EXPECT_EQ(f->Course, c.course);
    }
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(FormationMovement, TheCentreStepsAndTheFormationTakesItsWholeKnots)
{
    // An hour at 12.9 knots carries the centre 12.9 miles east, while the formation and its escort
    // record 12. The escort still ends at 12.9, because it is placed from the centre and not moved
    // by its own speed.
    auto centre = Ship<Unit::CSurfaceUnit>({0, 0}, 90, 12.9);
    auto escort = Ship<Unit::CSurfaceUnit>({0, 0}, 0, 5);
    escort->Range = 1; // set down, so no range is used
    auto buoy = Ship<Unit::CSonobuoy>({9, 9});
    // The escort is listed before the centre on purpose: the result must not depend on the centre
    // being first.
    auto f = Formation(FormationTypes::RelativeToCompass,
                       {Member(escort, {Station(0, 1)}), Member(centre, {Centre()}), Member(buoy, {Station(180, 1)})});
    // A marker value: moving the formation leaves its stored place alone.
    f->Location = QPointF(3, 4);
    for (int s = 0; s < 3600; ++s)
        Second(f);

    ExpectNear(centre->Location, {12.9, 0});
    EXPECT_EQ(centre->Speed, 12.9);
    EXPECT_EQ(f->Speed, 12);
    EXPECT_EQ(escort->Speed, 12.0);
    EXPECT_EQ(escort->Course, centre->Course);
    EXPECT_EQ(escort->Range, 1);
    ExpectNear(escort->Location, {12.9, 1});
    ExpectNear(buoy->Location, {12.9, -1});
    EXPECT_EQ(f->Location, QPointF(3, 4));
}

// Three set-ups in which the whole formation stands still for the second without a line in the
// log. Both ships have 36 knots, so a step of their own would show as 0.01 mile.
TEST_F(FormationMovement, FormationsWithoutAMovableCentreKeepStill)
{
    struct Case {
        const char* what;
        std::function<FormationPtr(const UnitPtr& centre, const UnitPtr& escort)> make;
    };
    const Case cases[] = {
        {"type out of range",
         [&](const UnitPtr& c, const UnitPtr& e) {
             return Formation(static_cast<FormationTypes>(3), {Member(c, {Centre()}), Member(e, {Station(0, 1)})});
         }},
        {"centre is an installation",
         [&](const UnitPtr&, const UnitPtr& e) {
             auto site = Ship<Unit::CInstallation>({0, 0});
             return Formation(FormationTypes::RelativeToCourse, {Member(site, {Centre()}), Member(e, {Station(0, 1)})});
         }},
        {"a member without a station in force comes first",
         [&](const UnitPtr& c, const UnitPtr& e) {
             // The escort is still a member, but its one station ended a second before the clock.
             // Because it comes first in the list, the movable centre behind it does not step
             // either.
             return Formation(FormationTypes::Column,
                              {Member(e, {Station(0, 1, false, -600, -1)}), Member(c, {Centre()})});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearFormations();
        auto centre = Ship<Unit::CSurfaceUnit>({0, 0}, 90, 36);
        auto escort = Ship<Unit::CSurfaceUnit>({5, 5}, 0, 36);
        auto f = c.make(centre, escort);
        Second(f);
        EXPECT_EQ(centre->Location, QPointF(0, 0));
        EXPECT_EQ(escort->Location, QPointF(5, 5));
    }
    EXPECT_TRUE(Logged().isEmpty());
}

// In a column the stations place nobody. The follower keeps its course of 0 and makes 36 / 3600 =
// 0.01 mile, from -1 to -0.99, although its station says 90 at 5 miles; the reference point stays
// put.
TEST_F(FormationMovement, ColumnMembersStepAlongTheirOwnRoutes)
{
    auto follower = Ship<Unit::CSurfaceUnit>({0, -1}, 0, 36);
    auto lead = Ship<Unit::CSurfaceUnit>({0, 0}, 90, 18.5);
    auto mark = Ship<Unit::CReferencePoint>({7, 7});
    auto f = Formation(FormationTypes::Column,
                       {Member(follower, {Station(90, 5)}), Member(lead, {Centre()}), Member(mark, {Station(0, 1)})});
    Second(f);
    ExpectNear(follower->Location, {0, -0.99});
    ExpectNear(lead->Location, {18.5 / 3600, 0});
    EXPECT_EQ(follower->Course, 0);
    EXPECT_EQ(mark->Location, QPointF(7, 7));
    EXPECT_EQ(f->Course, 90);
    EXPECT_EQ(f->Speed, 18);
}

// The roster is kept over the seconds while the centre turns: a station counted from the course swings with every
// new course, back to an earlier one included, while one counted from north stays put; each second the member
// stands exactly where the centre's place and the formation's course of that second put it.
TEST_F(FormationMovement, StationsFromTheCourseFollowEachTurnOfTheCentre)
{
    // The second 30 checks a return to an earlier course, and 301.5 + 90 = 391.5 checks a sum
    // beyond a full circle.
    const double legCourses[] = {30, 120, 30, 301.5};
    for (const auto type : {FormationTypes::RelativeToCourse, FormationTypes::RelativeToCompass}) {
        SCOPED_TRACE(int(type));
        ClearFormations();
        // The pass for the first type leaves the clock twelve seconds on, so it is set back before
        // the timed route is built.
        Status::CurrentPositionTime = T(0);
        auto centre = Ship<Unit::CSurfaceUnit>({0, 0}, 0, 36);
        for (int leg = 0; leg < 4; ++leg) {
            // The legs end at seconds 3, 6, 9 and 12, so second s belongs to leg s / 3: seconds 0
            // to 2 to the first, 3 to 5 to the next.
            auto w = Waypoint({double(leg + 1), 0}, 36, 3 * (leg + 1));
            // The points lie in a line due east, but the course stored with the waypoint is the
            // one the centre and formation must show.
            w->Course = legCourses[leg];
            centre->FutureWaypoints.push_back(w);
        }
        centre->FutureWaypoints.push_back(Waypoint({9, 9}, 36, 3600)); // the route outlasts the test
        auto escort = Ship<Unit::CSurfaceUnit>({50, 50});
        auto f = Formation(type, {Member(centre, {Centre()}), Member(escort, {Station(90, 2)})});
        for (int s = 0; s < 12; ++s) {
            Second(f);
            const double leg = legCourses[s / 3];
            ASSERT_EQ(f->Course, leg) << s;
            // Not wrapped into 0 to 360, since sine and cosine repeat after a full circle.
            const double angle = type == FormationTypes::RelativeToCourse ? leg + 90 : 90;
            const double radians = DegreesToRadians(angle);
            EXPECT_EQ(escort->Location, QPointF(centre->Location.x() + std::sin(radians) * 2,
                                                centre->Location.y() + std::cos(radians) * 2))
                << s;
            EXPECT_EQ(escort->Course, leg);
        }
    }
    EXPECT_TRUE(Logged().isEmpty());
}

// A turn replayed puts the members where they stood then, not on the stations they were given later.
TEST_F(FormationMovement, MembersKeepTheStationInForceAtTheClock)
{
    auto centre = Ship<Unit::CSurfaceUnit>({0, 0}, 0, 0);
    auto escort = Ship<Unit::CSurfaceUnit>({9, 9});
    auto f = Formation(FormationTypes::RelativeToCompass,
                       {Member(centre, {Centre()}),
                        Member(escort, {Station(90, 1, false, -600, 0), Station(180, 1, false, 0, 3600)})});
    // The three steps run at -2, -1 and 0; the first two use the bearing of 90 and the third the
    // bearing of 180.
    Status::CurrentPositionTime = T(-2);
    Second(f);
    ExpectNear(escort->Location, {1, 0});
    Second(f);
    ExpectNear(escort->Location, {1, 0});
    Second(f); // the new station starts at this second
    ExpectNear(escort->Location, {0, -1});
    Status::CurrentPositionTime = T(-100); // a replay of an earlier turn
    Second(f);
    ExpectNear(escort->Location, {1, 0});
}

TEST_F(FormationMovement, MembersJoinAndLeaveAtTheirTimesDuringTheMove)
{
    auto centre = Ship<Unit::CSurfaceUnit>({0, 0});
    auto joiner = Ship<Unit::CSurfaceUnit>({9, 9});
    auto leaver = Ship<Unit::CSurfaceUnit>({9, 9});
    // The joiner's membership starts at second 2 and the leaver's ends at second 1. At second 0
    // just the leaver is set down, at second 1 neither is, and at second 2 just the joiner.
    auto f = Formation(FormationTypes::RelativeToCompass, {Member(centre, {Centre()}),
                                                           Member(joiner, {Station(90, 1)}, 2),
                                                           Member(leaver, {Station(0, 1)}, -600, 1)});
    Second(f);
    EXPECT_EQ(joiner->Location, QPointF(9, 9));
    ExpectNear(leaver->Location, {0, 1});
    // Moved away by hand, so that being set down once more after its end would be noticed.
    leaver->Location = QPointF(9, 9);
    Second(f);
    Second(f);
    ExpectNear(joiner->Location, {1, 0});
    EXPECT_EQ(leaver->Location, QPointF(9, 9));
}

// A year of game time later the formation the editor made is still there; its records start at the clock.
// A new formation runs a year from its making, as its memberships and stations do unless ended before; here its
// member's are drawn out, and the formation's own end decides.
TEST_F(FormationMovement, ANewFormationRunsAYearAsItsMembersDo)
{
    auto centre = Ship<Unit::CSurfaceUnit>({0, 0}, 0, 36);
    auto f = NewFormation();
    // NewFormation() returns a loose record; PrepareForMovement() finds it through the array.
    FormationArray.push_back(f);
    EXPECT_EQ(f->PositionTimeCreated, T());
    auto member = NewMember(centre);
    member->Positions.push_back(NewStation(0, 0, true));
    // Both ends are pushed to five years, so that the formation's own end is the first to be
    // reached.
    member->PositionTimeRemoved = T().AddYears(5);
    member->Positions[0]->PositionTimeStop = T().AddYears(5);
    f->Members.push_back(member);
    Status::CurrentPositionTime = T().AddYears(1).AddSeconds(-1);
    PrepareForMovement();
    EXPECT_TRUE(centre->FormationMovement);
    // Cleared by hand between the two checks, so a flag left over from the first cannot pass for
    // one set by the second.
    centre->FormationMovement = false;
    Status::CurrentPositionTime = T().AddYears(1);
    PrepareForMovement();
    EXPECT_FALSE(centre->FormationMovement) << "ended a year after it was made";
    // The end is counted from the clock at the time of the call, which by now is a year later.
    EXPECT_EQ(NewMember(centre)->PositionTimeRemoved, Status::CurrentPositionTime.AddYears(1));
}

// Each change below is made between two seconds, and the next second must already use it.
TEST_F(FormationMovement, EditsDuringTheMoveAreSeenAtTheNextSecond)
{
    auto centre = Ship<Unit::CSurfaceUnit>({0, 0});
    auto escort = Ship<Unit::CSurfaceUnit>({9, 9});
    auto leaver = Ship<Unit::CSurfaceUnit>({9, 9});
    auto station = Station(90, 1);
    auto f = Formation(FormationTypes::RelativeToCompass,
                       {Member(centre, {Centre()}), Member(escort, {station}), Member(leaver, {Station(0, 2)})});
    Second(f);
    ExpectNear(leaver->Location, {0, 2});

    // A new station as the editor gives it: the old one ended, the new one appended.
    station->PositionTimeStop = Status::CurrentPositionTime;
    f->Members[1]->Positions.push_back(Station(270, 3, false, 1, 3600));
    RemoveUnitFromFormation(leaver);
    leaver->Location = QPointF(9, 9);
    Second(f);
    ExpectNear(escort->Location, {-3, 0});
    EXPECT_EQ(leaver->Location, QPointF(9, 9)) << "no longer a member";

    // An end stamped in place, announced as every edit is.
    f->Members[1]->Positions.back()->PositionTimeStop = Status::CurrentPositionTime;
    f->Members[1]->Positions.push_back(Station(0, 4, false, 2, 3600));
    Second(f);
    ExpectNear(escort->Location, {0, 4});
    f->Members[1]->PositionTimeRemoved = Status::CurrentPositionTime;
    // Stamping an end alters no list, as appending a station does, so the edit is announced
    // explicitly before the next second runs.
    Formations::MarkEdited(*f);
    escort->Location = QPointF(9, 9);
    Second(f);
    EXPECT_EQ(escort->Location, QPointF(9, 9));
}

// A fault that repeats each second gives one log line, not one per second. The members are handled
// in order, so those before the broken one are placed and those after it are not.
TEST_F(FormationMovement, AFailingStepIsLoggedOnceWhileItLasts)
{
    auto centre = Ship<Unit::CSurfaceUnit>({0, 0}, 0, 36);
    auto before = Ship<Unit::CSurfaceUnit>({9, 9});
    auto after = Ship<Unit::CSurfaceUnit>({9, 9});
    // Its unit is null, which makes the step fail when this member is reached.
    auto broken = Member(nullptr, {Station(0, 1)});
    auto f = Formation(FormationTypes::RelativeToCourse,
                       {Member(centre, {Centre()}), Member(before, {Station(90, 1)}), broken,
                        Member(after, {Station(0, 1)})});
    for (int s = 0; s < 5; ++s)
        Second(f);
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Formations.Movement.MoveCourseFormation")});
    // Five seconds at 36 knots are 5 x 0.01 = 0.05 mile: the centre goes on stepping in the
    // seconds that fail.
    ExpectNear(centre->Location, {0, 0.05});
    ExpectNear(before->Location, {1, 0.05});
    EXPECT_EQ(after->Location, QPointF(9, 9)) << "the members after the fault keep their places";

    // The member holds its unit weakly, so this ship lives on through the model. With it the sixth
    // second runs clean: the centre is at 0.06 and the last member one mile ahead, at 1.06.
    broken->Unit = Ship<Unit::CSurfaceUnit>({0, 0});
    Formations::MarkEdited(*f);
    Second(f);
    ExpectNear(after->Location, {0, 1.06});
    // A member without stations is a new fault. It comes after a clean second, so it is logged
    // once more, and its second failing second adds nothing: two lines in all.
    broken->Positions.clear();
    Formations::MarkEdited(*f);
    Second(f);
    Second(f);
    EXPECT_EQ(Logged().size(), 2) << "logged again once it came back after a clean second";
}

} // namespace
