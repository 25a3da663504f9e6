// Deleting a unit: the question, the answers and the deletion steps at the movement clock.
#include "ModelFixture.h"
#include "SignalRecorder.h"

#include "movement/WayPoint.h"

using namespace Game;
using Shell::Answer;

namespace {

// Runs DeleteUnit against scripted answers. A test puts units, bearings or formations into the
// shared model, queues a reply in window.answers where the outcome depends on it, calls
// DeleteUnit, then reads back the units, the signals and the log. The helpers build records whose
// time spans lie around the clock, so that a deletion has an end to bring forward. Expected times
// are written relative to Status::CurrentPositionTime, so T() means the moment of deletion as long
// as the clock has not been moved since.
class DeletionTest : public Testing::ModelTest {
protected:
    // Counts from the clock as it stands at the call, not from a fixed start. Once a test moves
    // the clock, the same expression gives another time.
    Shell::GameTime T(int seconds = 0) const { return Status::CurrentPositionTime.AddSeconds(seconds); }

    // The record goes into the observer's list only, and the emitter is merely named in it.
    // Bearings on a unit are therefore found by walking the lists of the other units.
    PassiveBearings::BearingPtr Bearing(const Unit::UnitPtr& observer, const Unit::UnitPtr& emitter, int start,
                                        std::optional<int> end)
    {
        auto bearing = std::make_shared<PassiveBearings::CBearing>();
        bearing->Observer = observer;
        bearing->Emitter = emitter;
        bearing->PositionTimeStart = T(start);
        // Without an end the field stays as the constructor left it, which gives the tests a
        // bearing that is still open.
        if (end)
            bearing->PositionTimeEnd = T(*end);
        observer->BearingArray.push_back(bearing);
        return bearing;
    }

