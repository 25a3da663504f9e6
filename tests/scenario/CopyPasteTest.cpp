// Copy Unit and Paste Unit: what a copy takes by kind, where it stands and what a failed copy leaves.
#include "ModelFixture.h"
#include "SignalRecorder.h"

#include "model/UnitKinds.h"
#include "model/UnitNumbers.h"
#include "movement/WayPoint.h"
#include "scenario/UnitCopy.h"

using namespace Game;
namespace Copy = Game::Unit::Copy;

namespace {

// Copying goes in two steps that share global state: CopySelectedUnit keeps the selected unit in
// CopiedUnit, and PasteNewUnit builds a new unit from it, adds it to UnitArray and selects it. The
// tests give a source unit both values a copy takes and values it must leave behind, then compare
// the two. The failure tests look at what remains instead: the selection, copy mode, the saved
// flag, the track numbers drawn and the log.
class CopyPasteTest : public Testing::ModelTest {
protected:
    // The shape values are distinctive so that a field left out of the copy shows. Tag and start
    // time are filled because a copy must come out without them.
    RangeGraphics::ArcPtr Arc(const char* label, double minRange, double maxRange)
    {
        auto arc = std::make_shared<RangeGraphics::CArc>();
        arc->Label = QString::fromLatin1(label);
        arc->MinRange = minRange;
        arc->MaxRange = maxRange;
        arc->StartAngle = 30;
        arc->ArcAngle = 120;
        arc->IsFilled = true;
        arc->IsVisible = true;
        arc->ArcColor = Display::Colors::Color::Rgb(10, 20, 30);
        arc->Tag = QStringLiteral("kept tag");
        arc->PositionTimeStart = Status::CurrentPositionTime;
        return arc;
    }

    // Fills what every kind's copy takes, and gives the unit arcs and state a copy must not take.
    void Dress(Unit::CUnit& unit)
    {
        unit.Name = QStringLiteral("Resolute");
        unit.Side = QStringLiteral("Blue");
        unit.UnitClass = QStringLiteral("Tribal");
        unit.UnitType = QStringLiteral("Special");
        unit.Number = 3;
        unit.SensorArray = {Arc("Radar", 5, 20), Arc("ESM", 0, 40)};
        unit.WeaponArray = {Arc("Gun", 0, 8)};
        unit.IsActiveRadar = true;
        unit.ShowSunk = true;
        unit.PerceptionArray.push_back(std::make_shared<Perception::CPerception>(QStringLiteral("Red")));
        unit.BearingArray.push_back(std::make_shared<PassiveBearings::CBearing>());
        // Kinds that cannot move give a null pointer here and skip these values. The waypoints are
        // there to prove that a copy starts without track or route.
        if (auto* movable = dynamic_cast<Unit::CMovableUnit*>(&unit)) {
            movable->Speed = 14;
            movable->Course = 225;
            movable->Range = 900;
            movable->PastWaypoints.push_back(std::make_shared<WayPoint::CWayPoint>());
            movable->FutureWaypoints.push_back(std::make_shared<WayPoint::CWayPoint>());
        }
    }

