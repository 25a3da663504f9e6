// The two panels that float over the map: the scale bar's segments and texts by the zoom and the display scale,
// the depth key's rows by the display scale and the map's band names, what each shows when painted, and where
// a panel past the canvas's edge is shown.
#include "ImageProbe.h"
#include "TestMainCommon.h"
#include "ViewFixture.h"

#include "canvas/FloatingPanels.h"
#include "shell/WindowSettings.h"
#include "view/DepthKey.h"
#include "view/MapText.h"
#include "view/ScaleBar.h"
#include "view/ScreenTransform.h"

namespace {

namespace D = Game::Display;

// Adds nothing to the base fixture; it only gives these tests a suite name of their own.
class FloatingPanelsTest : public Testing::ViewTest {};

TEST_F(FloatingPanelsTest, TheScaleBarHasFourSegmentsOfTheScaleBarLengthOfTheZoom)
{
    const struct {
        int zoom;
        int width;
        // Miles at the middle and end marks, which lie two and four segments from the start. At
        // zoom 4, two segments of 60 pixels are 120 / 4 = 30 miles. Widths are whole pixels, so at
        // zoom 65 half a mile is 32 and not 32.5.
        const char *middle, *end;
    } cases[] = {
        {1, 50, "100", "200"}, {2, 50, "50", "100"}, {4, 60, "30", "60"},   {8, 80, "20", "40"},
        {16, 80, "10", "20"},  {17, 34, "4", "8"},   {65, 32, "1", "2"},     {256, 64, "0.5", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        D::ChangeZoom(c.zoom, 926, 672);
        const auto bar = D::ScaleBarNow();
        ASSERT_TRUE(bar.has_value());
        EXPECT_EQ(bar->SegmentWidth, c.width);
        // The segments join without gaps, starting 12 pixels from the panel's left edge.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(bar->Segments.at(std::size_t(i)), QRect(12 + i * c.width, 25, c.width, 15));
        EXPECT_EQ(bar->MiddleText, QString::fromLatin1(c.middle));
        EXPECT_EQ(bar->EndText, QString::fromLatin1(c.end));
        EXPECT_EQ(bar->MiddleLabel.left(), 12 + 2 * c.width - 25) << "centred on the middle mark";
        EXPECT_EQ(bar->EndLabel.left(), 12 + 4 * c.width - 25);
        EXPECT_EQ(bar->UnitLabel, QRect(12, 40, 4 * c.width, 25));
        // The 32 extra pixels are the 12 to the left of the bar and 20 to the right, so zoom 1
        // gives a panel 4 * 50 + 32 = 232 wide.
        EXPECT_EQ(bar->Size, QSize(4 * c.width + 32, 65));
        EXPECT_EQ(bar->FontPoints, 12);
    }
}

TEST_F(FloatingPanelsTest, TheScaleBarWritesTheUsersDecimalsAndGrowsItsTextsWithTheDisplayScale)
{
    D::ChangeZoom(200, 926, 672);
    D::SymbolScale = 1.5;
    const auto bar = D::ScaleBarNow(QLocale(QLocale::German));
    ASSERT_TRUE(bar.has_value());
    // At zoom 200 two segments of 50 pixels are half a mile, a value that shows the locale's
    // decimal comma.
    EXPECT_EQ(bar->MiddleText, QStringLiteral("0,5"));
    EXPECT_EQ(bar->FontPoints, 18);
    EXPECT_EQ(bar->SegmentWidth, 50) << "the bar itself does not grow";
}

// At the largest display scale the numbers and "Nautical Miles" outgrow their boxes: the panel widens to hold
// them, and a user sees each whole, inside the panel.
TEST_F(FloatingPanelsTest, TheScaleBarHoldsItsTextsAtTheLargestDisplayScale)
{
    D::SymbolScale = 2.0;
    for (int zoom : {1, 65, 256}) {
        SCOPED_TRACE(zoom);
        D::ChangeZoom(zoom, 926, 672);
        const auto bar = D::ScaleBarNow();
        ASSERT_TRUE(bar.has_value());
        const int end = 12 + 4 * bar->SegmentWidth;
        // The 20 pixels right of the bar are a minimum here: the panel may be wider when its texts
        // need it, but never narrower.
        EXPECT_GE(bar->Size.width(), end + 20);
        // Red occurs nowhere in the panel's own colours, so a spot left unpainted would stand out
        // in the picture.
        const QImage face = Testing::Render(bar->Size, Qt::red, [&](QPainter& p) { D::DrawScaleBar(p, *bar); });
        // The last number is centred on the bar's end, so its right half lies in this strip above
        // the segments, from the end mark to the panel's edge. Ink in the outermost column would
        // mean a cut digit.
        const QRect numbers = Testing::PaintedBox(face, Qt::white, QRect(end - 1, 0, face.width(), bar->Segments[0].top()));
        ASSERT_FALSE(numbers.isEmpty());
        EXPECT_LT(numbers.right(), face.width() - 1) << "the last number is not cut";
        EXPECT_GT(numbers.top(), 0) << "nor at the top";
        // The search is 20 pixels wider than the label's box on both sides, to catch text that
        // overruns it, and starts one row lower, to stay clear of the bar above. Clipping it to
        // the picture keeps it on existing pixels.
        const QRect unit = Testing::PaintedBox(
            face, Qt::white, bar->UnitLabel.adjusted(-20, 1, 20, 0).intersected(face.rect()));
        EXPECT_GT(unit.left(), 0) << "\"Nautical Miles\" is not cut on the left";
        EXPECT_LT(unit.right(), face.width() - 1) << "nor on the right";
        EXPECT_LT(unit.bottom(), face.height() - 1) << "nor at the bottom";
        face.save(Testing::PictureFile(QStringLiteral("scale_bar_2_%1.png").arg(zoom)));
    }
}

// At their first places the two panels cover no part of each other, at any display scale and zoom.
TEST_F(FloatingPanelsTest, AtTheirFirstPlacesTheScaleBarAndTheDepthKeyDoNotOverlap)
{
    namespace WS = Game::WindowSettings;
    for (double scale : {1.0, 1.5, 2.0})
        for (int zoom : {1, 65, 256}) {
            // Scale and zoom have to be set before the layouts are asked for, since both panel
            // sizes are worked out from the values in force at the call.
            D::SymbolScale = scale;
            D::ChangeZoom(zoom, 926, 672);
            const auto bar = D::ScaleBarNow();
            ASSERT_TRUE(bar.has_value());
            // Only the corner comes from the stored first bounds; the size is the one the panel
            // really has at this scale and zoom.
            const QRect barPlace(WS::FirstScaleBarBounds.topLeft().toPoint(), bar->Size);
            const QRect keyPlace(WS::FirstDepthKeyBounds.topLeft().toPoint(), D::DepthKeyNow().Size);
            EXPECT_FALSE(barPlace.intersects(keyPlace)) << scale << " " << zoom;
        }
}

TEST_F(FloatingPanelsTest, AGridRowPastTheTableGivesNoBar)
{
    D::GridLineIndex = 9; // only a damaged player settings file brings one
    // The bad index is caught inside: the caller gets an empty result and the log one entry, so
    // whoever draws the bar must check for a value first.
    EXPECT_EQ(D::ScaleBarNow(), std::nullopt);
    EXPECT_EQ(NewLog(), QStringList{QStringLiteral("Exception at Game.Display.ScaleBarSegmentInForce")});
}

TEST_F(FloatingPanelsTest, TheScaleBarShowsWhiteAndBlackSegmentsInTurnWithTheirMiles)
{
    const auto bar = D::ScaleBarNow();
    ASSERT_TRUE(bar.has_value());
    const QImage face = Testing::Render(bar->Size, Qt::red, [&](QPainter& p) { D::DrawScaleBar(p, *bar); });
    for (int i = 0; i < 4; ++i) {
        // Samples the middle of each segment, at x 37, 87, 137 and 187. This relies on the
        // fixture's starting zoom giving segments of 50 pixels.
        const QColor inside = face.pixelColor(12 + i * 50 + 25, 32);
        EXPECT_EQ(inside, i % 2 == 0 ? QColor(Qt::white) : QColor(Qt::black)) << i;
    }
    EXPECT_EQ(face.pixelColor(12, 32), QColor(Qt::black)) << "the first segment's border";
    EXPECT_EQ(Testing::InkBox(face, Qt::red, face.rect()), QRect()) << "the panel is painted whole";
    // The box is clipped to the 25 rows above the bar, so the black segments below cannot pass for
    // the digits.
    const QRect middle = Testing::InkBox(face, Qt::black, bar->MiddleLabel.intersected(QRect(0, 0, 232, 25)));
    ASSERT_FALSE(middle.isEmpty()) << "\"100\" above the middle mark";
    // The middle mark is at 12 + 2 * 50 = 112. Glyphs are seldom symmetrical, so the ink may be
    // off by 3 pixels.
    EXPECT_NEAR(middle.center().x(), 112, 3);
    EXPECT_FALSE(Testing::InkBox(face, Qt::black, bar->UnitLabel).isEmpty());
}

// The design's boxes grown by the display scale; where a text needs more room than its box (the bold title, a
// long band name) the box and the card widen to hold it, so nothing is cut.
TEST_F(FloatingPanelsTest, TheDepthKeyGrowsWithTheDisplayScaleAndHoldsItsTexts)
{
    const struct {
        double scale;
        QSize size; // the design's, grown
        QRect title, firstSwatch, firstName;
        // Each top is the design's value times the scale, cut to a whole pixel, and not a sum of
        // rounded steps: at 1.5, 25 gives 37 and 63 gives 94. Adding up a rounded row height would
        // drift down the card.
        std::array<int, 5> rowTops;
    } cases[] = {
        {1.0, {165, 127}, {5, 5, 155, 20}, {5, 25, 50, 20}, {60, 25, 100, 20}, {25, 44, 63, 82, 101}},
        {1.5, {247, 190}, {5, 5, 232, 30}, {7, 37, 75, 30}, {90, 37, 150, 30}, {37, 66, 94, 123, 151}},
        {2.0, {330, 254}, {5, 5, 310, 40}, {10, 50, 100, 40}, {120, 50, 200, 40}, {50, 88, 126, 164, 202}},
    };
    // The list holds its own copy of the current labels, so assigning D::DepthLabels inside the
    // loop does not disturb the names still to be tried. The second set has a name far too long
    // for its box.
    for (const QStringList& names : {D::DepthLabels, QStringList{"0-50 m", "50-200 m", "200-1000 m",
                                                                 "1000 m to the bottom of the deepest trench"}}) {
        D::DepthLabels = names;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.scale);
            D::SymbolScale = c.scale;
            const D::DepthKeyLayout key = D::DepthKeyNow();
            // Measures with the font size of the layout under test, so the room expected grows
            // along with the scale.
            const auto needed = [&](const QString& text, bool bold) {
                return D::TextWidth(D::PanelFont(key.FontPoints, bold), text);
            };
            EXPECT_EQ(key.Size.height(), c.size.height());
            EXPECT_EQ(key.Title.topLeft(), c.title.topLeft());
            EXPECT_EQ(key.Title.height(), c.title.height());
            EXPECT_GE(key.Title.width(), std::max<double>(c.title.width(), needed("WATER DEPTH KEY", true)));
            EXPECT_EQ(key.Swatches[0], c.firstSwatch);
            EXPECT_EQ(key.Names[0].topLeft(), c.firstName.topLeft());
            double longest = c.firstName.width();
            for (const QString& name : key.Labels)
                longest = std::max(longest, needed(name, false));
            EXPECT_GE(key.Names[0].width(), longest);
            // The card takes the widest of three: the design's width, the bold title plus 12, and
            // the name boxes plus a scaled margin. QRect's right() is the last column inside,
            // hence the + 1. At scale 1 the unwidened names give 159 + 1 + 5 = 165, the design's
            // own width.
            EXPECT_EQ(key.Size.width(), std::max({c.size.width(), int(std::ceil(needed("WATER DEPTH KEY", true))) + 12,
                                                  key.Names[0].right() + 1 + int(5 * c.scale)}));
            // The title's side margins stay at 5 pixels at every scale. At 1.5 an unwidened card
            // therefore gives 247 - 10 = 237, more than the grown 232, so the check above asks
            // only for a minimum.
            EXPECT_EQ(key.Title.width(), key.Size.width() - 10) << "centred over the card";
            for (std::size_t band = 0; band < 5; ++band) {
                EXPECT_EQ(key.Swatches[band].top(), c.rowTops[band]);
                EXPECT_EQ(key.Names[band].top(), c.rowTops[band]);
            }
            EXPECT_EQ(key.FontPoints, 12 * c.scale);

            // What a user sees: the title and the names stop short of the card's border on both sides.
            const QImage face = Testing::Render(key.Size, Qt::red, [&](QPainter& p) { D::DrawDepthKey(p, key); });
            // Leaves out two pixels all round, so that the card's border is not taken for text.
            const QRect inside(2, 2, key.Size.width() - 4, key.Size.height() - 4);
            const QRect title = Testing::PaintedBox(face, Qt::white, key.Title.intersected(inside));
            EXPECT_GT(title.left(), inside.left()) << "the title is not cut on the left";
            EXPECT_LT(title.right(), inside.right()) << "nor on the right";
            // The fourth name is the overlong one in the second set, and so the likeliest to reach
            // the border.
            const QRect lastName = Testing::PaintedBox(face, Qt::white, key.Names[3].intersected(inside));
            EXPECT_LT(lastName.right(), inside.right());
            face.save(Testing::PictureFile(QStringLiteral("depth_key_%1_%2.png").arg(c.scale).arg(names.size())));
        }
    }
}

