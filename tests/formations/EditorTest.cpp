// The formation editor's changes to the records, at the movement clock: creating and deleting a formation,
// members joining and leaving, station edits typed into the list, a new centre, and what the editor shows of them.
#include "FormationsFixture.h"
#include "SignalRecorder.h"

#include "formations/FormationEditor.h"
#include "formations/FormationEdits.h"
#include "shell/Changes.h"

using namespace Game;
using namespace Formations;
using namespace Formations::Editor;
using Testing::ExpectNear;

namespace {

// Calls the editor's functions directly and checks what they leave in the formation records, the
// selection, the log, the message window and the saved flag. Those functions take no formation
// argument: they work on CurrentFormation, CurrentMember and Status::SelectedUnit, so a test sets
// these before the call. Times are offsets from the movement clock T(). A record that began before
// the clock is closed there and followed by a new one, while a record that starts at or after it
// is changed in place. Tests that loop over cases clear the scenario and set the clock again on
// each pass.
class FormationEditing : public Testing::FormationsTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, and the two flags are set on top of it. Starting as saved
        // lets a test tell an edit that marks the scenario changed from one that does not.
        Testing::FormationsTest::SetUp();
        IsFormationWindowOpen = true;
        Status::IsScenarioSaved = true;
    }

    // A formation of a centre at (0, 0) and an escort on station, shown in the editor.
    FormationPtr Shown(FormationTypes type = FormationTypes::RelativeToCompass)
    {
        centre = Ship<Unit::CSurfaceUnit>({0, 0}, 350, 12);
        escort = Ship<Unit::CSurfaceUnit>({0, 2});
        // Formation() also appends the new record to FormationArray, so calling Shown() makes the
        // array one longer. Tests rely on the order here: Members[0] is the centre and Members[1]
        // the escort.
        auto f = Formation(type, {Member(centre, {Centre()}), Member(escort, {Station(0, 2)})});
        f->Name = QStringLiteral("TF 1");
        // The fixture's builder leaves the motion unset. These values repeat the centre's own 350
        // and 12, so the formation and its centre agree until a test changes one of them.
        f->Course = 350;
        f->Speed = 12;
        f->CenterMember = f->Members[0];
        // CurrentMember is left as it was; a test that needs a current member sets it or gets it
        // from the call under test.
        CurrentFormation = f;
        return f;
    }

    // The record appended last, whatever its times are. The member must have at least one station,
    // and the reference points into its vector, so read it before another record is appended.
    static const PositionPtr& Latest(const MemberPtr& member) { return member->Positions.back(); }

    // Empty until Shown() runs, and replaced when it runs again, so a loop that calls it works
    // with the units of the latest pass.
    std::shared_ptr<Unit::CSurfaceUnit> centre, escort;
};

// Three refusals: nothing selected, a unit that cannot move, and a unit already sailing elsewhere.
// Each gives one message and a null result, with the array, the selection and the saved flag left
// as they were.
TEST_F(FormationEditing, CreatingRefusesBeforeMakingAnything)
{
    auto sailing = Ship<Unit::CSurfaceUnit>({0, 0});
    // Puts the ship into a running formation for the third case. It is also the one entry that the
    // size check in the loop expects to find after every refusal.
    Formation(FormationTypes::RelativeToCompass, {Member(sailing, {Centre()})})->Name = QStringLiteral("TF 9");
    const struct {
        Game::UnitPtr unit;
        const char* message;
    } cases[] = {
        {nullptr, "Select the unit that is to be the centre of the new formation first."},
        {Ship<Unit::CInstallation>({0, 0}), "cannot move, so it cannot be the centre of a formation."},
        {sailing, "already sails in formation TF 9: remove it there first."},
    };
    for (const auto& c : cases) {
        window.messages.clear();
        Status::SelectedUnit = c.unit;
        EXPECT_EQ(CreateFormation(QStringLiteral("New Formation 1")), nullptr) << c.message;
        ASSERT_EQ(window.messages.size(), 1) << c.message;
        // Compared by its ending, so that text placed before the reason, such as a name for the
        // unit, does not matter.
        EXPECT_TRUE(window.messages[0].endsWith(QString::fromLatin1(c.message))) << window.messages[0].toStdString();
        EXPECT_EQ(FormationArray.size(), 1u);
        EXPECT_EQ(CurrentFormation, nullptr);
        EXPECT_EQ(CurrentMember, nullptr);
    }
    EXPECT_TRUE(Status::IsScenarioSaved);
    EXPECT_TRUE(Logged().isEmpty());
}

