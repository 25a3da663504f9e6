// The convoy builder: the grid laid out around the commodore, the ships' fields, and the records refused.
#include "MovementFixture.h"

#include "model/UnitPlacement.h"
#include "movement/Convoy.h"

using namespace Game;

namespace {

// Checks that Convoy::BuildConvoy lays out its ships around the commodore, fills in their fields
// and refuses impossible records before it makes anything. The builder chooses the commodore's
// place itself, puts that ship at the cursor's point, or at the origin without cursor or
// selection, and offsets the others from it by the course. The cursor is a global function that
// serves one unit, so each test that needs a point has to place it first.
class ConvoyTest : public Testing::MovementTest {
protected:
    // The installed function outlives the test object, so it is removed here; otherwise a point
    // left unused could place a unit in a later test.
    void TearDown() override
    {
        Unit::SetCursorTaker({});
        MovementTest::TearDown();
    }

    // A cursor placed at the point, which serves one unit and is then hidden.
    void PlaceCursor(QPointF point)
    {
        // The point sits behind a shared pointer, so copies of the function share it and it can be
        // taken only once. The exchange returns the point and leaves nothing behind.
        auto placed = std::make_shared<std::optional<QPointF>>(point);
        Unit::SetCursorTaker([placed] { return std::exchange(*placed, std::nullopt); });
    }

    // The two distances are left at their defaults of 500 yards, which the constant Space relies
    // on.
    static Convoy::cConvoy Record(std::int64_t columns, std::int64_t rows, std::int64_t course = 90)
    {
        Convoy::cConvoy convoy;
        convoy.NumColumns = columns;
        convoy.NumRows = rows;
        convoy.Course = course;
        convoy.Speed = 9;
        return convoy;
    }

    // 500 yards in the units of the positions, at 2025 yards to the unit: about 0.2469.
    static constexpr double Space = 500 / 2025.0;
};

TEST_F(ConvoyTest, TheGridStandsAroundTheCommodoreAtTheCursor)
{
    PlaceCursor(QPointF(10, 20));
    auto convoy = Record(3, 2);
    // A column that the record does not even have shows that the builder sets its own value and
    // ignores the one given.
    convoy.CommodoreColumn = 7;
    ASSERT_TRUE(Convoy::BuildConvoy(convoy));

    EXPECT_EQ(convoy.CommodoreColumn, 2);
    EXPECT_EQ(convoy.CommodoreRow, 1);
    // On course 90, columns run to starboard, which is south, and rows run astern, which is west.
    // The ship in column 3, row 2 is one step from the commodore both ways, so x and y both fall
    // by Space.
    const struct {
        int column, row;
        double x, y;
    } cells[] = {
        {1, 1, 0, Space},      {2, 1, 0, 0},      {3, 1, 0, -Space},
        {1, 2, -Space, Space}, {2, 2, -Space, 0}, {3, 2, -Space, -Space},
    };
    for (const auto& cell : cells) {
        const auto ship = convoy.Ship(cell.column, cell.row);
        ASSERT_TRUE(ship) << cell.column << "," << cell.row;
        // Turning the grid by the course leaves small rounding errors, so positions are compared
        // within a tolerance.
        EXPECT_NEAR(ship->Location.x(), 10 + cell.x, 1e-9) << cell.column << "," << cell.row;
        EXPECT_NEAR(ship->Location.y(), 20 + cell.y, 1e-9) << cell.column << "," << cell.row;
        EXPECT_EQ(ship->ConvoyColumn, cell.column);
        EXPECT_EQ(ship->ConvoyRow, cell.row);
        EXPECT_EQ(ship->IsCommodore, cell.column == 2 && cell.row == 1);
    }
    EXPECT_NEAR(Space, 0.246914, 1e-6);
}

TEST_F(ConvoyTest, EveryShipIsABlueMerchantInConvoyListedRowByRow)
{
    auto convoy = Record(2, 2, 0);
    ASSERT_TRUE(Convoy::BuildConvoy(convoy));
    ASSERT_EQ(UnitArray.size(), 4u);
    const std::pair<int, int> order[] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto ship = convoy.Ship(order[i].first, order[i].second);
        EXPECT_EQ(UnitArray[i], ship);
        EXPECT_EQ(ship->Side, QStringLiteral("Blue"));
        EXPECT_EQ(ship->UnitType, QStringLiteral("Merchant"));
        EXPECT_TRUE(ship->IsInConvoy);
        EXPECT_FALSE(ship->TextTags.TrackNum);
        EXPECT_EQ(ship->Course, 0);
        EXPECT_EQ(ship->Speed, 9);
        EXPECT_EQ(ship->TextTags.AdditionalText,
                  ship->IsCommodore ? QStringLiteral("COMMODORE") : QString());
        // Track numbers rise in build order; the first ship has none before it to compare with.
        if (i > 0) {
            EXPECT_GT(ship->TrackNumber, UnitArray[i - 1]->TrackNumber);
        }
    }
    const auto commodore = convoy.Ship(1, 1);
    EXPECT_TRUE(commodore->IsCommodore) << "two columns: the commodore heads the first";
    EXPECT_EQ(commodore->Location, QPointF(0, 0)) << "no cursor and no selection";
    EXPECT_NEAR(convoy.Ship(2, 1)->Location.x(), Space, 1e-9) << "course 0: starboard is east";
    EXPECT_NEAR(convoy.Ship(1, 2)->Location.y(), -Space, 1e-9) << "astern is south";
    EXPECT_FALSE(Status::IsScenarioSaved);
}

