/*
 * Checks that a stored view and stored symbol settings reach Game::Display as they stand when in
 * range and are brought into range when not, by calling the loader and the clamps directly.
 */
#include "ViewFixture.h"
#include "view/DisplayFileValues.h"
#include "view/ScreenTransform.h"

namespace D = Game::Display;

namespace {

class DisplayFileValues : public Testing::ViewTest {};

TEST_F(DisplayFileValues, StoredViewIsUsedAsItStands)
{
    // LoadView is given no grid row, it follows from the zoom: 17 lies above 2^4 and not above
    // 2^5, which gives row 5.
    D::LoadView(17, -250, 4000);
    EXPECT_EQ(D::ZoomScale, 17);
    EXPECT_EQ(D::GridLineIndex, 5);
    EXPECT_EQ(D::OffsetX, -250);
    EXPECT_EQ(D::OffsetY, 4000);
}

TEST_F(DisplayFileValues, DamagedViewIsClamped)
{
    struct Case {
        double zoom;
        int expectedZoom, expectedIndex;
    };
    // The largest zoom, 256, goes with the last grid row, 8. NaN compares false with either bound,
    // yet it has to end at 1.
    for (const Case c : {Case{0, 1, 0}, {-3, 1, 0}, {300, 256, 8}, {1e30, 256, 8}, {NAN, 1, 0}}) {
        D::LoadView(c.zoom, 1e30, NAN);
        EXPECT_EQ(D::ZoomScale, c.expectedZoom) << c.zoom;
        EXPECT_EQ(D::GridLineIndex, c.expectedIndex) << c.zoom;
        EXPECT_EQ(D::OffsetY, 0);
        D::UpdateOffsetX(1000000); // panning from a clamped offset stays defined
        EXPECT_GT(D::OffsetX, 0);
    }
}

TEST_F(DisplayFileValues, SymbolValuesComeIntoTheirRanges)
{
    EXPECT_EQ(D::ClampSymbolSize(0), 8);
    EXPECT_EQ(D::ClampSymbolSize(16), 16);
    // Sizes go in steps of 8, so 21 becomes 24, 3 away, and not 16, 5 away.
    EXPECT_EQ(D::ClampSymbolSize(21), 24);
    EXPECT_EQ(D::ClampSymbolSize(1000), 32);
    EXPECT_EQ(D::ClampSymbolScale(0.0), 1.0);
    EXPECT_EQ(D::ClampSymbolScale(1.5), 1.5);
    EXPECT_EQ(D::ClampSymbolScale(9.0), 2.0);
    EXPECT_EQ(D::ClampSymbolScale(NAN), 1.0);
    EXPECT_EQ(D::ClampSymbolThickness(0), 1);
    EXPECT_EQ(D::ClampSymbolThickness(7), 3);
    EXPECT_EQ(D::ClampSymbolSet(-1), 0);
    EXPECT_EQ(D::ClampSymbolSet(3), 3);
    EXPECT_EQ(D::ClampSymbolSet(99), 4);
    EXPECT_EQ(D::ClampGridLineIndex(-1), 0);
    EXPECT_EQ(D::ClampGridLineIndex(9), 8);
}

} // namespace