// A new formation takes its place and motion from the selected unit, which becomes its first
// member and its centre. Formation, membership and station share one start, the clock, and one end
// a year later.
TEST_F(FormationEditing, ANewFormationStandsOnTheSelectedUnitUntilDeleted)
{
    // The fractional speed tells truncation from rounding: 12.9 must become 12 in the formation,
    // where rounding would give 13.
    auto ship = Ship<Unit::CSurfaceUnit>({10.5, -3.25}, 45, 12.9);
    // A membership that ended, or one in a deleted formation, leaves the unit free to found another.
    Formation(FormationTypes::Column, {Member(ship, {Centre()}, -600, -60)});
    // The membership here still runs to T(3600); it is the formation's own end that frees the
    // ship. An end equal to the clock already counts as over.
    Formation(FormationTypes::Column, {Member(ship, {Centre()})})->PositionTimeDeleted = T();
    Status::SelectedUnit = ship;

    const FormationPtr f = CreateFormation(QString());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(FormationArray.back(), f);
    EXPECT_EQ(f->Name, QString()) << "an emptied name field gives an empty name";
    EXPECT_EQ(f->Course, 45);
    EXPECT_EQ(f->Speed, 12);
    EXPECT_EQ(f->Location, QPointF(10.5, -3.25));
    EXPECT_EQ(f->Distance, Distances::Nmi);
    EXPECT_EQ(f->FormationType, FormationTypes::RelativeToCompass);
    EXPECT_EQ(f->PositionTimeCreated, T());
    EXPECT_EQ(f->PositionTimeDeleted, T().AddYears(1)) << "as its members";
    ASSERT_EQ(f->Members.size(), 1u);
    const MemberPtr& member = f->Members[0];
    EXPECT_EQ(member->Unit.lock(), ship);
    EXPECT_EQ(f->CenterMember, member);
    EXPECT_EQ(member->PositionTimeAdded, T());
    EXPECT_EQ(member->PositionTimeRemoved, T().AddYears(1));
    ASSERT_EQ(member->Positions.size(), 1u);
    EXPECT_TRUE(member->Positions[0]->IsCenterPosition);
    EXPECT_EQ(member->Positions[0]->PositionTimeStart, T());
    EXPECT_EQ(member->Positions[0]->PositionTimeStop, T().AddYears(1));
    EXPECT_EQ(CurrentFormation, f);
    EXPECT_EQ(CurrentMember, member);
    EXPECT_EQ(Status::SelectedUnit, ship);
    EXPECT_FALSE(Status::IsScenarioSaved);
    // The row of a centre shows its track number, two blank cells, the bearing as three digits and
    // the distance as a bare 0.
    EXPECT_EQ(RowTexts(*f, *member), (QStringList{QString::number(ship->TrackNumber), "", "", "000", "0"}));
    EXPECT_EQ(Buttons(), MemberButtons{}) << "the centre is current: no member button";
}

// SetStation either closes the latest record at the clock and appends a new one, or overwrites the
// latest record. The choice depends on whether that record started before the clock.
TEST_F(FormationEditing, OneFunctionVersionsEveryStationChange)
{
    auto ship = Ship<Unit::CSurfaceUnit>({0, 0});
    const struct {
        int start;            // of the latest station, from the clock
        bool changedInPlace;
    } cases[] = {{-600, false}, {0, true}, {120, true}}; // the last: a move undone after the edit's turn
    for (const auto& c : cases) {
        auto member = Member(ship, {Station(30, 1, false, -1200, c.start), Station(40, 2, false, c.start, 3600)});
        SetStation(*member, 90, 3, false);
        // Read after the call, because the call may append. The reference is to the record itself,
        // which the member keeps alive, not to a slot in the vector.
        const auto& last = *member->Positions.back();
        EXPECT_EQ(last.Bearing, 90);
        EXPECT_EQ(last.Distance, 3);
        if (c.changedInPlace) {
            EXPECT_EQ(member->Positions.size(), 2u);
            EXPECT_EQ(last.PositionTimeStart, T(c.start));
            EXPECT_EQ(last.PositionTimeStop, T(3600));
        } else {
            ASSERT_EQ(member->Positions.size(), 3u);
            EXPECT_EQ(member->Positions[1]->PositionTimeStop, T()) << "the old station ends at the clock";
            EXPECT_EQ(last.PositionTimeStart, T());
            EXPECT_EQ(last.PositionTimeStop, T().AddYears(1));
        }
        for (const auto& station : member->Positions)
            EXPECT_LE(*station->PositionTimeStart, *station->PositionTimeStop) << "no station stops before it starts";
        // A second change at the same clock changes the same record.
        const std::size_t count = member->Positions.size();
        // The latest record now starts at the clock or later in all three cases, so this change
        // goes into it: the count stays 3 in the first case and 2 in the others.
        SetStation(*member, 100, 4, false);
        EXPECT_EQ(member->Positions.size(), count);
        EXPECT_EQ(member->Positions.back()->Bearing, 100);
    }
}

