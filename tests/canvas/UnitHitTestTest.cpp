// Which unit a click picks: the hit box with its edges, the units on the map at the clock or shown as sunk, the
// side shown, and the stepping through a stack of units.
#include "ViewFixture.h"
#include "canvas/UnitHitTest.h"
#include "model/Perception.h"
#include "view/ScreenTransform.h"

namespace {

namespace D = Game::Display;
using Game::Display::SearchForUnit;

using UnitHitTest = Testing::CanvasOriginTest;

TEST_F(UnitHitTest, AnEmptyListHitsNothing)
{
    EXPECT_EQ(SearchForUnit(100, 100), nullptr);
}

TEST_F(UnitHitTest, TheBoxIsTheSymbolsSizeWithItsEdges)
{
    const auto unit = At(100, 100);
    for (const auto& [x, hit] : {std::pair{88, true}, {112, true}, {87, false}, {113, false}})
        EXPECT_EQ(SearchForUnit(x, 100) == unit, hit) << x;
    D::SymbolScale = 1.5; // 36 pixels
    EXPECT_EQ(SearchForUnit(118, 82), unit);
    EXPECT_EQ(SearchForUnit(119, 100), nullptr);
}

TEST_F(UnitHitTest, OnlyUnitsOnTheMapAtTheClockOrShownAsSunkAreHit)
{
    const auto later = At(100, 100);
    later->PositionTimeCreated = Clock().AddSeconds(1);
    const auto gone = At(200, 100);
    gone->PositionTimeDeleted = Clock();
    EXPECT_EQ(SearchForUnit(100, 100), nullptr);
    EXPECT_EQ(SearchForUnit(200, 100), nullptr);
    later->ShowSunk = gone->ShowSunk = true;
    EXPECT_EQ(SearchForUnit(100, 100), later);
    EXPECT_EQ(SearchForUnit(200, 100), gone);
}

TEST_F(UnitHitTest, ASideShownHitsOtherSidesOnlyThroughARecordInForce)
{
    const auto blue = At(100, 100, "Blue");
    D::ShowSide = QStringLiteral("Red");
    EXPECT_EQ(SearchForUnit(100, 100), nullptr);
    auto record = std::make_shared<Game::Perception::CPerception>(QStringLiteral("Red"));
    record->PositionTimeStart = Clock();
    record->PositionTimeEnd = Clock().AddSeconds(60);
    blue->PerceptionArray.push_back(record);
    EXPECT_EQ(SearchForUnit(100, 100), blue);
    record->PositionTimeEnd = Clock();
    EXPECT_EQ(SearchForUnit(100, 100), nullptr) << "the record has ended";
    D::ShowSide = QStringLiteral("blue");
    EXPECT_EQ(SearchForUnit(100, 100), blue);
}

// A player clicks what the map shows him: the reference point he made (TN 9001, side "Neutral"), which every side
// sees; not another side's reference point, which no side but its own is shown, record or not.
TEST_F(UnitHitTest, APlayerHitsTheNeutralReferencePointsTheMapShowsHim)
{
    D::ShowSide = QStringLiteral("Blue");
    const auto own = Add<Game::Unit::CReferencePoint>(QPointF(100, -100), QStringLiteral("Neutral"));
    own->TrackNumber = 9001;
    const QPoint at(100, 100);
    EXPECT_EQ(SearchForUnit(at.x(), at.y()), own);

    own->Side = QStringLiteral("Red");
    auto record = std::make_shared<Game::Perception::CPerception>(QStringLiteral("Blue"));
    record->PositionTimeStart = Clock();
    record->PositionTimeEnd = Clock().AddSeconds(60);
    own->PerceptionArray.push_back(record);
    EXPECT_EQ(SearchForUnit(at.x(), at.y()), nullptr) << "not drawn for Blue, so not hit";
}

TEST_F(UnitHitTest, ClicksOnAStackStepFromTheSelectedUnitToTheNext)
{
    std::vector<Game::UnitPtr> units;
    for (int i = 0; i < 6; ++i)
        units.push_back(i == 2 || i == 5 ? At(100, 100) : At(300 + 40 * i, 300));
    Game::Status::SelectedUnit = units[2];
    EXPECT_EQ(SearchForUnit(100, 100), units[5]);
    Game::Status::SelectedUnit = units[5];
    EXPECT_EQ(SearchForUnit(100, 100), units[2]) << "from the end back to the front";
    Game::Status::SelectedUnit = units[0]; // elsewhere on the map
    EXPECT_EQ(SearchForUnit(100, 100), units[2]);
}

TEST_F(UnitHitTest, WithoutASelectedHitTheFrontOfTheListComesLast)
{
    const auto first = At(100, 100);
    At(500, 500);
    At(500, 500);
    const auto fourth = At(100, 100);
    EXPECT_EQ(SearchForUnit(100, 100), fourth);
    fourth->Location = QPointF(700, -700);
    EXPECT_EQ(SearchForUnit(100, 100), first) << "alone at the front";
    Game::Status::SelectedUnit = first;
    EXPECT_EQ(SearchForUnit(100, 100), first) << "a selected unit alone under the click is picked again";
}

} // namespace
