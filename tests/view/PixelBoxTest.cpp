// Boxes set straight into the picture are the painter's fillRect, as the labels fill them (set straight where the
// box can be, else through the painter): random boxes with corners anywhere, sides of no size or negative, in
// opaque and see-through colours, under no clip, a clip of one pixel or of nothing; nothing is set outside.
#include "view/PixelBox.h"

#include "PixelCases.h"

#include <gtest/gtest.h>

namespace {

TEST(PixelBox, BoxesAnywhereAreThePaintersFillsInsideTheirClip)
{
    std::mt19937 random(31);
    std::uniform_int_distribution<int> channel(0, 255), kind(0, 3);
    const QSize size(40, 36);
    int setStraight = 0;
    for (int trial = 0; trial < 6000; ++trial) {
        const double x = Testing::AnyCoordinate(random, size.width()), y = Testing::AnyCoordinate(random, size.height());
        const double w = kind(random) == 0 ? Testing::AnyCoordinate(random, size.width())
                                           : std::uniform_real_distribution<double>(-3, 30)(random);
        const double h = kind(random) == 0 ? Testing::AnyCoordinate(random, size.height())
                                           : std::uniform_real_distribution<double>(-3, 30)(random);
        const QRectF box(x, y, w, h);
        const int alpha = kind(random) == 0 ? 255 : channel(random);
        const QColor color(channel(random), channel(random), channel(random), alpha);
        const QRect clip = Testing::AnyClip(random, size);
        Testing::GuardedPicture painted(size, qRgb(0x46, 0x46, 0x46)), set = painted;
        Testing::PaintOn(painted, clip, [&](QPainter& g) { g.fillRect(box, color); });
        Testing::PaintOn(set, clip, [&](QPainter& g) {
            if (Game::SymbolGenerator::SetBox(g, box, color))
                ++setStraight;
            else
                g.fillRect(box, color);
        });
        ASSERT_TRUE(set.GuardsKept()) << "trial " << trial;
        ASSERT_EQ(set.Differing(painted), 0) << "trial " << trial << ": " << x << ", " << y << " " << w << " x " << h;
    }
    EXPECT_GT(setStraight, 3000) << "most boxes are set straight";
}

} // namespace