// EditStation returns the number the cell should go on showing, which can differ from the one
// stored. Bearings are brought into range and distances turned into nautical miles, while text
// that is no number, an empty text or a negative distance changes nothing.
TEST_F(FormationEditing, TypedStationsAreKeptInRangeAndInMiles)
{
    const struct {
        StationField field;
        Distances unit;
        const char* text;
        std::optional<double> typed; // what the cell goes on showing; nothing: the cell is restored
        double bearing, distance;    // the latest station afterwards
    } cases[] = {
        {StationField::Bearing, Distances::Nmi, "370", 370, 10, 2},
        {StationField::Bearing, Distances::Nmi, "-10", -10, 350, 2},
        {StationField::Bearing, Distances::Nmi, "730", 730, 10, 2},
        {StationField::Bearing, Distances::Nmi, "360", 360, 360, 2},
        {StationField::Bearing, Distances::Nmi, "north", std::nullopt, 0, 2},
        {StationField::Distance, Distances::Yards, "2,025.37", 2025.37, 0, 1},
        {StationField::Distance, Distances::Meters, "1852", 1852, 0, 1},
        {StationField::Distance, Distances::Nmi, "0", 0, 0, 0},
        {StationField::Distance, Distances::Nmi, "-1", std::nullopt, 0, 2},
        {StationField::Distance, Distances::Nmi, "", std::nullopt, 0, 2},
    };
    for (const auto& c : cases) {
        // Starts each case afresh, since an accepted edit leaves a second station record and
        // clears the saved flag, and both are checked below.
        ClearScenario();
        Status::CurrentPositionTime = T();
        Status::IsScenarioSaved = true;
        const FormationPtr f = Shown();
        f->Distance = c.unit;
        const MemberPtr member = f->Members[1];
        EXPECT_EQ(EditStation(member, c.field, QString::fromLatin1(c.text)), c.typed) << c.text;
        EXPECT_NEAR(Latest(member)->Bearing, c.bearing, 1e-9) << c.text;
        EXPECT_NEAR(Latest(member)->Distance, c.distance, 1e-9) << c.text;
        // Shown() gives the escort bearing 0 and distance 2, so a result that differs from that
        // pair must have been recorded. Its station began at -600, which is why a recorded edit
        // makes a second record.
        const bool recorded = c.typed && (c.bearing != 0 || c.distance != 2);
        EXPECT_EQ(member->Positions.size(), recorded ? 2u : 1u) << c.text;
        EXPECT_EQ(Status::IsScenarioSaved, !recorded) << c.text;
        // The escort stands on its station around the centre at once.
        ExpectNear(escort->Location, QPointF(c.distance * std::sin(DegreesToRadians(c.bearing)),
                                             c.distance * std::cos(DegreesToRadians(c.bearing))));
    }
    EXPECT_TRUE(Logged().isEmpty());
}