    // The member and its one station get the same span, from 60 seconds before the clock to 600
    // after, so a test can check that a deletion shortens both. The caller has to put the member
    // into a formation.
    Formations::MemberPtr Member(const Unit::UnitPtr& unit, bool centre)
    {
        auto station = std::make_shared<Formations::cFormationPosition>();
        station->PositionTimeStart = T(-60);
        station->PositionTimeStop = T(600);
        // The centre is marked on the station, not on the member. This flag is what separates the
        // two outcomes in the formation test.
        station->IsCenterPosition = centre;
        auto member = std::make_shared<Formations::cFormationMember>();
        member->Unit = unit;
        member->PositionTimeAdded = T(-60);
        member->PositionTimeRemoved = T(600);
        member->Positions = {station};
        return member;
    }
};

// The text is built from the track number, the name and the class in brackets. The count appears
// only above 1 and only with a class: 2 gives "(2x Castle)", 1 and 0 give "(Castle)", and 3
// without a class leaves no brackets at all.
TEST_F(DeletionTest, QuestionNamesTheUnit)
{
    struct Case {
        const char* name;
        const char* unitClass;
        int number;
        const char* explanation;
    };
    const Case cases[] = {
        {"Rover", "Castle", 2, "TN 1234 Rover (2x Castle)"},
        {"Rover", "Castle", 1, "TN 1234 Rover (Castle)"},
        {"Rover", "", 3, "TN 1234 Rover"},
        {"", "Castle", 0, "TN 1234 (Castle)"},
        {"", "", 1, "TN 1234"},
    };
    for (const auto& c : cases) {
        auto unit = Add<Unit::CInstallation>();
        unit->TrackNumber = 1234;
        unit->Name = QString::fromLatin1(c.name);
        unit->UnitClass = QString::fromLatin1(c.unitClass);
        unit->Number = c.number;
        unit->DeleteUnit();
        // Questions pile up over the rows, so the newest one belongs to the unit of this pass.
        const auto& q = window.questions.back();
        EXPECT_EQ(q.Message, QStringLiteral("Confirm deletion for unit"));
        EXPECT_EQ(q.Explanation, QString::fromLatin1(c.explanation));
        EXPECT_EQ(q.ActionButton, QStringLiteral("Confirm"));
        EXPECT_EQ(q.AlternateButton, QStringLiteral("Show as Sunk"));
        EXPECT_EQ(q.CancelButton, QStringLiteral("Cancel"));
    }
}

// Everything is first set to a value that a deletion would change, such as a saved scenario, a
// sunk mark, a selection, a route and a bearing that is still open. A step that ran before the
// answer was looked at would show up here.
TEST_F(DeletionTest, CancelChangesNothing)
{
    Status::IsScenarioSaved = true;
    auto ship = Add<Unit::CSurfaceUnit>();
    auto observer = Add<Unit::CSurfaceUnit>();
    ship->Speed = 12;
    ship->Course = 45;
    ship->ShowSunk = true;
    ship->FutureWaypoints.push_back(std::make_shared<WayPoint::CWayPoint>());
    auto bearing = Bearing(observer, ship, -10, 100);
    Status::SelectedUnit = ship;
    const auto end = ship->PositionTimeDeleted;
    // Made after the setup, so that an empty list speaks for DeleteUnit alone.
    Testing::SignalRecorder recorder;

    window.answers = {Answer::Cancel};
    ship->DeleteUnit();

    EXPECT_TRUE(recorder.changes.empty());
    EXPECT_TRUE(Status::IsScenarioSaved);
    EXPECT_EQ(Status::SelectedUnit, ship);
    EXPECT_TRUE(ship->ShowSunk);
    EXPECT_EQ(ship->PositionTimeDeleted, end);
    EXPECT_EQ(ship->Speed, 12);
    EXPECT_EQ(ship->FutureWaypoints.size(), 1u);
    EXPECT_TRUE(ship->PastWaypoints.empty());
    EXPECT_EQ(bearing->PositionTimeEnd, T(100));
}

TEST_F(DeletionTest, ConfirmAndShowAsSunkEndTheUnitAtTheClock)
{
    for (const Answer answer : {Answer::Action, Answer::Alternate}) {
        // The first pass leaves the scenario marked as unsaved, so the flag has to be set again
        // for the second pass to prove anything.
        Status::IsScenarioSaved = true;
        auto unit = Add<Unit::CReferencePoint>();
        auto other = Add<Unit::CReferencePoint>();
        // The mark starts as the opposite of what is expected: set before Action, which must clear
        // it, and clear before Alternate, which must set it.
        unit->ShowSunk = answer == Answer::Action; // Confirm clears an earlier sunk mark
        Status::SelectedUnit = other;              // the movement questions delete units that are not selected
        Testing::SignalRecorder recorder;

        window.answers = {answer};
        unit->DeleteUnit();

        EXPECT_EQ(unit->ShowSunk, answer == Answer::Alternate);
        EXPECT_FALSE(Status::IsScenarioSaved) << "a deletion must not be lost at quit";
        // The order counts as well as the names. The check is an ASSERT because the next line
        // reads the first entry.
        ASSERT_EQ(recorder.Names(), (QStringList{"UnitDeleted", "SelectionChanged"}));
        EXPECT_EQ(recorder.changes[0].unit, unit);
        EXPECT_EQ(Status::SelectedUnit, nullptr);
        // Created at this clock and deleted at once: it exists at no clock.
        EXPECT_EQ(unit->PositionTimeDeleted, unit->PositionTimeCreated);
        EXPECT_FALSE(IsUnitActive(unit));
        EXPECT_EQ(std::count(UnitArray.begin(), UnitArray.end(), unit), 1) << "it stays in the unit list";
        // From here T counts from the moved clock: a start at S becomes S-1, and T(1) below then
        // gives S again, so the second pass begins at the same time as the first.
        Status::CurrentPositionTime = T(-1);
        EXPECT_FALSE(IsUnitActive(unit));
        Status::CurrentPositionTime = T(1);
    }
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join('\n').toStdString();
}

TEST_F(DeletionTest, MovableUnitKeepsItsTrackAndStops)
{
    auto plane = Add<Unit::CAirUnit>();
    plane->Location = QPointF(3, 4);
    plane->Speed = 300;
    plane->Course = 270;
    plane->Range = 80;
    plane->Altitude = 2500;
    plane->Number = 2;
    plane->FutureWaypoints.push_back(std::make_shared<WayPoint::CWayPoint>());

    // The clock moves on after creation, so the deletion falls 30 seconds into the unit's life and
    // its track needs a closing point.
    Status::CurrentPositionTime = T(30);
    window.answers = {Answer::Action};
    plane->DeleteUnit();

    ASSERT_EQ(plane->PastWaypoints.size(), 1u);
    // The closing point holds speed 300 and course 270 although the unit itself ends with 0 and 0.
    // It must therefore be recorded before the unit is stopped, or the track would lose how the
    // unit was moving.
    const auto& last = *plane->PastWaypoints.back();
    EXPECT_EQ(last.PositionTime, Status::CurrentPositionTime);
    EXPECT_EQ(last.Location, QPointF(3, 4));
    EXPECT_EQ(last.Speed, 300);
    EXPECT_EQ(last.Course, 270);
    EXPECT_EQ(last.AltitudeDepth, 2500);
    EXPECT_TRUE(last.IsTurnTime);
    EXPECT_EQ(plane->Speed, 0);
    EXPECT_EQ(plane->Course, 0);
    EXPECT_EQ(plane->Range, -1);
    EXPECT_TRUE(plane->FutureWaypoints.empty());
    EXPECT_EQ(plane->PositionTimeDeleted, Status::CurrentPositionTime);
}

// No PositionTime is set on the point, so the case rests on a new waypoint standing at the clock.
// The deletion then reuses that point and brings its Number from 1 to the unit's 4, instead of
// adding a second point with the same time.
TEST_F(DeletionTest, TrackAlreadyAtTheClockGetsNoSecondPoint)
{
    auto ship = Add<Unit::CSurfaceUnit>();
    ship->Number = 4;
    auto start = std::make_shared<WayPoint::CWayPoint>();
    start->Number = 1;
    ship->PastWaypoints.push_back(start);

    window.answers = {Answer::Action};
    ship->DeleteUnit();

    ASSERT_EQ(ship->PastWaypoints.size(), 1u);
    EXPECT_EQ(start->Number, 4);
}

// An end is moved to the clock only if the bearing points at the deleted unit and is still open,
// with its end later than the clock or absent. Of the two ends set on the target, 1000 becomes 0
// while -50 stays.
TEST_F(DeletionTest, RefereeEndsOnlyOpenBearingsOnTheUnit)
{
    auto target = Add<Unit::CSubsurfaceUnit>();
    auto observer = Add<Unit::CSurfaceUnit>();
    auto bystander = Add<Unit::CSurfaceUnit>();
    auto open = Bearing(observer, target, -100, 1000);
    auto ended = Bearing(observer, target, -100, -50);
    auto endless = Bearing(observer, target, -100, std::nullopt);
    auto onOther = Bearing(observer, bystander, -100, 1000);
    auto held = Bearing(target, observer, -100, 1000);
    auto blank = std::make_shared<PassiveBearings::CBearing>(); // no emitter: points at nothing
    // Added by hand because it has no emitter. The walk over the bearings has to pass over it
    // without failing, as the later deletion time shows.
    observer->BearingArray.push_back(blank);

    window.answers = {Answer::Action};
    target->DeleteUnit();

    EXPECT_EQ(open->PositionTimeEnd, T());
    EXPECT_EQ(ended->PositionTimeEnd, T(-50)) << "an ended bearing keeps its end, so replays stay as they were";
    EXPECT_EQ(endless->PositionTimeEnd, T());
    EXPECT_EQ(onOther->PositionTimeEnd, T(1000));
    EXPECT_EQ(held->PositionTimeEnd, T(1000)) << "the deleted unit's own bearings stay";
    EXPECT_FALSE(blank->PositionTimeEnd.has_value());
    EXPECT_EQ(target->PositionTimeDeleted, T());
}

TEST_F(DeletionTest, SideFileTouchesNoBearing)
{
    // Outside referee mode the bearing step is left out, while the sunk mark and the unit's own
    // end are still set.
    Status::IsRefereeMode = false;
    auto target = Add<Unit::CReferencePoint>();
    auto observer = Add<Unit::CSurfaceUnit>();
    auto open = Bearing(observer, target, -100, 1000);

    window.answers = {Answer::Alternate};
    target->DeleteUnit();

    EXPECT_EQ(open->PositionTimeEnd, T(1000));
    EXPECT_TRUE(target->ShowSunk);
    EXPECT_EQ(target->PositionTimeDeleted, T());
}

TEST_F(DeletionTest, FormationsLoseTheMemberOrEndWithTheirCentre)
{
    auto centre = Add<Unit::CSurfaceUnit>();
    auto escort = Add<Unit::CSurfaceUnit>();
    auto other = Add<Unit::CSurfaceUnit>();
    auto formation = std::make_shared<Formations::cFormation>();
    formation->PositionTimeCreated = T(-60);
    formation->PositionTimeDeleted = T(600);
    // The checks below go by position: 0 is the centre, 1 the escort and 2 the ship that is never
    // deleted.
    formation->Members = {Member(centre, true), Member(escort, false), Member(other, false)};
    Formations::FormationArray.push_back(formation);

    window.answers = {Answer::Action};
    escort->DeleteUnit();
    EXPECT_EQ(formation->Members[1]->PositionTimeRemoved, T());
    EXPECT_EQ(formation->Members[1]->Positions.back()->PositionTimeStop, T());
    EXPECT_EQ(formation->Members[2]->PositionTimeRemoved, T(600));
    EXPECT_EQ(formation->PositionTimeDeleted, T(600));

    // Deleting the centre ends the formation itself, and with it the membership of the ship that
    // still exists. The escort went first because its removal has to be seen while the formation
    // is still in force.
    window.answers = {Answer::Action};
    centre->DeleteUnit();
    EXPECT_EQ(formation->PositionTimeDeleted, T());
    EXPECT_EQ(formation->Members[2]->PositionTimeRemoved, T());
}

// Shows the order of the steps by breaking one. The sunk mark, the selection and the unsaved flag
// come before the bearing step and keep their new values, while stopping the unit and setting its
// end come after it and are not reached. The signals are sent in spite of the exception.
TEST_F(DeletionTest, FailureIsLoggedAndLaterStepsAreSkipped)
{
    auto unit = Add<Unit::CSurfaceUnit>();
    unit->Speed = 10;
    UnitArray.push_back(nullptr); // a missing unit among those the bearing step walks
    Status::SelectedUnit = unit;
    const auto end = unit->PositionTimeDeleted;
    Testing::SignalRecorder recorder;

    window.answers = {Answer::Alternate};
    unit->DeleteUnit();

    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.Unit.CUnit.DeleteUnit")});
    EXPECT_EQ(recorder.Names(), (QStringList{"UnitDeleted", "SelectionChanged"})) << "what did change is shown";
    EXPECT_TRUE(unit->ShowSunk);
    EXPECT_EQ(Status::SelectedUnit, nullptr);
    EXPECT_FALSE(Status::IsScenarioSaved);
    EXPECT_EQ(unit->Speed, 10);
    EXPECT_EQ(unit->PositionTimeDeleted, end);
}

} // namespace