    // Returns whatever is selected afterwards. When a paste makes no unit that is still the
    // source, so callers compare the result with the source before trusting the other checks.
    Unit::UnitPtr CopyAndPaste(const Unit::UnitPtr& source)
    {
        Status::SelectedUnit = source;
        Status::IsCopyMode = true;
        Copy::CopySelectedUnit();
        Copy::PasteNewUnit();
        return Status::SelectedUnit;
    }
};

TEST_F(CopyPasteTest, EveryKindTakesItsValuesAndGetsNewIdentities)
{
    Testing::SignalRecorder recorder;
    // Walks the table of kinds, so a kind added there is tested without a change here.
    for (const auto& info : Unit::Kinds()) {
        auto source = Unit::MakeUnit(info.kind);
        UnitArray.push_back(source);
        Dress(*source);
        // Set again for each kind, because the paste before has cleared it. The recorder is
        // emptied after the source is dressed, so that it holds the signals of this copy alone.
        Status::IsScenarioSaved = true;
        recorder.Clear();

        const auto copy = CopyAndPaste(source);

        ASSERT_NE(copy, nullptr);
        ASSERT_NE(copy, source);
        const QString letter(info.letter);
        SCOPED_TRACE(letter.toStdString());
        EXPECT_EQ(copy->GetKind(), info.kind);
        EXPECT_EQ(UnitArray.back(), copy);
        EXPECT_TRUE(copy->IdNum.startsWith(letter));
        EXPECT_NE(copy->IdNum, source->IdNum);
        // Holds because nothing else draws a track number between making the source and pasting
        // the copy.
        EXPECT_EQ(copy->TrackNumber, source->TrackNumber + 1);
        EXPECT_EQ(copy->Name, source->Name);
        EXPECT_EQ(copy->Side, source->Side);
        EXPECT_EQ(copy->UnitClass, source->UnitClass);
        EXPECT_EQ(copy->UnitType, source->UnitType);
        EXPECT_EQ(copy->Number, 3);
        EXPECT_EQ(copy->SensorArray.size(), 2u);
        // The source has one weapon arc whatever its kind, but copies with the letters B and R
        // come out without it.
        const bool takesWeapons = letter != "B" && letter != "R";
        EXPECT_EQ(copy->WeaponArray.size(), takesWeapons ? 1u : 0u);
        EXPECT_TRUE(copy->PerceptionArray.empty());
        EXPECT_TRUE(copy->BearingArray.empty());
        EXPECT_FALSE(copy->IsActiveRadar);
        EXPECT_FALSE(copy->ShowSunk);
        EXPECT_EQ(copy->PositionTimeCreated, Status::CurrentPositionTime);
        if (auto* movable = dynamic_cast<Unit::CMovableUnit*>(copy.get())) {
            EXPECT_EQ(movable->Speed, 14);
            EXPECT_EQ(movable->Course, 225);
            EXPECT_EQ(movable->Range, 900);
            EXPECT_TRUE(movable->PastWaypoints.empty());
            EXPECT_TRUE(movable->FutureWaypoints.empty());
        }
        // The paste uses up the kept unit, so a second paste needs a new copy first.
        EXPECT_EQ(CopiedUnit, nullptr);
        EXPECT_FALSE(Status::IsCopyMode);
        EXPECT_FALSE(Status::IsScenarioSaved);
        // The banner, then the edit of the new unit and its selection.
        ASSERT_EQ(recorder.Names(), (QStringList{"GameChanged", "UnitChanged", "SelectionChanged"}));
        // Entry 1 is UnitChanged, and it must name the new unit, not the source.
        EXPECT_EQ(recorder.changes[1].unit, copy);
    }
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join('\n').toStdString();
}

TEST_F(CopyPasteTest, KindValuesOfAircraftSubsurfaceAndSonobuoy)
{
    // An aircraft takes its altitude and both rates; a subsurface unit only its depth.
    for (const bool air : {true, false}) {
        Unit::MovableUnitPtr source;
        if (air)
            source = Add<Unit::CAirUnit>();
        else
            source = Add<Unit::CSubsurfaceUnit>();
        // Vertical() gives pointers into the unit, so writing through them sets the fields of
        // whichever kind this is, and one body serves both. The value must be present, since it is
        // dereferenced unchecked.
        const auto from = *source->Vertical();
        *from.Value = 120;
        *from.RateUp = 300;
        *from.RateDown = 400;
        *from.Assigned = 200;
        const auto copy = std::dynamic_pointer_cast<Unit::CMovableUnit>(CopyAndPaste(source));
        ASSERT_NE(copy, nullptr);
        const auto to = *copy->Vertical();
        EXPECT_EQ(*to.Value, 120) << air;
        EXPECT_EQ(*to.RateUp, air ? 300 : 0) << air;
        EXPECT_EQ(*to.RateDown, air ? 400 : 0) << air;
        // The assigned value of 200 is left behind for both kinds, so the copy starts without the
        // height or depth the source was ordered to.
        EXPECT_EQ(*to.Assigned, 0) << air;
    }

    // The depth is set and read as the buoy's own field, without going through Vertical().
    auto buoy = Add<Unit::CSonobuoy>();
    buoy->Depth = 60;
    auto buoyCopy = std::dynamic_pointer_cast<Unit::CSonobuoy>(CopyAndPaste(buoy));
    ASSERT_NE(buoyCopy, nullptr);
    EXPECT_EQ(buoyCopy->Depth, 60);
}

TEST_F(CopyPasteTest, ArcCopiesTakeTheirShapeButNotTagOrWindow)
{
    auto ship = Add<Unit::CSurfaceUnit>();
    ship->SensorArray = {Arc("Radar", 5, 20)};
    const auto copy = CopyAndPaste(ship);
    ASSERT_EQ(copy->SensorArray.size(), 1u);
    const auto& arc = *copy->SensorArray[0];
    // The copy owns a separate arc; with a shared one, editing either unit's arc would change the
    // other's.
    EXPECT_NE(copy->SensorArray[0], ship->SensorArray[0]);
    EXPECT_EQ(arc.Label, QStringLiteral("Radar"));
    EXPECT_EQ(arc.MinRange, 5);
    EXPECT_EQ(arc.MaxRange, 20);
    EXPECT_EQ(arc.StartAngle, 30);
    EXPECT_EQ(arc.ArcAngle, 120);
    EXPECT_TRUE(arc.IsFilled);
    EXPECT_TRUE(arc.IsVisible);
    EXPECT_EQ(arc.ArcColor, Display::Colors::Color::Rgb(10, 20, 30));
    EXPECT_TRUE(arc.Tag.isEmpty());
    EXPECT_FALSE(arc.PositionTimeStart.has_value());
}

TEST_F(CopyPasteTest, PastedAtTheCursorWhichItHides)
{
    auto ship = Add<Unit::CSurfaceUnit>();
    ship->IdNum = QStringLiteral("S004");
    // A number set by hand shows that the copy's number comes from the running counter and not
    // from the source's plus one.
    ship->TrackNumber = 4321;
    ship->Location = QPointF(1, 2);
    bool cursorShown = true;
    // Stands in for the cursor: the first call gives the place and hides it, later calls give
    // nothing. The lambda refers to a local variable, so it is usable just while this test runs.
    Unit::SetCursorTaker([&]() -> std::optional<QPointF> {
        if (!cursorShown)
            return std::nullopt;
        cursorShown = false;
        return QPointF(20, 30);
    });

    Status::SelectedUnit = ship;
    Status::IsCopyMode = true;
    Copy::CopySelectedUnit();
    Status::SelectedUnit.reset(); // the right click in copy mode clears the selection
    Copy::PasteNewUnit();

    const auto copy = Status::SelectedUnit;
    ASSERT_NE(copy, nullptr);
    // The source stands at (1, 2) and nothing is selected, so (20, 30) can only have come from the
    // cursor.
    EXPECT_EQ(copy->Location, QPointF(20, 30));
    EXPECT_NE(copy->IdNum, QStringLiteral("S004"));
    EXPECT_EQ(copy->TrackNumber, Unit::CurrentTrackNumber);
    EXPECT_FALSE(cursorShown);
}

TEST_F(CopyPasteTest, WithoutCursorOnTheSelectedUnitElseAtTheOrigin)
{
    auto ship = Add<Unit::CSurfaceUnit>();
    ship->Location = QPointF(7, -3);
    const auto beside = CopyAndPaste(ship);
    EXPECT_EQ(beside->Location, QPointF(7, -3));
    // Moving the source afterwards shows whether the two units share one position.
    ship->Location = QPointF(0, 0);
    EXPECT_EQ(beside->Location, QPointF(7, -3)) << "a copy of the position, not the same point";

    Status::IsCopyMode = true;
    // Fills the kept unit directly, so that nothing is selected when the paste runs. The source is
    // moved away from the origin first; otherwise a copy placed on the source would pass as well.
    CopiedUnit = ship;
    Status::SelectedUnit.reset();
    ship->Location = QPointF(7, -3);
    Copy::PasteNewUnit();
    EXPECT_EQ(Status::SelectedUnit->Location, QPointF(0, 0));
}

TEST_F(CopyPasteTest, ThePasteTakesTheKeptUnitAsItIsThen)
{
    auto ship = Add<Unit::CSurfaceUnit>();
    ship->Name = QStringLiteral("Before");
    Status::SelectedUnit = ship;
    // What is kept is the unit itself, not a snapshot of its values, so the new name given after
    // copying reaches the pasted unit.
    Copy::CopySelectedUnit();
    ship->Name = QStringLiteral("After");
    // Confirms the deletion that follows.
    window.answers = {Shell::Answer::Action};
    ship->DeleteUnit(); // a deleted source still gives a live copy
    Copy::PasteNewUnit();
    const auto copy = UnitArray.back();
    EXPECT_EQ(copy->Name, QStringLiteral("After"));
    EXPECT_TRUE(IsUnitActive(copy));
}

TEST_F(CopyPasteTest, PasteWithNothingKeptChangesNothing)
{
    Testing::SignalRecorder recorder;
    Status::IsCopyMode = true;
    Status::IsScenarioSaved = true;
    // With nothing kept the paste fails before it changes anything. Copy mode and the saved flag
    // stay as they were, unlike the failed paste in the next test, which ends copy mode.
    Copy::PasteNewUnit();
    EXPECT_TRUE(recorder.changes.empty());
    EXPECT_TRUE(UnitArray.empty());
    EXPECT_TRUE(Status::IsCopyMode);
    EXPECT_TRUE(Status::IsScenarioSaved);
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.Unit.Copy.PasteNewUnit")});
}

TEST_F(CopyPasteTest, AKeptUnitOfTheWrongClassOrLetterMakesNoUnit)
{
    auto ship = Add<Unit::CSurfaceUnit>();
    // The letter in IdNum chooses the kind to build, and the kept object's class must then match
    // it. Here the letter asks for an aircraft while the object is a ship.
    ship->IdNum = QStringLiteral("a010"); // an aircraft's letter on a ship, in either case
    auto selected = Add<Unit::CInstallation>();
    // With n as the ship's number, the installation has n + 1 and the aircraft begun by the failed
    // copy takes n + 2. That number is spent although no unit joins the list.
    const auto trackNumber = ship->TrackNumber;
    Status::SelectedUnit = selected;
    Status::IsCopyMode = true;
    Status::IsScenarioSaved = true;
    CopiedUnit = ship;
    Testing::SignalRecorder recorder;
    Copy::PasteNewUnit();
    EXPECT_EQ(UnitArray.size(), 2u);
    // The selection moves to a new unit only if there is one, so the installation stays selected.
    EXPECT_EQ(Status::SelectedUnit, selected);
    // The paste went through all the same: copy mode ended and the scenario counts as edited.
    EXPECT_FALSE(Status::IsScenarioSaved);
    EXPECT_EQ(recorder.Names(), QStringList{"GameChanged"});
    EXPECT_EQ(Unit::CurrentTrackNumber, trackNumber + 2) << "the constructor drew its numbers";
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.Unit.Copy.CopyAirUnit")});
    EXPECT_FALSE(Status::IsCopyMode);
    EXPECT_EQ(CopiedUnit, nullptr);

    // A letter that belongs to no kind takes another way out: no unit, the kept one forgotten and
    // no log entry, which is why the log still holds the single earlier one.
    ship->IdNum = QStringLiteral("X001");
    CopiedUnit = ship;
    Copy::PasteNewUnit();
    EXPECT_EQ(UnitArray.size(), 2u);
    EXPECT_EQ(CopiedUnit, nullptr);
    EXPECT_EQ(Logged().size(), 1);
}

TEST_F(CopyPasteTest, AMissingArcEndsThatListOnly)
{
    auto ship = Add<Unit::CSurfaceUnit>();
    // Copying stops at the empty entry, so "One" arrives and "Three" does not. The weapons are
    // copied separately and are complete, and the unit itself is still pasted.
    ship->SensorArray = {Arc("One", 0, 1), nullptr, Arc("Three", 0, 3)};
    ship->WeaponArray = {Arc("Gun", 0, 8)};
    const auto copy = CopyAndPaste(ship);
    ASSERT_NE(copy, ship);
    EXPECT_EQ(copy->SensorArray.size(), 1u);
    EXPECT_EQ(copy->WeaponArray.size(), 1u);
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.Unit.Copy.CopySensors")});
}

} // namespace