// RecalcFormation puts the members of CurrentFormation around the place of the centre. The centre
// itself stays where it is, and so does a member whose time is over.
TEST_F(FormationEditing, PlacingPutsListedMembersOnTheirLatestStations)
{
    const struct {
        FormationTypes type;
        double course, bearing;
        QPointF at;
    } cases[] = {
        {FormationTypes::RelativeToCompass, 0, 90, {12, 20}},
        {FormationTypes::RelativeToCourse, 90, 90, {10, 18}},
        {FormationTypes::RelativeToCompass, 0, 450, {12, 20}},
        {FormationTypes::Column, 90, 90, {12, 20}},
    };
    for (const auto& c : cases) {
        ClearScenario();
        Status::CurrentPositionTime = T();
        auto lead = Ship<Unit::CSurfaceUnit>({10, 20});
        auto member = Ship<Unit::CSurfaceUnit>({0, 0});
        auto gone = Ship<Unit::CSurfaceUnit>({0, 0});
        auto leaving = Ship<Unit::CSurfaceUnit>({0, 0});
        // The last two members differ by one second: one is removed at the clock and the other a
        // second after it. A removal time equal to the clock already means gone, so the first must
        // stay at (0, 0) while the second is still placed.
        auto f = Formation(c.type, {Member(lead, {Centre()}), Member(member, {Station(c.bearing, 2)}),
                                    Member(gone, {Station(c.bearing, 2)}, -600, 0),
                                    Member(leaving, {Station(c.bearing, 2)}, -600, 1)});
        f->Course = c.course;
        f->CenterMember = f->Members[0];
        CurrentFormation = f;
        RecalcFormation();
        ExpectNear(member->Location, c.at, 1e-9);
        ExpectNear(leaving->Location, c.at, 1e-9);
        EXPECT_EQ(gone->Location, QPointF(0, 0)) << "removed at the clock: not moved";
        EXPECT_EQ(lead->Location, QPointF(10, 20));
    }
    // Without a current formation the call does not throw to its caller; it leaves a line in the
    // log.
    CurrentFormation.reset();
    RecalcFormation();
    EXPECT_EQ(Logged(), QStringList{"Exception at WindowFormation.RecalcFormation"});
}

// A joining unit stays where it is: its station is measured from the centre, and its course and
// speed are replaced by the formation's. Its own waypoints are dropped.
TEST_F(FormationEditing, AUnitJoinsAtTheStationItHoldsWithTheFormationsMotion)
{
    // Two miles out at a true bearing of 10 or 350 from the centre at (0, 0).
    const QPointF at10(std::sin(DegreesToRadians(10)) * 2, std::cos(DegreesToRadians(10)) * 2);
    // The mirror image of the first point across the north line, which turns a true bearing of 10
    // into 350.
    const QPointF at350(-at10.x(), at10.y());
    const struct {
        FormationTypes type;
        double course;
        QPointF at;
        double bearing; // stored
    } cases[] = {
        {FormationTypes::RelativeToCourse, 350, at10, 20},
        {FormationTypes::RelativeToCourse, 10, at350, 340},
        {FormationTypes::RelativeToCompass, 350, at10, 10},
    };
    for (const auto& c : cases) {
        ClearScenario();
        Status::CurrentPositionTime = T();
        const FormationPtr f = Shown(c.type);
        // The centre keeps its own course of 350. In the second case the formation is on 10, so
        // the check of the joining unit's course shows that it is taken from the formation and not
        // from the centre.
        f->Course = c.course;
        f->Distance = Distances::Yards;
        auto joining = Ship<Unit::CSurfaceUnit>(c.at, 200, 30);
        joining->FutureWaypoints = {Waypoint({5, 5})};
        Status::SelectedUnit = joining;
        const MemberPtr member = AddSelectedUnit();
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(f->Members.back(), member);
        EXPECT_EQ(CurrentMember, member);
        EXPECT_NEAR(Latest(member)->Bearing, c.bearing, 1e-9);
        EXPECT_NEAR(Latest(member)->Distance, 2, 1e-9) << "nautical miles, whatever unit the list shows";
        // The list converts on display: 2 miles at 2025.37 yards each read 4,050.74, while the
        // record still holds 2.
        EXPECT_EQ(RowTexts(*f, *member).at(4), QStringLiteral("4,050.74"));
        EXPECT_EQ(member->PositionTimeAdded, T());
        EXPECT_EQ(member->PositionTimeRemoved, T().AddYears(1));
        EXPECT_EQ(joining->Course, c.course);
        EXPECT_EQ(joining->Speed, 12);
        EXPECT_TRUE(joining->FutureWaypoints.empty());
        EXPECT_EQ(Buttons(), (MemberButtons{.RemoveUnit = true, .SetCenter = true}));
    }
}

