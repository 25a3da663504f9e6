// The unit class tree: what a new unit holds, and where a command places it.
#include "ModelFixture.h"

#include "model/UnitKinds.h"

using namespace Game;
using namespace Game::Unit;
using Testing::At;

namespace {

// Checks the defaults a unit of each kind starts with, how the class tree sorts the kinds, and how
// units are placed and described. Making a unit and placing it are separate steps: constructors
// leave it at (0, 0), and PlaceNewUnit then takes the cursor's point, or else the selected unit's
// position, or else the origin. The cursor is reached through a function installed with
// SetCursorTaker, which the tests replace with their own.
class UnitTreeTest : public Testing::ModelTest {};

TEST_F(UnitTreeTest, NewUnitExistsFromTheClockForOneCalendarYear)
{
    // The leap day has no counterpart in 2025, so the year ends on 28 February at the same time of
    // day.
    Status::CurrentPositionTime = At("2024-02-29 14:30:00");
    auto unit = std::make_shared<CInstallation>();
    EXPECT_EQ(unit->PositionTimeCreated, At("2024-02-29 14:30:00"));
    EXPECT_EQ(unit->PositionTimeDeleted, At("2025-02-28 14:30:00"));
    EXPECT_TRUE(IsUnitActive(unit));
    // The unit keeps its own times when the clock moves on.
    Status::CurrentPositionTime = Status::CurrentPositionTime.AddSeconds(60);
    EXPECT_EQ(unit->PositionTimeCreated, At("2024-02-29 14:30:00"));
}

TEST_F(UnitTreeTest, NewUnitHoldsTheDefaults)
{
    // The defaults are checked on the kinds that Kinds() lists, so a constructor that changes one
    // of them fails here.
    for (const auto& info : Kinds()) {
        auto unit = MakeUnit(info.kind);
        EXPECT_EQ(unit->Number, 1);
        EXPECT_EQ(unit->Side, QStringLiteral("Neutral"));
        EXPECT_TRUE(unit->Name.isEmpty() && unit->UnitClass.isEmpty());
        EXPECT_TRUE(unit->PerceptionArray.empty() && unit->BearingArray.empty());
        EXPECT_TRUE(unit->SensorArray.empty() && unit->WeaponArray.empty());
        EXPECT_FALSE(unit->IsActiveRadar || unit->IsActiveSonar || unit->ShowSunk);
        EXPECT_EQ(unit->Location, QPointF(0, 0));
        EXPECT_EQ(unit->TextTags, UnitSupport::CTextTag{});
        EXPECT_TRUE(unit->TextTags.TrackNum);
        // Kinds that cannot move give a null cast and skip the motion checks.
        if (auto movable = std::dynamic_pointer_cast<CMovableUnit>(unit)) {
            EXPECT_EQ(movable->Range, -1);
            EXPECT_EQ(movable->Course, 0);
            EXPECT_EQ(movable->Speed, 0);
            EXPECT_EQ(movable->MoveVector, QPointF(0, 0));
            EXPECT_TRUE(movable->FutureWaypoints.empty() && movable->PastWaypoints.empty());
            EXPECT_EQ(movable->WaypointDistance, CMovableUnit::WaypointDistances::NauticalMiles);
            EXPECT_FALSE(movable->FormationMovement);
            // The archive is stamped with the clock at the making of the unit.
            EXPECT_EQ(movable->Archive.PositionTime, Status::CurrentPositionTime);
        }
    }
}

TEST_F(UnitTreeTest, KindTestsAreClassTests)
{
    // The variables have the base pointer type, so the cast has to find the real class at run
    // time. A sonobuoy is a unit but not a movable one.
    UnitPtr air = std::make_shared<CAirUnit>();
    UnitPtr buoy = std::make_shared<CSonobuoy>();
    EXPECT_NE(std::dynamic_pointer_cast<CMovableUnit>(air), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<CMovableUnit>(buoy), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<CSubsurfaceUnit>(air), nullptr);
}

TEST_F(UnitTreeTest, VerticalFieldsAreTheKindsOwn)
{
    // Vertical() hands out pointers to the unit's own fields, not copies: a write through them has
    // to appear in Altitude or AssignedDepth. One set of names thus serves both heights and
    // depths.
    auto air = std::make_shared<CAirUnit>();
    auto sub = std::make_shared<CSubsurfaceUnit>();
    auto ship = std::make_shared<CSurfaceUnit>();
    *air->Vertical()->Value = 1000;
    *air->Vertical()->RateUp = 900;
    *sub->Vertical()->RateUp = 60;
    *sub->Vertical()->Assigned = 100;
    EXPECT_EQ(air->Altitude, 1000);
    EXPECT_EQ(air->RateOfClimb, 900);
    // Deeper is up the depth scale: the rate used while the depth is below its assigned value.
    EXPECT_EQ(sub->RateOfAscent, 60);
    EXPECT_EQ(sub->AssignedDepth, 100);
    // A ship gives no vertical fields at all, so callers must test the result before they use it.
    EXPECT_EQ(ship->Vertical(), std::nullopt);
}

TEST_F(UnitTreeTest, ConstructorsNeverReadTheCursor)
{
    // Counts the calls, since a constructor that took the cursor's point and dropped it would not
    // show in the position.
    int takes = 0;
    SetCursorTaker([&]() -> std::optional<QPointF> {
        ++takes;
        return QPointF(20, 30);
    });
    for (const auto& info : Kinds())
        EXPECT_EQ(MakeUnit(info.kind)->Location, QPointF(0, 0));
    EXPECT_EQ(takes, 0);
}

TEST_F(UnitTreeTest, PlacementTakesTheCursorOnceThenTheSelection)
{
    bool cursorShown = true;
    // Gives its point once and then nothing, as a cursor that is hidden after its first use.
    SetCursorTaker([&]() -> std::optional<QPointF> {
        if (!cursorShown)
            return std::nullopt;
        cursorShown = false;
        return QPointF(20, 30);
    });
    auto selected = Add<CSurfaceUnit>();
    selected->Location = QPointF(5, 6);
    // A unit is selected from the start, so the first placement also shows that the cursor goes
    // before the selection.
    Status::SelectedUnit = selected;

    auto first = Add<CAirUnit>();
    PlaceNewUnit(*first);
    auto second = Add<CVehicle>();
    PlaceNewUnit(*second);

    EXPECT_EQ(first->Location, QPointF(20, 30));
    EXPECT_FALSE(cursorShown);
    EXPECT_EQ(second->Location, QPointF(5, 6));
    // A copy of the position, not the same one.
    second->Location += QPointF(1, 1);
    EXPECT_EQ(selected->Location, QPointF(5, 6));

    // With the cursor used up and nothing selected, the origin is all that remains.
    Status::SelectedUnit.reset();
    auto third = Add<CSonobuoy>();
    PlaceNewUnit(*third);
    EXPECT_EQ(third->Location, QPointF(0, 0));
}

TEST_F(UnitTreeTest, PlacementWithAGivenCursorPoint)
{
    auto unit = Add<CReferencePoint>();
    PlaceNewUnit(*unit, QPointF(-3, 7.5));
    EXPECT_EQ(unit->Location, QPointF(-3, 7.5));
    // An explicit empty point means that there is no cursor. The unit does not stay where it was
    // but goes back to the origin.
    PlaceNewUnit(*unit, std::nullopt);
    EXPECT_EQ(unit->Location, QPointF(0, 0));
}

TEST_F(UnitTreeTest, DescriptionAndUnitLineNameTrackNameCountAndClass)
{
    auto unit = Add<CSurfaceUnit>();
    unit->TrackNumber = 1234;
    // The count appears only from 2 upwards, so 0 and 1 both give (Castle), and without a class
    // the whole bracket goes, even for 3 units. Description leaves out an empty name together with
    // its space. UnitLine keeps two spaces on each side of the name, so an empty name leaves four
    // before the bracket, or two at the end of the line.
    struct Case {
        const char* name;
        const char* unitClass;
        std::int64_t number;
        const char* text;
        const char* line;
    } cases[] = {
        {"Rover", "Castle", 2, "1234 Rover (2x Castle)", "1234  Rover  (2x Castle)"},
        {"Rover", "Castle", 1, "1234 Rover (Castle)", "1234  Rover  (Castle)"},
        {"Rover", "Castle", 0, "1234 Rover (Castle)", "1234  Rover  (Castle)"},
        {"Rover", "", 3, "1234 Rover", "1234  Rover"},
        {"", "Castle", 12, "1234 (12x Castle)", "1234    (12x Castle)"},
        {"", "", 1, "1234", "1234  "},
    };
    for (const auto& c : cases) {
        unit->Name = QString::fromLatin1(c.name);
        unit->UnitClass = QString::fromLatin1(c.unitClass);
        unit->Number = c.number;
        EXPECT_EQ(Description(*unit), QString::fromLatin1(c.text));
        EXPECT_EQ(UnitLine(*unit), QString::fromLatin1(c.line));
    }
    // The class is still empty from the last case, so the line ends with the name.
    unit->TrackNumber = 123456;
    unit->Name = QStringLiteral("Alpha");
    EXPECT_EQ(UnitLine(*unit), QStringLiteral("123456  Alpha")) << "every digit of a long track number";
}

} // namespace
