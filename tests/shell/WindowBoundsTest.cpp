// Where the main window opens from the bounds stored in config.json: whatever a file holds, the window is big
// enough to be seen and used, no bigger than its screen, and on a screen.
#include "shell/WindowSettings.h"

#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

namespace {

// The primary screen less a task bar, one to its right, and one to its left in negative coordinates.
const QList<QRect> Desk{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1024), QRect(-1280, 200, 1280, 800)};
const QSize Minimum(200, 100);

struct BoundsCase {
    const char* name;
    QRectF stored;
    QList<QRect> screens;
    QRect opens;
};

class OnScreen : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(OnScreen, OpensWhereItCanBeSeen)
{
    EXPECT_EQ(Game::WindowSettings::OnScreen(GetParam().stored, Minimum, GetParam().screens), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(
    WindowBounds, OnScreen,
    ::testing::Values(
        BoundsCase{"FirstBoundsStay", {20, 20, 1125, 850}, Desk, {20, 20, 1125, 850}},
        BoundsCase{"OnTheSecondScreenStays", {2000, 100, 1125, 850}, Desk, {2000, 100, 1125, 850}},
        BoundsCase{"OnTheLeftScreenStays", {-1200, 250, 1000, 700}, Desk, {-1200, 250, 1000, 700}},
        BoundsCase{"FractionsRoundToWholePixels", {20.6, 20.4, 1125.5, 850.4}, Desk, {21, 20, 1126, 850}},
        BoundsCase{"SubPixelSizeGrowsToTheMinimum", {20, 20, 0.4, 0.4}, Desk, {20, 20, 200, 100}},
        BoundsCase{"HugeSizeShrinksToItsScreen", {20, 20, 100000, 100000}, Desk, {0, 0, 1920, 1040}},
        BoundsCase{"FarLeftLandsOnTheLeftScreen", {-3000, 20, 1125, 850}, Desk, {-1280, 200, 1125, 800}},
        BoundsCase{"FarOffLandsOnTheNearestScreen", {999999, 999999, 1125, 850}, Desk, {2075, 174, 1125, 850}},
        BoundsCase{"HangingOverAnEdgeIsPulledIn", {2500, -40, 1125, 850}, Desk, {2075, 0, 1125, 850}},
        BoundsCase{"AcrossTwoScreensGoesToTheOneHoldingMore", {1500, 100, 1125, 850}, Desk, {1920, 100, 1125, 850}},
        BoundsCase{"OffTheOnlyScreen", {-3000, 999999, 0.4, 0.4}, {QRect(0, 0, 800, 600)}, {0, 500, 200, 100}},
        BoundsCase{"WithoutScreensOnlyTheSizeIsSeenTo", {-3000, 20, 0.4, 0.4}, {}, {-3000, 20, 200, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowBounds, AtLeastOnePixelWhateverTheMinimum)
{
    EXPECT_EQ(Game::WindowSettings::OnScreen({20, 20, 0.4, 0}, QSize(0, 0), Desk), QRect(20, 20, 1, 1));
}

} // namespace