// Joining ends the unit's other running memberships, so the checks that can refuse have to come
// before those are touched. Otherwise a refused unit would have lost its old place without gaining
// a new one.
TEST_F(FormationEditing, AUnitLeavesItsOtherFormationsOnlyWhenItMayJoin)
{
    const FormationPtr f = Shown();
    auto wanderer = Ship<Unit::CSurfaceUnit>({1, 1});
    auto other = Ship<Unit::CSurfaceUnit>({3, 3});
    auto first = Formation(FormationTypes::RelativeToCompass,
                           {Member(other, {Centre()}), Member(wanderer, {Station(0, 1)})});
    auto ended = Formation(FormationTypes::RelativeToCompass, {Member(wanderer, {Station(0, 1)})});
    ended->PositionTimeDeleted = T();
    // The wanderer leads this formation, which blocks the transfer. It comes after the one where
    // the wanderer is an ordinary member, so ending memberships while still searching for a led
    // one would show in the checks below.
    auto led = Formation(FormationTypes::RelativeToCompass, {Member(wanderer, {Centre()})});
    Status::SelectedUnit = wanderer;
    Status::IsScenarioSaved = true;

    // The centre of another live formation: the line alone, nothing ended anywhere, not even the earlier formation.
    EXPECT_EQ(AddSelectedUnit(), nullptr);
    EXPECT_EQ(Logged(), QStringList{"Cannot transfer the center unit of a different formation."});
    EXPECT_EQ(first->Members[1]->PositionTimeRemoved, T(3600));
    EXPECT_EQ(f->Members.size(), 2u);
    EXPECT_TRUE(Status::IsScenarioSaved);

    // Once it leads no other formation its running memberships end at the clock, not the deleted formation's.
    led->PositionTimeDeleted = T();
    ASSERT_NE(AddSelectedUnit(), nullptr);
    EXPECT_EQ(first->Members[1]->PositionTimeRemoved, T());
    // Leaving ends the latest station together with the membership, so no station outlasts its
    // member.
    EXPECT_EQ(first->Members[1]->Positions.back()->PositionTimeStop, T());
    EXPECT_EQ(ended->Members[0]->PositionTimeRemoved, T(3600));
    int running = 0;
    // Counts the wanderer over the live formations. Its memberships in the two deleted ones still
    // have an end of T(3600), but they are not visited, so the new membership is the one left to
    // count.
    ForEachCurrentMember([&](const FormationPtr&, const MemberPtr& member) {
        running += member->Unit.lock() == wanderer;
        return true;
    });
    EXPECT_EQ(running, 1) << "no unit runs in two live formations";

    // A unit that cannot move is refused with a message before its memberships elsewhere end.
    auto mark = Ship<Unit::CReferencePoint>({2, 2});
    // The reference point is an ordinary member here, so being a centre cannot be the reason for
    // the refusal. Its end must still be T(3600) afterwards.
    auto marked =
        Formation(FormationTypes::RelativeToCompass, {Member(other, {Centre()}), Member(mark, {Station(0, 1)})});
    Status::SelectedUnit = mark;
    EXPECT_EQ(AddSelectedUnit(), nullptr);
    EXPECT_EQ(window.messages.size(), 1);
    EXPECT_EQ(marked->Members[1]->PositionTimeRemoved, T(3600));
}

// A removed member stays in the formation's records with its end stamped, and that record bars the
// unit from joining the same formation again.
TEST_F(FormationEditing, AMemberOnceGoneDoesNotComeBack)
{
    const FormationPtr f = Shown();
    auto ship = Ship<Unit::CSurfaceUnit>({1, 0});
    Status::SelectedUnit = ship;
    // The membership and its station both start at the clock, so the removal below gives them an
    // end equal to their start.
    const MemberPtr joined = AddSelectedUnit();
    ASSERT_NE(joined, nullptr);
    Status::IsScenarioSaved = true;

    ASSERT_TRUE(RemoveCurrentMember());
    EXPECT_EQ(joined->PositionTimeAdded, T());
    EXPECT_EQ(joined->PositionTimeRemoved, T()) << "added and removed at one clock: kept, never running";
    EXPECT_EQ(Latest(joined)->PositionTimeStop, T());
    // After a removal the selection moves to the centre, both the current member and the selected
    // unit.
    EXPECT_EQ(CurrentMember, f->CenterMember);
    EXPECT_EQ(Status::SelectedUnit, centre);
    EXPECT_FALSE(Status::IsScenarioSaved);
    EXPECT_EQ(ListedMembers(*f), (std::vector<MemberPtr>{f->Members[0], f->Members[1]}));
    EXPECT_EQ(ship->Location, QPointF(1, 0)) << "the unit keeps its place, course and speed";

    // Neither the unit that left nor the centre nor a running member is added again; nothing is logged.
    for (const Game::UnitPtr& unit : std::vector<Game::UnitPtr>{ship, centre, escort}) {
        Status::SelectedUnit = unit;
        CurrentMember.reset();
        EXPECT_EQ(AddSelectedUnit(), nullptr);
    }
    // Two from Shown() and the one that left: leaving hides a member from the list but does not
    // erase it, and the three refused attempts added nothing.
    EXPECT_EQ(f->Members.size(), 3u);
    EXPECT_TRUE(Logged().isEmpty());
    EXPECT_TRUE(window.messages.isEmpty());
}

