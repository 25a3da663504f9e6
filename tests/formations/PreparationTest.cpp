// Preparing formations for a move: flags, start waypoints and move vectors, and the column's rejoined routes.
#include "FormationsFixture.h"
#include "scenario/GameReset.h"

using namespace Game;
using namespace Formations;
using Testing::ExpectNear;

namespace {

// Builds small formations through the fixture, runs PrepareForMovement once on each set-up, and
// reads back the units' flags, waypoints, remembered motion and move vectors. Station formations
// come first, where the centre gets a start waypoint and the escort only its flag. The column
// tests then follow a lead's track into its followers' routes, with and without an earlier point
// to rejoin, and past units that cannot take part. Each test ends by expecting an empty log, since
// a failure inside the formation code can show up there instead of as an exception.
class FormationPreparation : public Testing::FormationsTest {};

TEST_F(FormationPreparation, StationFormationsPrepareTheirCentreAndFlagTheRest)
{
    auto centre = Ship<Unit::CSurfaceUnit>({0, 0}, 90, 0);
    // These stale values differ from the ship's present course 90 and speed 0, so a start waypoint
    // that copied them would be caught below.
    centre->OldSpeed = 7;
    centre->OldCourse = 45;
    auto escort = Ship<Unit::CSurfaceUnit>({1, 0}, 0, 20);
    auto mark = Ship<Unit::CReferencePoint>({2, 2});
    auto f = Formation(FormationTypes::RelativeToCourse,
                       {Member(centre, {Centre()}), Member(escort, {Station(90, 1)}), Member(mark, {Station(0, 2)})});
    auto endedNow = Ship<Unit::CSurfaceUnit>({5, 5}, 0, 10);
    auto ended = Formation(FormationTypes::RelativeToCompass, {Member(endedNow, {Centre()})});
    // The end lies exactly on the clock, the boundary case: a formation no longer counts in the
    // second it ends.
    ended->PositionTimeDeleted = T();

    PrepareForMovement();

    EXPECT_TRUE(centre->FormationMovement);
    EXPECT_TRUE(escort->FormationMovement);
    ASSERT_EQ(centre->PastWaypoints.size(), 1u);
    // Without a route the start waypoint records the course and speed of this move, not the previous one's.
    EXPECT_EQ(centre->PastWaypoints[0]->Speed, 0);
    EXPECT_EQ(centre->PastWaypoints[0]->Course, 90);
    EXPECT_EQ(centre->OldSpeed, 0);
    EXPECT_EQ(centre->OldCourse, 90);
    // At speed 0 the vector is zero whatever the course, here 90.
    EXPECT_EQ(centre->MoveVector, QPointF(0, 0));
    EXPECT_TRUE(escort->PastWaypoints.empty());
    // The escort sails at 20, so a 0 here shows that its own motion was not recorded as the
    // centre's was.
    EXPECT_EQ(escort->OldSpeed, 0);
    EXPECT_FALSE(endedNow->FormationMovement) << "a formation ended at the clock is not prepared";
    EXPECT_TRUE(endedNow->PastWaypoints.empty());
    EXPECT_TRUE(Logged().isEmpty());
}

// The rejoin rule, for a lead whose track ends with P at (1, 1) and its start N at (2, 2).
TEST_F(FormationPreparation, ColumnFollowersRejoinTheLeadsTrack)
{
    // P, N, L1 and L2 are the lead's track in order; A and B lie off it and belong only to the
    // follower's own route.
    const QPointF p(1, 1), n(2, 2), l1(3, 3), l2(4, 4), a(5, 0), b(6, 0);
    struct Case {
        const char* what;
        bool leadHasRoute;
        std::vector<QPointF> before, after;
    };
    // The route A, P, B is kept up to and including P, loses B, and goes on with N, L1, L2. With P
    // at both ends only the first P stays. A miss of 1e-9 is no match, so the whole own route
    // goes.
    const Case cases[] = {
        {"holds P", true, {a, p, b}, {a, p, n, l1, l2}},
        {"first of two at P counts", true, {p, a, p}, {p, n, l1, l2}},
        {"misses P", true, {a, p + QPointF(1e-9, 0), b}, {n, l1, l2}},
        {"no route", true, {}, {n, l1, l2}},
        {"lead without route", false, {a, b}, {a, b}},
        {"neither has a route", false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the ships and formations of earlier cases would be prepared again along
        // with the new ones.
        ClearScenario();
        Status::CurrentPositionTime = T();
        auto lead = Ship<Unit::CSurfaceUnit>(n, 45, 10);
        // P is the only past waypoint before the call; the start at N is added behind it, which
        // makes the two expected below.
        lead->PastWaypoints = {Waypoint(p, 10, -300)};
        if (c.leadHasRoute)
            lead->FutureWaypoints = {Waypoint(l1, 10, 500), Waypoint(l2, 12, 900)};
        auto follower = Ship<Unit::CSurfaceUnit>({0, 0}, 0, 3);
        for (const QPointF& at : c.before)
            follower->FutureWaypoints.push_back(Waypoint(at, 8, 100));
        // The follower is listed ahead of the lead, so the lead has to be found by its centre
        // station and not by its place in the list.
        auto f = Formation(FormationTypes::Column, {Member(follower, {Station(0, 1)}), Member(lead, {Centre()})});

        PrepareForMovement();

        EXPECT_EQ(Places(follower->FutureWaypoints), c.after);
        ASSERT_EQ(lead->PastWaypoints.size(), 2u);
        EXPECT_EQ(lead->PastWaypoints.back()->PositionTime, T());
        ASSERT_EQ(follower->PastWaypoints.size(), 1u);
        EXPECT_TRUE(follower->FormationMovement);
        for (const auto& w : follower->FutureWaypoints) {
            EXPECT_FALSE(w->IsTurnTime) << "the lead's start is a point of the route to the follower";
            // This compares pointers, not contents: a waypoint held by both ships would carry a
            // change to one route into the other.
            for (const auto& mine : lead->FutureWaypoints)
                EXPECT_NE(w, mine) << "the follower shares no waypoint with the lead";
        }
        if (!c.after.empty()) {
            // The follower runs its first leg from where it stands, with times counted from the clock.
            EXPECT_DOUBLE_EQ(follower->Course, CalcBearing(QPointF(0, 0), c.after.front()));
            EXPECT_EQ(follower->Speed, follower->FutureWaypoints.front()->Speed);
            EXPECT_EQ(follower->OldCourse, follower->Course);
            // Dividing by 3600 turns an hourly speed into the distance of one second, so a speed
            // of 9 gives a step of 0.0025.
            ExpectNear(follower->MoveVector, CourseVector(follower->Course) * (follower->Speed / 3600), 1e-12);
        } else {
            // Only the case where neither ship has a route ends here, and the follower keeps the
            // course 0 and speed 3 it was made with.
            EXPECT_EQ(follower->Course, 0);
            EXPECT_EQ(follower->Speed, 3);
        }
    }
    EXPECT_TRUE(Logged().isEmpty());
}

// On its first move the lead has no earlier point to rejoin: a follower's own route is replaced.
TEST_F(FormationPreparation, ALeadOnItsFirstMoveReplacesTheFollowersRoutes)
{
    auto lead = Ship<Unit::CSurfaceUnit>({2, 2}, 45, 10);
    // The lead has a route but no past waypoint, so there is no P for a follower's route to match.
    lead->FutureWaypoints = {Waypoint({3, 3}, 10, 500)};
    auto first = Ship<Unit::CSurfaceUnit>({0, 0});
    first->FutureWaypoints = {Waypoint({5, 0}, 8, 100)};
    auto second = Ship<Unit::CSurfaceUnit>({0, 1});
    auto f = Formation(FormationTypes::Column,
                       {Member(lead, {Centre()}), Member(first, {Station(0, 1)}), Member(second, {Station(0, 2)})});

    PrepareForMovement();

    for (const auto& follower : {first, second}) {
        EXPECT_EQ(Places(follower->FutureWaypoints), (std::vector<QPointF>{{2, 2}, {3, 3}}));
        EXPECT_EQ(follower->FutureWaypoints.front()->PositionTime.has_value(), true);
        EXPECT_EQ(follower->PastWaypoints.size(), 1u);
    }
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(FormationPreparation, ColumnPassesOverWhatCannotFollow)
{
    auto site = Ship<Unit::CInstallation>({0, 0});
    auto ship = Ship<Unit::CSurfaceUnit>({1, 1}, 0, 10);
    ship->FutureWaypoints = {Waypoint({5, 5}, 10, 100)};
    Formation(FormationTypes::Column, {Member(site, {Centre()}), Member(ship, {Station(0, 1)})});
    auto lead = Ship<Unit::CSurfaceUnit>({0, 0}, 0, 10);
    // Here the lead can move and the follower cannot: the lead must still get its start waypoint,
    // and the buoy must cause no logged failure.
    auto buoy = Ship<Unit::CSonobuoy>({3, 3});
    Formation(FormationTypes::Column, {Member(lead, {Centre()}), Member(buoy, {Station(0, 1)})});

    PrepareForMovement();

    EXPECT_TRUE(ship->FormationMovement);
    EXPECT_TRUE(ship->PastWaypoints.empty()) << "no movable lead: only the flags";
    EXPECT_EQ(ship->FutureWaypoints.size(), 1u);
    EXPECT_EQ(lead->PastWaypoints.size(), 1u);
    EXPECT_TRUE(Logged().isEmpty());
}

} // namespace
