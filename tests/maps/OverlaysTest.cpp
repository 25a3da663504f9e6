/*
 * Fills the global lists of overlay shapes, paints them on a plain canvas and reads single pixels
 * or the painted box to check side, colour, size, rotation, transparency, dashes and faults. The
 * canvas is mostly black, so ink is whatever is not black. The world origin is at the canvas
 * centre, and a shape without a location of its own is centred there, which is why so many checks
 * look at pixel (100, 75).
 */
#include "MapsFixture.h"

#include <QElapsedTimer>

namespace C = Game::Display::Colors;
using Testing::Rgb;

namespace {

// Overlay shapes on a black canvas, the world origin at canvas pixel (100, 75).
class Overlays : public Testing::MapsTest {
protected:
    // The base sets the offsets to 0, so it has to run before they are moved to the centre.
    void SetUp() override
    {
        MapsTest::SetUp();
        Game::Display::OffsetX = 100;
        Game::Display::OffsetY = 75;
    }
    // The box is filled so that its centre pixel tells whether it was painted at all.
    static MiscBox::cMiscBox Box(const char* side = "All", const char* color = "Overlay1")
    {
        MiscBox::cMiscBox box;
        box.Side = side;
        box.ColorName = color;
        box.IsFilled = true;
        return box;
    }
    QImage Boxes() const { return Render([](QPainter& g) { MiscBox::Draw(g); }, Qt::black); }
};

// The referee showing All sees every side; showing one side leaves that side's shapes and those
// marked All. A player showing All still does not see Blue's shapes. Sides are compared without
// regard to case, as the row with "red" shows.
TEST_F(Overlays, TheSideRuleShowsEachShapeToWhoMaySeeIt)
{
    struct Case {
        bool referee;
        const char* shown;
        const char* side;
        bool painted;
    };
    const Case cases[] = {
        {true, "All", "All", true},    {true, "All", "Blue", true},   {true, "All", "Red", true},
        {true, "All", "Neutral", true}, {true, "Blue", "All", true},  {true, "Blue", "Blue", true},
        {true, "Blue", "Red", false},  {true, "Blue", "Neutral", false}, {false, "Red", "All", true},
        {false, "Red", "red", true},   {false, "Red", "Blue", false}, {false, "All", "Blue", false},
    };
    for (const Case& c : cases) {
        Game::Status::IsRefereeMode = c.referee;
        Game::Display::ShowSide = c.shown;
        MiscBox::Boxes = {Box(c.side)};
        EXPECT_EQ(At(Boxes(), 100, 75) != QColor(Qt::black), c.painted) << c.referee << c.shown << c.side;
    }
}

TEST_F(Overlays, ColourNamesPickDisplayColoursAndAnythingElseIsBlack)
{
    MiscBox::Boxes = {Box("All", "overlay3")};
    EXPECT_EQ(At(Boxes(), 100, 75), Rgb(C::Overlay3Color));
    MiscBox::Boxes = {Box("All", "Overlay1"), Box("All", "Purple")};
    // Moved 40 pixels to the right, the second box does not overlap the first, which is 25 wide.
    MiscBox::Boxes[1].Location = QPointF(40, 0);
    // An unknown colour name must give true black. With the background colour set to (9, 9, 9) and
    // the canvas white, neither of those can be mistaken for it.
    C::BackgroundColor = C::Color::Rgb(9, 9, 9);
    const QImage canvas = Render([](QPainter& g) { MiscBox::Draw(g); }, Qt::white);
    EXPECT_EQ(At(canvas, 100, 75), Rgb(C::Overlay1Color));
    EXPECT_EQ(At(canvas, 140, 75), QColor(Qt::black));
    for (const char* name : {"Blue", "Red", "Neutral", "Overlay2", "Overlay4"}) {
        MiscBox::Boxes = {Box("All", name)};
        EXPECT_NE(At(Boxes(), 100, 75), QColor(Qt::black)) << name;
    }
}

// The size on screen is the size times the zoom, divided by the map scale: 25 x 4 / 2 = 50 pixels.
// The tolerance of 2 leaves room for the outline.
TEST_F(Overlays, OvalsAndBoxesAreSizedByZoomOverTheMapScale)
{
    struct Case {
        int zoom;
        double scale;
        int width, height;
    };
    for (const Case& c : {Case{4, 1.0, 100, 40}, Case{4, 2.0, 50, 20}, Case{1, 1.0, 25, 10}}) {
        Game::Display::ZoomScale = c.zoom;
        NewMap::MapScale = c.scale;
        MiscBox::Boxes = {Box()};
        MiscBox::Boxes[0].Width = 25;
        MiscBox::Boxes[0].Height = 10;
        const QRect box = PaintedBox(Boxes(), Qt::black, QRect(0, 0, 200, 150));
        EXPECT_NEAR(box.width(), c.width, 2) << c.zoom << " " << c.scale;
        EXPECT_NEAR(box.height(), c.height, 2) << c.zoom << " " << c.scale;
        MiscOval::Ovals = {MiscOval::cMiscOval{}};
        MiscOval::Ovals[0].Width = 25;
        MiscOval::Ovals[0].Height = 10;
        const QImage oval = Render([](QPainter& g) { MiscOval::Draw(g); }, Qt::black);
        EXPECT_NEAR(PaintedBox(oval, Qt::black, oval.rect()).width(), c.width, 2);
        EXPECT_EQ(At(oval, 100, 75), QColor(Qt::black)); // unfilled: the outline alone
    }
    NewMap::MapScale = 0; // a scale the readers refuse: nothing is sized by it
    EXPECT_TRUE(PaintedBox(Boxes(), Qt::black, QRect(0, 0, 200, 150)).isEmpty());
    EXPECT_TRUE(NewLog().isEmpty());
}

TEST_F(Overlays, ARotationTurnsAShapeAboutItsCentre)
{
    MiscBox::Boxes = {Box()};
    MiscBox::Boxes[0].Width = 40;
    MiscBox::Boxes[0].Height = 10;
    MiscBox::Boxes[0].Rotation = 90;
    const QRect box = PaintedBox(Boxes(), Qt::black, QRect(0, 0, 200, 150));
    EXPECT_NEAR(box.width(), 10, 2);
    EXPECT_NEAR(box.height(), 40, 2);
    // The centre must stay on row 75; a turn about a corner would move it.
    EXPECT_NEAR(box.center().y(), 75, 1);
}

TEST_F(Overlays, TransparencyActsOnTheFillOnlyAndIsClampedToWhatCanBePainted)
{
    const QColor color = Rgb(C::Overlay1Color);
    // Over black, a colour painted at some opacity is simply the colour times that opacity.
    const auto blended = [&](double opacity) {
        return QColor(qRound(color.red() * opacity), qRound(color.green() * opacity), qRound(color.blue() * opacity));
    };
    struct Case {
        std::int64_t transparency;
        double opacity;
    };
    // Transparency is a percentage, so 30 leaves an opacity of 0.7. Values outside 0 to 100 act as
    // the nearest end: 150 like 100, and -40 like 0.
    for (const Case& c : {Case{0, 1.0}, Case{30, 0.7}, Case{100, 0.0}, Case{150, 0.0}, Case{-40, 1.0}}) {
        MiscBox::Boxes = {Box()};
        MiscBox::Boxes[0].Transparency = c.transparency;
        const QImage canvas = Boxes();
        const QColor fill = At(canvas, 100, 75), expected = blended(c.opacity);
        EXPECT_NEAR(fill.red(), expected.red(), 2) << c.transparency;
        EXPECT_NEAR(fill.green(), expected.green(), 2) << c.transparency;
        // The box is 25 wide about column 100 and so begins at 87.5, which puts column 87 on its
        // outline.
        EXPECT_EQ(At(canvas, 87, 75), color) << c.transparency; // the outline stays opaque
    }
    MiscPolygon::Polygons = {MiscPolygon::cMiscPolygon{}};
    MiscPolygon::cMiscPolygon& polygon = MiscPolygon::Polygons[0];
    // The corners are x and y in turn, a square of 40 about the origin, so its left edge runs
    // along column 80, the one probed below.
    polygon.Locations = {-20, 20, 20, 20, 20, -20, -20, -20};
    polygon.IsFilled = true;
    polygon.Transparency = 30;
    const QImage canvas = Render([](QPainter& g) { MiscPolygon::Draw(g); }, Qt::black);
    EXPECT_NEAR(At(canvas, 100, 75).red(), blended(0.7).red(), 2);
    EXPECT_EQ(At(canvas, 80, 75), color);
    polygon.IsFilled = false;
    EXPECT_EQ(At(Render([](QPainter& g) { MiscPolygon::Draw(g); }, Qt::black), 100, 75), QColor(Qt::black));
}

TEST_F(Overlays, DashesAreScreenPixelsAtEveryWidthAndTinyOnesCannotHang)
{
    // Collects the lengths of alternating inked and empty stretches along row 75. A length is
    // stored only when the ink changes, so the last stretch is never stored and a solid line gives
    // an empty list.
    const auto runs = [&](const QImage& image) {
        QList<int> lengths;
        bool on = false;
        int length = 0;
        for (int x = 20; x < 180; ++x) {
            const bool ink = At(image, x, 75) != QColor(Qt::black);
            if (ink != on && length > 0) {
                lengths << length;
                length = 0;
            }
            on = ink;
            ++length;
        }
        // The line starts at column 0 with a period of 12, so the scan from 20 meets the gap at 20
        // to 23 first. That one is dropped, and the list begins with the dash at 24 to 31.
        return lengths.mid(1, 6); // whole runs away from the ends
    };
    MiscLine::Lines = {MiscLine::cMiscLine{}};
    MiscLine::Lines[0].Locations = {-100, 0, 100, 0};
    MiscLine::Lines[0].Dash = 8;
    MiscLine::Lines[0].Spacing = 4;
    // Qt measures a pen's dash pattern in pen widths: a dash of 8 passed on unconverted would come
    // out 24 pixels long at a thickness of 3.
    for (int thickness : {1, 3}) {
        Game::Display::SymbolThickness = thickness;
        EXPECT_EQ(runs(Render([](QPainter& g) { MiscLine::Draw(g); }, Qt::black)), QList<int>({8, 4, 8, 4, 8, 4}))
            << thickness;
    }
    MiscLine::Lines[0].Dash = MiscLine::Lines[0].Spacing = 0;
    EXPECT_TRUE(runs(Render([](QPainter& g) { MiscLine::Draw(g); }, Qt::black)).isEmpty()); // solid

    // The line is two million pixels long and its dash period 2e-12, which would make about 1e18
    // dashes if each were worked out.
    MiscLine::Lines[0].Locations = {-1e6, 0, 1e6, 0};
    MiscLine::Lines[0].Dash = 1e-12;
    MiscLine::Lines[0].Spacing = 1e-12;
    QElapsedTimer timer;
    timer.start();
    Render([](QPainter& g) { MiscLine::Draw(g); }, Qt::black);
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST_F(Overlays, LabelsScaleWithTheSymbolScaleNotTheZoom)
{
    MiscLabel::Labels = {MiscLabel::cMiscLabel{}};
    MiscLabel::Labels[0].Name = "Minefield";
    MiscLabel::Labels[0].FontSize = 18;
    const QRect eighteen = PaintedBox(Render([](QPainter& g) { MiscLabel::Draw(g); }, Qt::black), Qt::black,
                                      QRect(0, 0, 200, 150));
    // A size of 12 at a symbol scale of 1.5 equals 18 at a scale of 1, so both boxes must match.
    // The zoom of 64 would show at once if it played any part.
    MiscLabel::Labels[0].FontSize = 12;
    Game::Display::SymbolScale = 1.5;
    Game::Display::ZoomScale = 64;
    const QRect scaled = PaintedBox(Render([](QPainter& g) { MiscLabel::Draw(g); }, Qt::black), Qt::black,
                                    QRect(0, 0, 200, 150));
    EXPECT_EQ(eighteen.size(), scaled.size());
    MiscLabel::Labels[0].FontSize = 0;
    EXPECT_TRUE(PaintedBox(Render([](QPainter& g) { MiscLabel::Draw(g); }, Qt::black), Qt::black,
                           QRect(0, 0, 200, 150)).isEmpty());
}

// The painter works in list order and gives up at the path of five numbers: the line before it, on
// row 75 - 20 = 55, is painted, and the one after it, on row 95, is not. The labels have their own
// painter and still appear.
TEST_F(Overlays, AnOddPathStopsItsPainterOnlyAndIsLoggedOnce)
{
    MiscLine::Lines = {MiscLine::cMiscLine{}, MiscLine::cMiscLine{}, MiscLine::cMiscLine{}};
    MiscLine::Lines[0].Locations = {-50, 20, 50, 20};
    MiscLine::Lines[1].Locations = {1, 2, 3, 4, 5};
    MiscLine::Lines[2].Locations = {-50, -20, 50, -20};
    MiscLabel::Labels = {MiscLabel::cMiscLabel{}};
    // Each Render ends a paint pass, so the same failure comes back in three passes but may be
    // logged only once.
    for (int paint = 0; paint < 3; ++paint) {
        const QImage canvas = Render([](QPainter& g) {
            MiscLine::Draw(g);
            MiscLabel::Draw(g);
        }, Qt::black);
        EXPECT_NE(At(canvas, 100, 55), QColor(Qt::black));
        EXPECT_EQ(At(canvas, 100, 95), QColor(Qt::black));
        // The area covers rows 60 to 89, between the two line rows, so ink found there is the
        // label's.
        EXPECT_FALSE(PaintedBox(canvas, Qt::black, QRect(60, 60, 80, 30)).isEmpty());
    }
    EXPECT_EQ(NewLog(), QStringList{"Exception at MiscLine.Draw"});
}

} // namespace
