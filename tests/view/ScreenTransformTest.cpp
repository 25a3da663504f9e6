/*
 * Checks the mapping from world to canvas, x = OffsetX + world x * ZoomScale and y = OffsetY -
 * world y * ZoomScale, its reverse, and the calls that pan, centre and zoom the view. Zoom,
 * offsets and grid index are shared variables in Game::Display, so tests set the ones their
 * numbers depend on after the fixture's SetUp has reset the display. SetUp also marks the log's
 * end, so NewLog shows only what came after it.
 */
#include "ViewFixture.h"
#include "view/ScreenTransform.h"

namespace D = Game::Display;

namespace {

class ScreenTransform : public Testing::ViewTest {};

TEST_F(ScreenTransform, WorldToScreenCutsTowardZero)
{
    D::ZoomScale = 4;
    D::OffsetX = 0;
    D::OffsetY = 336;
    EXPECT_EQ(D::GetScreenX(0), 0);
    EXPECT_EQ(D::GetScreenY(0), 336);
    EXPECT_EQ(D::GetScreenY(10), 296); // north is up

    D::ZoomScale = 1;
    D::OffsetY = 0;
    struct Case {
        double world;
        int screen;
    };
    // Cutting and flooring part below zero: -1.5 gives -1, where floor gives -2. World y is
    // negated because north is up, so both axes expect the same pixel.
    for (const Case c : {Case{0.6, 0}, {-0.6, 0}, {-1.5, -1}, {12.9, 12}, {-12.9, -12}}) {
        EXPECT_EQ(D::GetScreenX(c.world), c.screen) << c.world;
        EXPECT_EQ(D::GetScreenY(-c.world), c.screen) << c.world;
    }
}

TEST_F(ScreenTransform, ScreenPointIsUnroundedAndReverses)
{
    D::ZoomScale = 2;
    D::OffsetX = 100;
    D::OffsetY = 50;
    const QPointF s = D::CalcScreenPoint(QPointF(0.25, -1.75));
    EXPECT_DOUBLE_EQ(s.x(), 100.5);
    EXPECT_DOUBLE_EQ(s.y(), 53.5);
    const QPointF w = D::CalcWorldPoint(QPointF(101, 53));
    EXPECT_DOUBLE_EQ(w.x(), 0.5);
    EXPECT_DOUBLE_EQ(w.y(), -1.5);
}

TEST_F(ScreenTransform, NoPixelGivesZeroAndLogsOnce)
{
    EXPECT_EQ(D::GetScreenX(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(D::GetScreenX(1e300), 0);
    EXPECT_EQ(D::GetScreenY(std::numeric_limits<double>::infinity()), 0);
    const QStringList log = NewLog();
    EXPECT_LE(log.count(QStringLiteral("Exception at Game.Display.GetScreenX")), 1);
    EXPECT_LE(log.count(QStringLiteral("Exception at Game.Display.GetScreenY")), 1);
}

TEST_F(ScreenTransform, ResetCenterHalvesTheCanvas)
{
    SetCanvasSize(QSize(927, 672));
    D::ResetCenter();
    EXPECT_EQ(D::OffsetX, 463);
    EXPECT_EQ(D::OffsetY, 336);
}

TEST_F(ScreenTransform, PanningSaturatesInsteadOfOverflowing)
{
    D::OffsetX = std::numeric_limits<int>::max() - 10;
    D::UpdateOffsetX(100);
    // The sum would pass the largest int, so the step is dropped whole: the offset keeps its old
    // value rather than moving to the limit.
    EXPECT_EQ(D::OffsetX, std::numeric_limits<int>::max() - 10);
    EXPECT_EQ(NewLog(), QStringList{QStringLiteral("Exception at Game.Display.UpdateOffsetX")});
    D::OffsetY = 5;
    D::UpdateOffsetY(-100);
    EXPECT_EQ(D::OffsetY, -95);
}

TEST_F(ScreenTransform, ZoomKeepsTheCentrePoint)
{
    D::ZoomScale = 2;
    D::OffsetX = 100;
    D::OffsetY = 200;
    D::ChangeZoom(4, 926, 672);
    EXPECT_EQ(D::ZoomScale, 4);
    // The canvas centre (463, 336) shows world ((463 - 100) / 2, (200 - 336) / 2) = (181.5, -68).
    // To hold it there at zoom 4 the offsets become 463 - 181.5 * 4 = -263 and 336 - 68 * 4 = 64.
    EXPECT_EQ(D::OffsetX, -263);
    EXPECT_EQ(D::OffsetY, 64);
    EXPECT_EQ(D::GridLineIndex, 2);
    const QPointF centre = D::CalcWorldPoint(QPointF(463, 336));
    EXPECT_DOUBLE_EQ(centre.x(), 181.5);
    EXPECT_DOUBLE_EQ(centre.y(), -68);
}

TEST_F(ScreenTransform, ZoomIsClampedAndPicksTheGridRow)
{
    struct Case {
        int requested, zoom, index;
    };
    // Requests are held to 1..256; the pairs 4 and 5, 16 and 17, 64 and 65, 128 and 129 pin the
    // last zoom of one grid row and the first of the next.
    for (const Case c : {Case{0, 1, 0}, {-5, 1, 0}, {1, 1, 0}, {2, 2, 1}, {3, 3, 2}, {4, 4, 2}, {5, 5, 3},
                         {16, 16, 4}, {17, 17, 5}, {64, 64, 6}, {65, 65, 7}, {128, 128, 7}, {129, 129, 8},
                         {256, 256, 8}, {300, 256, 8}, {std::numeric_limits<int>::max(), 256, 8}}) {
        D::ZoomScale = 1;
        D::ChangeZoom(c.requested, 926, 672);
        EXPECT_EQ(D::ZoomScale, c.zoom) << c.requested;
        EXPECT_EQ(D::GridLineIndex, c.index) << c.requested;
    }
    EXPECT_TRUE(NewLog().isEmpty());
}

TEST_F(ScreenTransform, ZoomFromADamagedZeroZoomNeverDivides)
{
    D::ZoomScale = 0; // as a damaged settings file could leave it
    D::OffsetX = 10;
    D::OffsetY = 20;
    D::ChangeZoom(2, 100, 100);
    EXPECT_EQ(D::ZoomScale, 2);
    EXPECT_TRUE(NewLog().isEmpty());
    const QPointF w = D::CalcWorldPoint(QPointF(50, 50));
    EXPECT_TRUE(std::isfinite(w.x()) && std::isfinite(w.y()));
}

TEST_F(ScreenTransform, CentringOnAScreenPointMovesItToTheMiddle)
{
    D::OffsetX = 463;
    D::OffsetY = 336;
    D::CenterOnScreenPoint(500.7, 300.2, QSize(926, 672));
    // The distance from the middle is cut, not the new offset: 500.7 - 463 = 37.7 gives 37 and so
    // 426, while cutting 463 - 37.7 = 425.3 would give 425. Down, 300.2 - 336 = -35.8 gives -35.
    EXPECT_EQ(D::OffsetX, 463 - 37);
    EXPECT_EQ(D::OffsetY, 336 + 35);
}

} // namespace

namespace {

class ZoomOnSelection : public Testing::ViewModelTest {};

// The world point (10, 20), as the selected unit or as the cursor point, comes to the centre before the zoom and
// stays there; the cursor's stored canvas point is left for the caller to update.
TEST_F(ZoomOnSelection, ZoomCentresOnTheCursorPointElseTheSelectedUnit)
{
    for (const bool byCursor : {false, true}) {
        D::OffsetX = 463;
        D::OffsetY = 336;
        D::ZoomScale = 1;
        Game::Status::SelectedUnit = Add(byCursor ? QPointF(-50, 0) : QPointF(10, 20));
        D::Cursor::SetPoints(473, 316); // (10, 20) at zoom 1
        D::ShowCursor = byCursor;
        D::ChangeZoom(2, 926, 672);
        // Centring (10, 20) at zoom 1 takes offsets 453 and 356; zooming to 2 about the centre
        // then gives 463 - 10 * 2 = 443 and 336 + 20 * 2 = 376.
        EXPECT_EQ(D::OffsetX, 443) << byCursor;
        EXPECT_EQ(D::OffsetY, 376) << byCursor;
        EXPECT_EQ(D::GetScreenX(10), 463);
        EXPECT_EQ(D::GetScreenY(20), 336);
        EXPECT_EQ(D::GridLineIndex, 1);
        EXPECT_EQ(D::Cursor::ScreenX, 473);
    }
}

} // namespace
