// The unit panels' edits: a value that changes nothing writes nothing and announces nothing; every real edit is
// one UnitChanged with the scenario unsaved. A side change takes the unit's perceptions and bearings with it.
#include "EditsFixture.h"
#include "editors/UnitEdits.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::At;

// Drives the edit helpers behind the unit panels. Most tests pass a helper to Edited, compare its
// result with whether the value should have been written, and then read the unit to see what it
// holds. The rest check the plain lookups the panels lean on: picker rows, number text, the
// creation lock and membership of the unit list.
class UnitEditsTest : public Testing::EditsTest {};

TEST_F(UnitEditsTest, StoreWritesOnlyAChange)
{
    const auto ship = Testing::AddUnit<Unit::CSurfaceUnit>({.Name = "Avon"});
    EXPECT_FALSE(Edited(ship, [&] { return Editors::Store(ship, ship->Name, QStringLiteral("Avon")); }));
    EXPECT_TRUE(Edited(ship, [&] { return Editors::Store(ship, ship->Name, QStringLiteral("avon")); }))
        << "a name is stored as typed, letter case included";
    EXPECT_EQ(ship->Name, "avon");
    EXPECT_TRUE(Edited(ship, [&] { return Editors::Store(ship, ship->Name, QStringLiteral(" avon ")); }));
    EXPECT_EQ(ship->Name, " avon ");
    // The flag goes from off to on, so the first call is an edit; the same call repeated finds it
    // on already and is none.
    EXPECT_TRUE(Edited(ship, [&] { return Editors::Store(ship, ship->TextTags.Name, true); }));
    EXPECT_FALSE(Edited(ship, [&] { return Editors::Store(ship, ship->TextTags.Name, true); }));
    // The field reference is valid here, so it is the null unit alone that raises CheckFailed.
    EXPECT_THROW(Editors::Store(UnitPtr(), ship->Name, QString()), Shell::CheckFailed);
}

TEST_F(UnitEditsTest, SideChange)
{
    // The two flags are separate because a reference point's side is written while its records
    // stay; for the other kinds a written side clears them.
    const struct {
        const char* what;
        UnitPtr unit;
        const char* from;
        const char* to;
        bool writes;
        bool keepsRecords;
    } cases[] = {
        {"the own side", std::make_shared<Unit::CInstallation>(), "Blue", "Blue", false, true},
        {"the own side in another case", std::make_shared<Unit::CAirUnit>(), "blue", "Blue", false, true},
        {"another side", std::make_shared<Unit::CInstallation>(), "Blue", "Red", true, false},
        {"from Unknown", std::make_shared<Unit::CSonobuoy>(), "Unknown", "Neutral", true, false},
        {"a reference point", std::make_shared<Unit::CReferencePoint>(), "Blue", "Red", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UnitArray.push_back(c.unit);
        c.unit->Side = QString::fromLatin1(c.from);
        c.unit->PerceptionArray.push_back(std::make_shared<Perception::CPerception>(QStringLiteral("Red")));
        c.unit->BearingArray.push_back(std::make_shared<PassiveBearings::CBearing>());

        EXPECT_EQ(Edited(c.unit, [&] { return Editors::StoreSide(c.unit, QString::fromLatin1(c.to)); }), c.writes);

        // Where nothing is written the old spelling stays too: "blue" is not tidied to "Blue".
        EXPECT_EQ(c.unit->Side, QString::fromLatin1(c.writes ? c.to : c.from));
        EXPECT_EQ(c.unit->PerceptionArray.size(), c.keepsRecords ? 1u : 0u);
        EXPECT_EQ(c.unit->BearingArray.size(), c.keepsRecords ? 1u : 0u);
    }
}

TEST_F(UnitEditsTest, TypeComparesWithoutCase)
{
    const auto buoy = Testing::AddUnit<Unit::CSonobuoy>({.Type = "difar"});
    EXPECT_FALSE(Edited(buoy, [&] { return Editors::StoreType(buoy, QStringLiteral("DIFAR")); }));
    EXPECT_EQ(buoy->UnitType, "difar");
    EXPECT_TRUE(Edited(buoy, [&] { return Editors::StoreType(buoy, QStringLiteral("LOFAR")); }));
    EXPECT_EQ(buoy->UnitType, "LOFAR");
}

TEST_F(UnitEditsTest, RowsMatchWithoutCase)
{
    EXPECT_EQ(Editors::RowOf(Editors::SideRows(), "Neutral"), 0);
    EXPECT_EQ(Editors::RowOf(Editors::SideRows(), "red"), 2);
    // "Unknown" and an empty side have no row of their own, so they give -1 rather than falling
    // back to row 0, which is Neutral.
    EXPECT_EQ(Editors::RowOf(Editors::SideRows(), "Unknown"), -1);
    EXPECT_EQ(Editors::RowOf(Editors::SideRows(), ""), -1);
}

TEST_F(UnitEditsTest, NumberFieldText)
{
    // Numbers below 1 are shown as 1, so 0 and -5 both read "1". Thousands get no separator: 1234
    // stays "1234".
    const struct {
        std::int64_t number;
        const char* text;
    } shown[] = {{1, "1"}, {12, "12"}, {999, "999"}, {0, "1"}, {-5, "1"}, {1234, "1234"}};
    for (const auto& c : shown)
        EXPECT_EQ(Editors::NumberText(c.number), QString::fromLatin1(c.text)) << c.number;

    // Reading does not mirror showing: "0" is read as 0 although 0 is shown as "1". An empty field
    // counts as 1, and text that is no number gives no value.
    const struct {
        const char* text;
        std::optional<std::int64_t> number;
    } read[] = {{"", 1}, {"0", 0}, {"1", 1}, {"12", 12}, {"007", 7}, {"999", 999}, {"x", std::nullopt}};
    for (const auto& c : read)
        EXPECT_EQ(Editors::NumberOfText(QString::fromLatin1(c.text)), c.number) << c.text;
}

TEST_F(UnitEditsTest, SideAndTypeLockOnceTheUnitExistedBeforeTheMovementClock)
{
    const auto ship = Testing::MakeUnit<Unit::CSurfaceUnit>();
    EXPECT_FALSE(Editors::IsCreationLocked(*ship)) << "made at the movement clock";
    // The clock stands at 12:00:00, so one second earlier locks the unit, while the same instant
    // or a later one leaves it open.
    ship->PositionTimeCreated = At("2024-05-06 11:59:59");
    EXPECT_TRUE(Editors::IsCreationLocked(*ship));
    ship->PositionTimeCreated = At("2024-05-06 12:00:01");
    EXPECT_FALSE(Editors::IsCreationLocked(*ship));
}

TEST_F(UnitEditsTest, AUnitIsInTheScenarioWhileTheUnitListHoldsIt)
{
    const auto ship = Testing::AddUnit<Unit::CSurfaceUnit>();
    EXPECT_TRUE(Editors::IsInScenario(ship));
    EXPECT_FALSE(Editors::IsInScenario(Testing::MakeUnit<Unit::CSurfaceUnit>()));
    EXPECT_FALSE(Editors::IsInScenario(nullptr));
    // The test still holds the ship after the reset, so membership depends on the list and not on
    // whether the unit is alive.
    Game::Reset();
    EXPECT_FALSE(Editors::IsInScenario(ship));
}

} // namespace