TEST_F(FloatingPanelsTest, TheDepthKeyShowsTheDepthColoursWithTheMapsBandNames)
{
    // Only two of the five bands get a name, so the others must come out with empty labels instead
    // of failing on the short list.
    D::DepthLabels = QStringList{QStringLiteral("0-50 m"), QStringLiteral("50-200 m")};
    // A colour set just before the layout is made shows that the key follows the colours in force.
    D::Colors::Depth3Color = D::Colors::Color::Rgb(10, 200, 30);
    const D::DepthKeyLayout key = D::DepthKeyNow();
    EXPECT_EQ(key.Labels[0], QStringLiteral("0-50 m"));
    EXPECT_EQ(key.Labels[2], QString()) << "a band the map names not";

    const QImage face = Testing::Render(key.Size, Qt::red, [&](QPainter& p) { D::DrawDepthKey(p, key); });
    // Bands count from 1 and the layout's arrays from 0, so band 3, with the changed colour, is
    // swatch 2.
    for (int band = 1; band <= 5; ++band) {
        const QRect swatch = key.Swatches[std::size_t(band - 1)];
        EXPECT_EQ(face.pixelColor(swatch.center()), D::Colors::DepthColor(band)->ToQColor()) << band;
    }
    EXPECT_EQ(face.pixelColor(150, 120), QColor(Qt::white)) << "the card";
    EXPECT_FALSE(Testing::InkBox(face, Qt::black, key.Names[0]).isEmpty());
    // Rows are 20 pixels high but only 19 apart, so neighbouring boxes share a row of pixels.
    // Shrinking the box by one on each side keeps the neighbours' edges out.
    EXPECT_TRUE(Testing::InkBox(face, Qt::black, key.Names[2].adjusted(1, 1, -1, -1)).isEmpty());
}

TEST_F(FloatingPanelsTest, APanelPastAnEdgeOfTheCanvasIsShownInsideIt)
{
    const QSize canvas(800, 600);
    const struct {
        // The panel keeps its size and only its corner moves. Past the right and bottom edges it
        // becomes 800 - 192 = 608 and 600 - 65 = 535, and a negative corner becomes 0. For the
        // oversized panel 800 - 900 would be -100, so the limit at 0 has to win.
        QRect wanted, shown;
    } cases[] = {
        {{25, 25, 192, 65}, {25, 25, 192, 65}},
        {{700, 580, 192, 65}, {608, 535, 192, 65}},
        {{-40, -10, 192, 65}, {0, 0, 192, 65}},
        {{5000, -300, 165, 127}, {635, 0, 165, 127}},
        {{300, 300, 900, 700}, {0, 0, 900, 700}}, // larger than the canvas: its top left corner shows
    };
    for (const auto& c : cases)
        EXPECT_EQ(D::KeepInside(c.wanted, canvas), c.shown) << c.wanted.x() << "," << c.wanted.y();
}

} // namespace
