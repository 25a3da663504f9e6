/*
 * Checks what D::Reset restores and what it leaves alone. The settings are namespace-level
 * variables that outlive a test, so a test first moves values away from the fresh ones, calls
 * Reset and reads them back. A value that Reset skipped then shows as the one set beforehand.
 */
#include "ViewFixture.h"
#include "maps/Map.h"
#include "view/ScreenTransform.h"

namespace D = Game::Display;

namespace {

class DisplaySettings : public Testing::ViewTest {};

TEST_F(DisplaySettings, ResetGivesTheFreshValues)
{
    D::ShowSide = QStringLiteral("Red");
    D::ShowGrid = D::ShowLabels = D::ShowCursor = D::ShowBrgRng = true;
    D::ShowCities = D::ShowDepths = D::ShowTextTags = false;
    D::ZoomScale = 17;
    D::GridLineIndex = 5;
    D::SymbolScale = 2.0;
    D::SymbolSize = 8;
    D::SymbolThickness = 3;
    D::UseFriendSymbols = true;
    Game::Map::TypeOfMap = Game::Map::PolygonMap;
    // The odd size shows the rounding: the offsets are the canvas centre cut to whole pixels, 927
    // / 2 = 463 and 673 / 2 = 336.
    SetCanvasSize(QSize(927, 673));
    D::Reset();
    EXPECT_EQ(Game::Map::TypeOfMap, Game::Map::NoMap);

    EXPECT_EQ(D::ShowSide, QStringLiteral("All"));
    EXPECT_EQ(D::ZoomScale, 1);
    EXPECT_EQ(D::GridLineIndex, 0);
    EXPECT_EQ(D::OffsetX, 463);
    EXPECT_EQ(D::OffsetY, 336);
    EXPECT_EQ(D::SymbolSize, 24);
    EXPECT_EQ(D::SymbolScale, 1.0);
    EXPECT_EQ(D::SymbolThickness, 1);
    EXPECT_FALSE(D::UseFriendSymbols);
    for (bool on : {D::ShowCities, D::ShowCountries, D::ShowWaters, D::ShowDepths, D::ShowOverlays,
                    D::ShowSpeedLeaders, D::ShowTextTags})
        EXPECT_TRUE(on);
    for (bool off : {D::ShowGrid, D::ShowScaleBar, D::ShowDepthKey, D::ShowCursor, D::ShowBrgRng, D::ShowEs,
                     D::ShowSonar, D::ShowSensors, D::ShowWeapons, D::ShowLabels, D::ShowLabelBackground,
                     D::ShowWaypoints, D::ShowTracks, D::ShowTrackTimes, D::ShowTurnTrackTimes, D::ShowFormations})
        EXPECT_FALSE(off);
}

TEST_F(DisplaySettings, ResetKeepsDistanceUnitMeasurementsAndLabels)
{
    D::CurrentUnitOfDistance = D::UnitYards;
    D::ShowMeasurements = true;
    D::LabelRects.CheckAndPlace(QRectF(0, 0, 10, 10));
    D::Reset();
    EXPECT_EQ(D::CurrentUnitOfDistance, D::UnitYards);
    EXPECT_TRUE(D::ShowMeasurements);
    EXPECT_EQ(D::LabelRects.size(), 1);
    // Reset does not touch these two, so the test puts them back itself; otherwise a later test in
    // the same process could start with yards.
    D::CurrentUnitOfDistance = D::UnitNauticalMiles;
    D::ShowMeasurements = false;
}

TEST_F(DisplaySettings, DepthLabelsAreExactlyFiveAfterEveryReset)
{
    // Six labels and two resets in a row show that the list is replaced: appending five each time
    // would leave sixteen.
    D::DepthLabels = {QStringLiteral("Shelf"), QStringLiteral("Slope"), QStringLiteral("a"), QStringLiteral("b"),
                      QStringLiteral("c"), QStringLiteral("extra")};
    D::Reset();
    D::Reset();
    EXPECT_EQ(D::DepthLabels, (QStringList{QStringLiteral("Depth1"), QStringLiteral("Depth2"), QStringLiteral("Depth3"),
                                           QStringLiteral("Depth4"), QStringLiteral("Depth5")}));
}

} // namespace