// Changing the centre moves no ship. The stations are measured afresh from where the units are,
// and the old centre becomes an ordinary member with a station of its own.
TEST_F(FormationEditing, ANewCentreMeasuresEveryRunningMemberAgain)
{
    struct Case {
        int start; // of every record, from the clock
        bool inPlace;
    };
    // Records from -600 get a successor at the clock, so history is kept; records that start at
    // the clock are overwritten, so the counts below are 2 and 1.
    for (const Case c : {Case{-600, false}, Case{0, true}}) {
        ClearScenario();
        Status::CurrentPositionTime = T();
        auto a = Ship<Unit::CSurfaceUnit>({0, 0});
        auto b = Ship<Unit::CSurfaceUnit>({0, 2});
        auto d = Ship<Unit::CSurfaceUnit>({2, 2});
        auto gone = Ship<Unit::CSurfaceUnit>({5, 5});
        auto later = Ship<Unit::CSurfaceUnit>({0, 4}); // its membership starts after the clock: listed all the same
        auto f = Formation(FormationTypes::RelativeToCompass,
                           {Member(a, {Centre(c.start)}), Member(b, {Station(0, 2, false, c.start)}),
                            Member(d, {Station(45, 2.83, false, c.start)}),
                            Member(gone, {Station(45, 7, false, -600, 0)}, -600, 0),
                            Member(later, {Station(0, 4, false, 60)}, 60)});
        f->CenterMember = f->Members[0];
        CurrentFormation = f;
        CurrentMember = f->Members[1];
        ASSERT_TRUE(SetCurrentMemberAsCenter());
        EXPECT_EQ(f->CenterMember, f->Members[1]);
        const auto& newCentre = f->Members[1]->Positions;
        ASSERT_EQ(newCentre.size(), c.inPlace ? 1u : 2u);
        EXPECT_TRUE(newCentre.back()->IsCenterPosition);
        EXPECT_EQ(newCentre.back()->Distance, 0);
        const auto& old = f->Members[0]->Positions;
        ASSERT_EQ(old.size(), c.inPlace ? 1u : 2u);
        // From the new centre at (0, 2) the old one at (0, 0) lies due south, 180 at 2 miles. The
        // ship at (2, 2) lies due east, 90 at 2 miles, and the later one at (0, 4) is 2 miles
        // away.
        EXPECT_NEAR(old.back()->Bearing, 180, 1e-9);
        EXPECT_NEAR(old.back()->Distance, 2, 1e-9);
        EXPECT_FALSE(old.back()->IsCenterPosition);
        if (!c.inPlace) {
            EXPECT_TRUE(old.front()->IsCenterPosition) << "the old record keeps its centre mark for its time";
            EXPECT_EQ(old.front()->PositionTimeStop, T());
            EXPECT_EQ(newCentre.front()->PositionTimeStop, T());
        }
        EXPECT_NEAR(f->Members[2]->Positions.back()->Bearing, 90, 1e-9);
        EXPECT_NEAR(f->Members[2]->Positions.back()->Distance, 2, 1e-9);
        EXPECT_EQ(f->Members[3]->Positions.size(), 1u) << "removed at the clock: not restationed";
        EXPECT_NEAR(f->Members[4]->Positions.back()->Distance, 2, 1e-9);
        EXPECT_EQ(a->Location, QPointF(0, 0)) << "no unit moves";
        EXPECT_EQ(b->Location, QPointF(0, 2));
        EXPECT_EQ(d->Location, QPointF(2, 2));
        EXPECT_EQ(Buttons(), MemberButtons{}) << "the current member is now the centre";
    }
}

