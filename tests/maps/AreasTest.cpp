/*
 * Paints one kind of map area at a time onto a small canvas and compares chosen pixels with the
 * colour table. The painting tests fill the global lists of the polygon map or the layered map,
 * run a painter through Render and read the result with At. The fixture's offsets put the world
 * origin at pixel (100, 75), and y grows upward in the world but downward on the canvas.
 */
#include "MapsFixture.h"
#include "maps/MapPaint.h"
#include "shell/Failure.h"

#include <cmath>

namespace M = Game::Map;
namespace C = Game::Display::Colors;
using Testing::Rgb;

namespace {

class Areas : public Testing::MapsTest {
protected:
    void SetUp() override
    {
        MapsTest::SetUp();
        Game::Display::OffsetX = 100;
        Game::Display::OffsetY = 75;
    }
};

TEST_F(Areas, VerticesAreCutTowardZeroNotRounded)
{
    // With both offsets at 0 the cut itself shows: 1.9 becomes 1 and -1.9 becomes -1, where
    // rounding to the nearest would give 2 and -2.
    Game::Display::OffsetX = Game::Display::OffsetY = 0;
    const QPolygon& polygon = Maps::ScreenPolygon({1.9, -2.7, -1.9, 2.7});
    EXPECT_EQ(polygon, QPolygon({QPoint(1, 2), QPoint(-1, -2)}));
    EXPECT_THROW(Maps::ScreenPolygon({1, 2, 3}), Shell::CheckFailed);
    // A vertex that is no pixel goes the screen transform's way, which gives 0 and logs it; the rest are kept.
    EXPECT_EQ(Maps::ScreenPolygon({3, -4, 1e300, 5, std::nan(""), -7, 2, 2}),
              QPolygon({QPoint(3, 4), QPoint(0, -5), QPoint(0, 7), QPoint(2, -2)}));
    EXPECT_FALSE(NewLog().isEmpty());
}

TEST_F(Areas, BordersAreOpenAndLandIsClosed)
{
    const std::vector<double> corner{-40, 0, 0, 0, 0, -40}; // (60, 75) to (100, 75) to (100, 115)
    M::BorderPolylines = {M::CBorderPolyline{corner}};
    const QImage border = Render([](QPainter& g) { M::DrawBorderPolys(g); });
    EXPECT_EQ(At(border, 80, 75), Rgb(C::MapBorderColor));
    EXPECT_EQ(At(border, 100, 95), Rgb(C::MapBorderColor));
    EXPECT_EQ(At(border, 80, 95), Background()); // on the closing side, which a border has not

    // The same three points as land: the closing side from (100, 115) back to (60, 75) passes
    // through (80, 95), and (95, 85) lies inside.
    NewMap::LandPolygons = {NewMap::cLandPolygon{corner, "L", true, false}};
    const QImage outline = Render([](QPainter& g) { NewMap::DrawLandPolys(g); });
    EXPECT_EQ(At(outline, 80, 95), Rgb(C::MapCoastColor));
    EXPECT_EQ(At(outline, 95, 85), Background()); // an unfilled layered land is its coast alone
    NewMap::LandPolygons[0].IsFilled = true;
    EXPECT_EQ(At(Render([](QPainter& g) { NewMap::DrawLandPolys(g); }), 95, 85), Rgb(C::MapLandColor));
}

TEST_F(Areas, DepthBandsGoByTheirNamesOrNumbers)
{
    const std::vector<double> square{-10, 10, 10, 10, 10, -10, -10, -10};
    // Upper and lower case count as one in the names; the last character is the band whose colour
    // is expected.
    for (const char* id : {"Depth1", "depth3", "DEPTH5"}) {
        M::DepthPolygons = {M::CDepthPolygon{square, id}};
        const int band = QString::fromLatin1(id).right(1).toInt();
        EXPECT_EQ(At(Render([](QPainter& g) { M::DrawDepthPolys(g); }), 100, 75), Rgb(*C::DepthColor(band))) << id;
    }
    M::DepthPolygons = {M::CDepthPolygon{square, "Depth6"}};
    EXPECT_EQ(At(Render([](QPainter& g) { M::DrawDepthPolys(g); }), 100, 75), Background());

    // Bands run from 1 to 5; 0 and 6 are the nearest numbers on either side and paint nothing.
    for (int band = 0; band <= 6; ++band) {
        NewMap::DepthPolygons = {NewMap::cDepthPolygon{square, band, "D", true, true}};
        const QColor expected = band >= 1 && band <= 5 ? Rgb(*C::DepthColor(band)) : Background();
        EXPECT_EQ(At(Render([](QPainter& g) { NewMap::DrawDepthPolys(g); }), 100, 75), expected) << band;
    }
    // Each of these has one of its two flags off, which is enough to keep an area of a valid band
    // unpainted.
    NewMap::DepthPolygons = {NewMap::cDepthPolygon{square, 2, "D", true, false},
                             NewMap::cDepthPolygon{square, 3, "D", false, true}};
    EXPECT_EQ(At(Render([](QPainter& g) { NewMap::DrawDepthPolys(g); }), 100, 75), Background());
}

TEST_F(Areas, TheSymbolThicknessWidensOutlinesOnly)
{
    Game::Display::SymbolThickness = 3;
    M::BorderPolylines = {M::CBorderPolyline{{-50, 0, 50, 0}}};
    const QImage canvas = Render([](QPainter& g) { M::DrawBorderPolys(g); });
    int rows = 0;
    for (int y = 70; y <= 80; ++y)
        rows += At(canvas, 100, y) == Rgb(C::MapBorderColor);
    EXPECT_EQ(rows, 3);
}

TEST_F(Areas, AnOddVertexListStopsItsPainterWithOneLogLineAcrossRepaints)
{
    M::LandPolygons = {M::CLandPolygon{{-60, 10, -50, 10, -50, 0}}, M::CLandPolygon{{-40, 10, -30, 10, -30, 0}},
                       M::CLandPolygon{{1, 2, 3, 4, 5}}, M::CLandPolygon{{40, 10, 50, 10, 50, 0}}};
    const QImage canvas = Render([](QPainter& g) { M::DrawLandPolys(g); });
    EXPECT_EQ(At(canvas, 48, 72), Rgb(C::MapLandColor));
    EXPECT_EQ(At(canvas, 68, 72), Rgb(C::MapLandColor));
    // This point is inside the fourth triangle, but the five numbers before it stopped the
    // painter; the two areas ahead of them stay painted.
    EXPECT_EQ(At(canvas, 148, 72), Background());
    Render([](QPainter& g) { M::DrawLandPolys(g); });
    EXPECT_EQ(NewLog(), QStringList{"Exception at Game.Map.DrawLandPolys"});
    // Mended, then broken again: the failure is logged anew.
    M::LandPolygons.pop_back();
    M::LandPolygons.pop_back();
    Render([](QPainter& g) { M::DrawLandPolys(g); });
    M::LandPolygons.push_back(M::CLandPolygon{{1}});
    Render([](QPainter& g) { M::DrawLandPolys(g); });
    // NewLog still holds the line from before the mending, so the second failure makes it two.
    EXPECT_EQ(NewLog().size(), 2);
}

} // namespace