TEST_F(ConvoyTest, TheCommodoresColumnIsHalfTheColumnsRoundedUp)
{
    const std::pair<int, int> cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}};
    // In whole numbers the column is (columns + 1) / 2: 5 gives 3, and so does 6.
    for (const auto& [columns, centre] : cases) {
        // The cursor is used up by each convoy, so it is placed again for each round. With 7
        // columns the commodore is the fourth ship built and must still get the point, so the
        // ships before it may not take it.
        PlaceCursor(QPointF(-3, 4));
        auto convoy = Record(columns, 1, 180);
        ASSERT_TRUE(Convoy::BuildConvoy(convoy));
        EXPECT_EQ(convoy.CommodoreColumn, centre) << columns;
        EXPECT_EQ(convoy.Ship(centre, 1)->Location, QPointF(-3, 4)) << "wherever it stands in the build order";
        // The last column of 7 is three steps from the fourth, so x is -3 - 3 * 0.2469, about
        // -3.74. With one column the wing ship is the commodore itself and the offset is 0.
        const auto wing = convoy.Ship(columns, 1);
        EXPECT_NEAR(wing->Location.x(), -3 - (columns - centre) * Space, 1e-9) << "course 180: starboard is west";
    }
}

TEST_F(ConvoyTest, ARecordThatCannotMakeAConvoyIsRefusedBeforeAnythingIsBuilt)
{
    // Placed once for all the refused records. None of them may use it up, which the last check of
    // the test relies on.
    PlaceCursor(QPointF(1, 1));
    // 100001 by 100001 is over ten thousand million ships, more than 32 bits can count, and must
    // still be seen as too many. The last record is a single ship above the limit.
    Convoy::cConvoy cases[] = {Record(0, 3), Record(3, -1), Record(2, 2), Record(2, 2), Record(100001, 100001),
                               Record(1, Convoy::MostUnitsInScenario + 1)};
    // These two are good 2 by 2 grids apart from one distance, so the distance alone must cause
    // the refusal.
    cases[2].DistBetweenCols = 0;
    cases[3].DistBetweenRows = -500;
    for (auto& convoy : cases) {
        window.messages.clear();
        EXPECT_FALSE(Convoy::BuildConvoy(convoy)) << convoy.NumColumns << "x" << convoy.NumRows;
        EXPECT_EQ(window.messages.size(), 1);
        EXPECT_TRUE(UnitArray.empty());
    }
    // With one column the distance between columns is never used, so a zero there does not matter.
    auto column = Record(1, 5);
    column.DistBetweenCols = 0;
    EXPECT_TRUE(Convoy::BuildConvoy(column)) << "one column needs no space between columns";
    EXPECT_EQ(UnitArray.front()->Location, QPointF(1, 1)) << "the cursor was still there";
}

} // namespace