// The first change gives each member a record starting at the clock, and the second change
// overwrites those same records. Two changes at one clock therefore leave two records per member,
// not three.
TEST_F(FormationEditing, TwoNewCentresAtOneClockLeaveOneRecordEach)
{
    auto a = Ship<Unit::CSurfaceUnit>({0, 0});
    auto b = Ship<Unit::CSurfaceUnit>({0, 2});
    auto c = Ship<Unit::CSurfaceUnit>({2, 0});
    auto f = Formation(FormationTypes::RelativeToCompass,
                       {Member(a, {Centre()}), Member(b, {Station(0, 2)}), Member(c, {Station(90, 2)})});
    f->CenterMember = f->Members[0];
    CurrentFormation = f;
    CurrentMember = f->Members[1];
    ASSERT_TRUE(SetCurrentMemberAsCenter());
    CurrentMember = f->Members[2];
    ASSERT_TRUE(SetCurrentMemberAsCenter());
    EXPECT_EQ(f->Members[0]->Positions.size(), 2u);
    const auto& bs = f->Members[1]->Positions;
    ASSERT_EQ(bs.size(), 2u);
    EXPECT_FALSE(bs.back()->IsCenterPosition) << "B's centre record from the first change, an ordinary station now";
    // Seen from the last centre at (2, 0), this ship at (0, 2) lies two miles west and two north,
    // which is a bearing of 315.
    EXPECT_NEAR(bs.back()->Bearing, 315, 1e-9);
    const auto& cs = f->Members[2]->Positions;
    ASSERT_EQ(cs.size(), 2u);
    EXPECT_TRUE(cs.back()->IsCenterPosition);
    EXPECT_EQ(cs.front()->PositionTimeStop, T());
    EXPECT_EQ(f->CenterMember, f->Members[2]);
}

// The old centre lies due north of the new one, a true bearing of 0. With a course of 90 the
// course type stores 0 - 90 = -90, wrapped to 270, while the compass type stores 0.
TEST_F(FormationEditing, BearingsFromANewCentreFollowTheFormationsType)
{
    for (const auto& [type, bearing] : {std::pair{FormationTypes::RelativeToCourse, 270.0},
                                        std::pair{FormationTypes::RelativeToCompass, 0.0}}) {
        ClearScenario();
        Status::CurrentPositionTime = T();
        auto a = Ship<Unit::CSurfaceUnit>({0, 0});
        auto b = Ship<Unit::CSurfaceUnit>({0, -2.5});
        auto f = Formation(type, {Member(a, {Centre()}), Member(b, {Station(180, 2.5)})});
        f->Course = 90;
        f->CenterMember = f->Members[0];
        CurrentFormation = f;
        CurrentMember = f->Members[1];
        ASSERT_TRUE(SetCurrentMemberAsCenter());
        EXPECT_NEAR(f->Members[0]->Positions.back()->Bearing, bearing, 1e-9);
        EXPECT_NEAR(f->Members[0]->Positions.back()->Distance, 2.5, 1e-9);
        // The record holds 2.5 miles throughout and the text alone changes: 2.5 x 2025.37 =
        // 5,063.425 yards and 2.5 x 1852 = 4,630 metres. Zeros at the end are not shown.
        const std::pair<Distances, const char*> shown[] = {
            {Distances::Nmi, "2.5"}, {Distances::Yards, "5,063.425"}, {Distances::Meters, "4,630"}};
        for (const auto& [unit, text] : shown) {
            f->Distance = unit;
            EXPECT_EQ(RowTexts(*f, *f->Members[0]).at(4), QString::fromLatin1(text));
        }
    }
}

// Deleting stamps the clock on the formation and on what still runs in it, and drops the
// selection, but the record stays in FormationArray.
TEST_F(FormationEditing, DeletingAsksAndEndsWhatStillRuns)
{
    const FormationPtr f = Shown();
    auto left = Ship<Unit::CSurfaceUnit>({4, 4});
    // This member left a minute before the clock. Stamping it with the others would rewrite when
    // it left, so its own end of -60 has to survive.
    f->Members.push_back(Member(left, {Station(45, 5, false, -600, -60)}, -600, -60));
    // Used in order: the first call is cancelled and must change nothing, the second is confirmed.
    window.answers = {Shell::Answer::Cancel, Shell::Answer::Action};

    EXPECT_FALSE(DeleteCurrentFormation());
    ASSERT_EQ(window.questions.size(), 1u);
    EXPECT_EQ(window.questions[0].Message, QStringLiteral("Do you want to delete formation TF 1?"));
    EXPECT_EQ(window.questions[0].ActionButton, QStringLiteral("OK"));
    EXPECT_EQ(window.questions[0].AlternateButton, QString());
    EXPECT_EQ(f->PositionTimeDeleted, T(3600));
    EXPECT_EQ(CurrentFormation, f);
    EXPECT_TRUE(Status::IsScenarioSaved);

    EXPECT_TRUE(DeleteCurrentFormation());
    EXPECT_EQ(f->PositionTimeDeleted, T());
    EXPECT_EQ(f->Members[0]->PositionTimeRemoved, T());
    EXPECT_EQ(f->Members[1]->Positions.back()->PositionTimeStop, T());
    EXPECT_EQ(f->Members[2]->PositionTimeRemoved, T(-60)) << "a member that had left keeps its leave time";
    EXPECT_EQ(f->Members[2]->Positions.back()->PositionTimeStop, T(-60));
    EXPECT_EQ(FormationArray.size(), 1u);
    EXPECT_EQ(CurrentFormation, nullptr);
    EXPECT_EQ(CurrentMember, nullptr);
    EXPECT_FALSE(Status::IsScenarioSaved);
}

