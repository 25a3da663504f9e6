// Memberships kept in step with the units: the click that picks a unit's formation, a paste, and deletions.
#include "FormationsFixture.h"

#include "scenario/UnitCopy.h"
#include "shell/Changes.h"


using namespace Game;
using namespace Formations;

namespace {

class FormationUpkeep : public Testing::FormationsTest {
protected:
    void SetUp() override
    {
        Testing::FormationsTest::SetUp();
        a = Ship<Unit::CSurfaceUnit>({0, 0});
        b = Ship<Unit::CSurfaceUnit>({0, 0});
        loner = Ship<Unit::CSurfaceUnit>({0, 0});
        f = Formation(FormationTypes::RelativeToCompass, {Member(a, {Centre()}, -600, -10), Member(a, {Centre()})});
        g = Formation(FormationTypes::RelativeToCompass, {Member(b, {Centre()}), Member(a, {Station(0, 1)})});
    }

    std::shared_ptr<Unit::CSurfaceUnit> a, b, loner;
    FormationPtr f, g;
};

TEST_F(FormationUpkeep, AClickMakesTheUnitsFormationAndMembershipCurrent)
{
    int refreshes = 0;
    const auto connection =
        QObject::connect(&Shell::Changes::Get(), &Shell::Changes::SelectionChanged, [&] { ++refreshes; });

    // Editor closed: the first formation in list order, its membership not ended.
    SearchForFormation(a);
    EXPECT_EQ(CurrentFormation, f);
    EXPECT_EQ(CurrentMember, f->Members[1]);
    SearchForFormation(loner);
    EXPECT_EQ(CurrentFormation, nullptr);
    EXPECT_EQ(CurrentMember, nullptr);
    f->PositionTimeDeleted = T(); // ended exactly at the clock: not found
    SearchForFormation(a);
    EXPECT_EQ(CurrentFormation, g);
    EXPECT_EQ(refreshes, 0) << "the editor is not touched while closed";

    // Editor open on f: only f's members count, f's own window aside.
    IsFormationWindowOpen = true;
    CurrentFormation = f;
    SearchForFormation(b);
    EXPECT_EQ(CurrentFormation, f);
    EXPECT_EQ(CurrentMember, nullptr);
    SearchForFormation(a);
    EXPECT_EQ(CurrentMember, f->Members[1]);
    EXPECT_EQ(refreshes, 2);

    // Editor open on no formation: the search of all, a miss leaves none.
    CurrentFormation.reset();
    SearchForFormation(b);
    EXPECT_EQ(CurrentFormation, g);
    EXPECT_EQ(CurrentMember, g->Members[0]);
    CurrentFormation.reset();
    SearchForFormation(loner);
    EXPECT_EQ(CurrentFormation, nullptr);
    EXPECT_EQ(CurrentMember, nullptr);
    EXPECT_EQ(refreshes, 4);
    EXPECT_TRUE(Logged().isEmpty());
    QObject::disconnect(connection);
}

TEST_F(FormationUpkeep, APastedUnitIsNoMemberOfTheCopiedUnitsFormation)
{
    SearchForFormation(a);
    ASSERT_EQ(CurrentMember, f->Members[1]);
    Status::SelectedUnit = a;
    Unit::Copy::CopySelectedUnit();
    Unit::Copy::PasteNewUnit();
    ASSERT_NE(Status::SelectedUnit, a);
    EXPECT_EQ(CurrentMember, nullptr);
    EXPECT_EQ(CurrentFormation, nullptr);
}

TEST_F(FormationUpkeep, DeletingAUnitEndsItsMembershipsOrItsFormation)
{
    // a: the centre of f (ended before g is looked at), a plain member of g after it.
    RemoveUnitFromFormation(a);
    EXPECT_EQ(f->PositionTimeDeleted, T());
    EXPECT_EQ(f->Members[0]->PositionTimeRemoved, T(-10)) << "the earlier membership keeps its end";
    EXPECT_EQ(g->Members[1]->PositionTimeRemoved, T(3600));

    // b before a: a's plain membership of the first formation ends, then the second ends with its centre.
    ClearFormations();
    auto first = Formation(FormationTypes::RelativeToCompass, {Member(b, {Centre()}), Member(a, {Station(0, 1)})});
    auto second = Formation(FormationTypes::Column, {Member(a, {Centre()}), Member(loner, {Station(0, 1)})});
    RemoveUnitFromFormation(a);
    EXPECT_EQ(first->Members[1]->PositionTimeRemoved, T());
    EXPECT_EQ(first->Members[1]->Positions.back()->PositionTimeStop, T());
    EXPECT_EQ(first->PositionTimeDeleted, T(3600)) << "a formation left with its centre alone goes on";
    EXPECT_EQ(second->PositionTimeDeleted, T());
    EXPECT_EQ(second->Members[1]->PositionTimeRemoved, T());

    // Only the last station decides: an earlier centre station still in force does not.
    ClearFormations();
    auto h = Formation(FormationTypes::RelativeToCompass,
                       {Member(b, {Centre(), Station(0, 1, false, 0, 3600)}), Member(loner, {Station(0, 1)})});
    RemoveUnitFromFormation(b);
    EXPECT_EQ(h->PositionTimeDeleted, T(3600));
    EXPECT_EQ(h->Members[0]->PositionTimeRemoved, T());
    const auto before = h->Members[1]->PositionTimeRemoved;
    RemoveUnitFromFormation(a); // in no formation: nothing changes
    EXPECT_EQ(h->Members[1]->PositionTimeRemoved, before);
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(FormationUpkeep, AMembershipWithoutStationsStopsTheRemoval)
{
    ClearFormations();
    auto before = Formation(FormationTypes::RelativeToCompass, {Member(b, {Centre()}), Member(a, {Station(0, 1)})});
    auto broken = Formation(FormationTypes::RelativeToCompass, {Member(b, {Centre()}), Member(a, {})});
    auto after = Formation(FormationTypes::RelativeToCompass, {Member(a, {Station(0, 1)})});
    RemoveUnitFromFormation(a);
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Formations.RemoveUnitFromFormation")});
    EXPECT_EQ(before->Members[1]->PositionTimeRemoved, T()) << "what was ended before stays ended";
    EXPECT_EQ(broken->Members[1]->PositionTimeRemoved, T(3600));
    EXPECT_EQ(after->Members[0]->PositionTimeRemoved, T(3600));
}

} // namespace
