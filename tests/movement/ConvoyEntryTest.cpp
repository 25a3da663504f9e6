// The convoy dialog's fields read into a record: whole numbers in the user's locale, and a refusal that names
// what is wrong, before any record or ship is made.
#include "MovementFixture.h"

#include "movement/ConvoyEntry.h"

using namespace Game;
using Convoy::ConvoyFields;

namespace {

// Checks how Convoy::ConfirmConvoy turns six typed texts into a convoy or refuses them. On success
// it adds a record to ConvoyArray and the ships to UnitArray; on refusal it shows one message and
// leaves both empty. The phase counts as well as the texts, since good fields are refused while
// units move.
class ConvoyEntry : public Testing::MovementTest {
protected:
    // ConvoyArray is global and its records refer to ships, so it is emptied before the base class
    // takes down the rest.
    void TearDown() override
    {
        ConvoyArray.clear();
        MovementTest::TearDown();
    }
};

TEST_F(ConvoyEntry, FieldsThatMakeNoConvoyAreNamedAndAddNothing)
{
    // The texts stand for columns, rows, space between columns, space between rows, course and
    // speed, and each row spoils one of them. 1e30 passes as a whole number and is refused for its
    // size instead. 1,000,001 is read with its group separators and lies one above the limit. 3
    // columns of 200,000 rows would make 600,000 ships.
    const struct {
        ConvoyFields fields;
        const char* message;
    } cases[] = {
        {{"", "2", "500", "500", "90", "9"}, "Number of Columns must be a whole number."},
        {{"3", "two", "500", "500", "90", "9"}, "Number of Rows must be a whole number."},
        {{"3", "2", "500.5", "500", "90", "9"}, "Space Between Columns (yards) must be a whole number."},
        {{"3", "2", "500", " ", "90", "9"}, "Space Between Rows (yards) must be a whole number."},
        {{"3", "2", "500", "500", "north", "9"}, "Course must be a whole number."},
        {{"3", "2", "500", "500", "90", "9.5"}, "Speed must be a whole number."},
        {{"3", "2", "500", "500", "1e30", "9"}, "Course is far too large."},
        {{"3", "2", "500", "500", "90", "-1"}, "The speed must be from 0 to 1,000,000 knots."},
        {{"3", "2", "500", "500", "90", "1,000,001"}, "The speed must be from 0 to 1,000,000 knots."},
        {{"3", "0", "500", "500", "90", "9"}, "A convoy needs at least one column and one row."},
        {{"-2", "2", "500", "500", "90", "9"}, "A convoy needs at least one column and one row."},
        {{"3", "2", "0", "500", "90", "9"}, "The space between columns must be at least 1 yard."},
        {{"3", "200,000", "500", "500", "90", "9"},
         "A convoy of that size is more than the scenario can hold: at most 10000 more ships."},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the list must hold exactly the one message that belongs to it.
        window.messages.clear();
        EXPECT_FALSE(Convoy::ConfirmConvoy(c.fields)) << c.message;
        EXPECT_EQ(window.messages, QStringList{QString::fromLatin1(c.message)});
        EXPECT_TRUE(ConvoyArray.empty());
        EXPECT_TRUE(UnitArray.empty());
    }
}

// The dialog stays open beside the movement panel: a move started meanwhile holds good fields back until it ends.
TEST_F(ConvoyEntry, NoConvoyIsMadeWhileAMoveRuns)
{
    Status::Phase = Status::MovementPhase;
    EXPECT_FALSE(Convoy::ConfirmConvoy({"3", "2", "500", "500", "90", "9"}));
    EXPECT_EQ(window.messages,
              QStringList{"A convoy cannot be made while the units move: finish or cancel the move first."});
    EXPECT_TRUE(ConvoyArray.empty());
    EXPECT_TRUE(UnitArray.empty());
    // The same fields now pass, so the phase alone was the reason for the refusal.
    Status::Phase = Status::PostMovementPhase;
    EXPECT_TRUE(Convoy::ConfirmConvoy({"3", "2", "500", "500", "90", "9"})) << "after the move";
}

TEST_F(ConvoyEntry, ConfirmedFieldsBuildTheConvoyAndKeepItsRecord)
{
    // The comma in 1,500 groups the digits, so the distance is 1500 and not a fraction.
    ASSERT_TRUE(Convoy::ConfirmConvoy({"3", "2", "1,500", "500", "350", "9"}));
    ASSERT_TRUE(Convoy::ConfirmConvoy({"3", "2", "1,500", "500", "350", "9"}));
    ASSERT_EQ(ConvoyArray.size(), 2u) << "confirmed twice, two records and two sets of ships";
    const Convoy::cConvoy& convoy = *ConvoyArray[0];
    EXPECT_EQ(convoy.NumColumns, 3);
    EXPECT_EQ(convoy.NumRows, 2);
    EXPECT_EQ(convoy.DistBetweenCols, 1500);
    EXPECT_EQ(convoy.DistBetweenRows, 500);
    EXPECT_EQ(convoy.Course, 350);
    EXPECT_EQ(convoy.Speed, 9);
    EXPECT_EQ(convoy.CommodoreColumn, 2);
    // Two convoys of 3 by 2 make 12 ships.
    ASSERT_EQ(UnitArray.size(), 12u);
    // Ships are added along the rows, so column 2 of row 1 is the second unit of the first convoy.
    EXPECT_EQ(convoy.Ship(2, 1), UnitArray[1]) << "row 1 first, the commodore heads the middle column";
    // The array holds base pointers, and the course belongs to movable units, hence the cast.
    EXPECT_EQ(static_cast<const Unit::CSurfaceUnit&>(*UnitArray[1]).Course, 350);
    EXPECT_TRUE(window.messages.isEmpty());
    EXPECT_FALSE(Status::IsScenarioSaved);
}

} // namespace