// Buttons() depends on three things set by hand here: the formation shown, the selected unit and
// the current member. A unit outside the formation can be added, and a member other than the
// centre can be removed or made the centre.
TEST_F(FormationEditing, TheMemberButtonsFollowTheSelection)
{
    const FormationPtr f = Shown();
    auto stranger = Ship<Unit::CSurfaceUnit>({9, 9});
    const struct {
        bool formation;
        Game::UnitPtr selected;
        MemberPtr current;
        MemberButtons buttons;
    } cases[] = {
        {true, nullptr, nullptr, {}},
        {true, stranger, nullptr, {.AddUnit = true}},
        {true, centre, f->Members[0], {}},
        {true, escort, f->Members[1], {.RemoveUnit = true, .SetCenter = true}},
        {false, stranger, nullptr, {}}, // no formation shown: nothing to add to
    };
    for (const auto& c : cases) {
        CurrentFormation = c.formation ? f : nullptr;
        Status::SelectedUnit = c.selected;
        CurrentMember = c.current;
        EXPECT_EQ(Buttons(), c.buttons);
    }
}

// The setters return false for a value already in place and leave the saved flag alone. Rename
// refuses an empty name as well, though CreateFormation accepts one.
TEST_F(FormationEditing, WhatChangesNothingMarksNothing)
{
    const FormationPtr f = Shown();
    EXPECT_FALSE(Rename(QString()));
    EXPECT_FALSE(Rename(QStringLiteral("TF 1")));
    EXPECT_FALSE(SetDistanceUnit(Distances::Nmi));
    EXPECT_FALSE(SetFormationType(FormationTypes::RelativeToCompass));
    EXPECT_TRUE(Status::IsScenarioSaved);
    EXPECT_EQ(f->Name, QStringLiteral("TF 1"));

    // Made after the calls that change nothing, so the three signals counted below belong to the
    // three accepted edits, one for each.
    Testing::SignalRecorder changes;
    EXPECT_TRUE(Rename(QStringLiteral(" Escort Group B ")));
    EXPECT_EQ(f->Name, QStringLiteral(" Escort Group B ")) << "the name as typed";
    EXPECT_TRUE(SetDistanceUnit(Distances::Meters));
    EXPECT_TRUE(SetFormationType(FormationTypes::Column));
    EXPECT_EQ(f->Distance, Distances::Meters);
    EXPECT_EQ(f->FormationType, FormationTypes::Column);
    EXPECT_FALSE(Status::IsScenarioSaved);
    EXPECT_EQ(changes.Count(QStringLiteral("GameChanged")), 3) << "the map redraws the name";
    EXPECT_EQ(CenterCaption(FormationTypes::Column), QStringLiteral("Set as Lead"));
    EXPECT_EQ(CenterCaption(FormationTypes::RelativeToCourse), QStringLiteral("Set as Center"));
}

// The suggested number follows the length of the whole array: 0 for an empty one, and 2 for one
// deleted and one live formation. Counting live formations alone would give 1.
TEST_F(FormationEditing, TheSuggestedNameCountsDeletedFormationsToo)
{
    EXPECT_EQ(SuggestedName(), QStringLiteral("New Formation 0"));
    Shown()->PositionTimeDeleted = T();
    Formation(FormationTypes::Column, {});
    EXPECT_EQ(SuggestedName(), QStringLiteral("New Formation 2"));
}

} // namespace
