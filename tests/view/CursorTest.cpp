/*
 * Checks the map cursor: where its point lies in map and screen coordinates, the cross and
 * coordinate texts it paints, the line and readout to a selected unit, and the name of the depth
 * band under it. A test sets the view and the point through shared namespace variables, paints on
 * a black canvas and compares regions of pixels with text drawn separately at the expected places.
 * In the default view the map origin is at pixel (463, 336), one pixel is one map unit, and map y
 * grows upward. The depth tests swap in a map source of their own, which has to be cleared again
 * after each test.
 */
#include "ImageProbe.h"
#include "ViewFixture.h"
#include "TestMainCommon.h"
#include "maps/Map.h"
#include "model/UnitPlacement.h"
#include "shell/RepeatingFailures.h"
#include "view/MapText.h"
#include "view/ScreenTransform.h"

#include <QPainter>

namespace D = Game::Display;
namespace Cursor = Game::Display::Cursor;
using Testing::PaintedBox;

namespace {

class MapCursor : public Testing::ViewModelTest {
protected:
    void SetUp() override
    {
        ViewModelTest::SetUp();
        D::ShowDepths = false; // the depth readout has tests of its own
        Cursor::SetDepthMapSource({});
    }
    void TearDown() override
    {
        // The source is kept outside the fixture, and DepthReadout's captures `this`; left in
        // place it would point to a destroyed fixture in the next test.
        Cursor::SetDepthMapSource({});
        ViewModelTest::TearDown();
    }
    QImage Draw()
    {
        QImage image = Testing::Canvas();
        QPainter painter(&image);
        Cursor::Draw(painter);
        // Marks the end of one paint pass for the failure log. Tests that draw twice rely on it: a
        // failure that goes on through the next pass is logged once, and one that returns after a
        // good pass is logged again.
        Shell::PaintFailures().EndPass();
        return image;
    }
    // Read when the fixture is constructed, before SetUp runs; a later change of CursorColor does
    // not reach it.
    QColor cursor = D::Colors::CursorColor.ToQColor();
};

TEST_F(MapCursor, PointFollowsTheView)
{
    D::OffsetX = 400;
    D::OffsetY = 300;
    // Map x is 410 - 400 = 10 and map y is 300 - 280 = 20, the subtraction turned round because
    // screen y grows downward. Setting the point does not show the cursor.
    Cursor::SetPoints(410, 280);
    EXPECT_DOUBLE_EQ(Cursor::MapX, 10.0);
    EXPECT_DOUBLE_EQ(Cursor::MapY, 20.0);
    EXPECT_FALSE(D::ShowCursor);
    D::ZoomScale = 4;
    // The map point is what stays when the view changes; Update works the screen point out from
    // it: 400 + 10 * 4 = 440 and 300 - 20 * 4 = 220.
    Cursor::Update();
    EXPECT_EQ(Cursor::ScreenX, 440);
    EXPECT_EQ(Cursor::ScreenY, 220);

    D::ZoomScale = 2;
    D::OffsetX = 0;
    Cursor::MapX = -0.75;
    Cursor::Update();
    // -0.75 * 2 is -1.5, and -1 is expected: rounding down would give -2.
    EXPECT_EQ(Cursor::ScreenX, -1);
}

TEST_F(MapCursor, NewUnitTakesTheShownCursorOnce)
{
    Cursor::SetPoints(473, 326); // (10, 10)
    // A hidden cursor offers no place, although its point is set.
    EXPECT_FALSE(Cursor::TakeForNewUnit().has_value());
    D::ShowCursor = true;
    auto unit = std::make_shared<Game::Unit::CSurfaceUnit>();
    // Placing the unit uses up the cursor: it takes the point and hides the cursor, so a second
    // unit does not land on the same spot.
    Game::Unit::PlaceNewUnit(*unit);
    EXPECT_EQ(unit->Location, QPointF(10, 10));
    EXPECT_FALSE(D::ShowCursor);
    EXPECT_FALSE(Cursor::TakeForNewUnit().has_value());
}

TEST_F(MapCursor, CrossAndCoordinates)
{
    Cursor::SetPoints(473, 316); // (10, 20)
    const QImage image = Draw();
    image.save(Testing::PictureFile(QStringLiteral("korvane-cursor.png")));
    // The arms reach 10 pixels from the centre: columns 463 to 483 and rows 306 to 326. The search
    // area is wider than that, so arms too long to the sides would show.
    EXPECT_EQ(Testing::InkBox(image, cursor, QRect(453, 306, 41, 21)), QRect(463, 306, 21, 21));

    const QFont font = Testing::MapTextFont(12);
    const QString x = QStringLiteral("10.00"), y = QStringLiteral("20.00");
    const double wx = D::TextWidth(font, x), hy = D::TextHeight(font, y);
    // The x text is centred with its baseline 20 pixels above the centre. The y text starts 21
    // pixels to the right, its baseline a third of its height below the centre, less one pixel.
    const QImage expected = Testing::TextImage(
        {{x, QPointF(473 - wx / 2, 316 - 20)}, {y, QPointF(473 + 20 + 1, 316 + hy / 3 - 1)}}, 12, cursor);
    // The expected image holds only texts, so the compared regions must stay clear of the cross.
    EXPECT_TRUE(Testing::SamePixels(image, expected, QRect(400, 270, 60, 30)));  // above the cross, left of it
    EXPECT_TRUE(Testing::SamePixels(image, expected, QRect(485, 296, 80, 30)));  // right of the cross
    EXPECT_FALSE(PaintedBox(image, Qt::black, QRect(485, 296, 80, 30)).isEmpty());
    EXPECT_TRUE(PaintedBox(image, Qt::black, QRect(400, 330, 150, 60)).isEmpty()); // nothing under it unselected
}

TEST_F(MapCursor, CoordinatesKeepTwoDecimalsWhateverTheDistanceUnit)
{
    D::CurrentUnitOfDistance = D::UnitYards;
    D::ZoomScale = 4;
    Cursor::SetPoints(463 - 3, 336 + 5); // (-0.75, -1.25)
    const QImage image = Draw();
    const QFont font = Testing::MapTextFont(12);
    // The whole part is padded to two digits after the sign. Yards would change a range text but
    // must leave map coordinates alone.
    const QString x = QStringLiteral("-00.75");
    const double wx = D::TextWidth(font, x);
    const QImage expected = Testing::TextImage({{x, QPointF(460 - wx / 2, 341 - 20)}}, 12, cursor);
    EXPECT_TRUE(Testing::SamePixels(image, expected, QRect(380, 300, 75, 25)));
    D::CurrentUnitOfDistance = D::UnitNauticalMiles;
}

TEST_F(MapCursor, BearingAndRangeTexts)
{
    const QLocale english(QLocale::English);
    // Three whole digits and one decimal, which a whole number of degrees drops: 90 gives "090
    // deg".
    EXPECT_EQ(D::BearingText(36.8699, english), QStringLiteral("036.9 deg"));
    EXPECT_EQ(D::BearingText(90, english), QStringLiteral("090 deg"));
    EXPECT_EQ(D::BearingText(180, english), QStringLiteral("180 deg"));
    EXPECT_EQ(D::RangeText(5, D::UnitNauticalMiles, english), QStringLiteral("5.0 nmi"));
    // 5 nautical miles are about 10126.9 yards, rounded to 10,127, and exactly 9,260 metres.
    EXPECT_EQ(D::RangeText(5, D::UnitYards, english), QStringLiteral("10,127 yds"));
    EXPECT_EQ(D::RangeText(5, D::UnitMeters, english), QStringLiteral("9,260 m"));
    // 3 is none of the three distance units and gives an empty text.
    EXPECT_EQ(D::RangeText(5, 3, english), QString());
    EXPECT_EQ(D::BearingText(36.8699, QLocale(QLocale::German)), QStringLiteral("036,9 deg"));
}

TEST_F(MapCursor, SelectedUnitGetsPairingLineAndReadout)
{
    Game::Status::SelectedUnit = Add(QPointF(0, 0));
    D::ZoomScale = 10;
    // At zoom 10 the cross is 3 units right of the unit and 4 above it: range 5, bearing atan(3/4)
    // = 36.87 degrees from north.
    Cursor::SetPoints(463 + 30, 336 - 40); // (3, 4)
    D::CurrentUnitOfDistance = D::UnitYards;
    const QImage image = Draw();
    image.save(Testing::PictureFile(QStringLiteral("korvane-cursor-selected.png")));
    // The pairing line runs from the unit at (463, 336) to the cross at (493, 296).
    EXPECT_FALSE(Testing::InkBox(image, Qt::white, QRect(488, 300, 4, 1)).isEmpty());
    // The line moves 3 pixels across for 4 down: at row 300 it is at x 490, at row 305 near x 486,
    // so each 4-pixel probe crosses it.
    EXPECT_FALSE(Testing::InkBox(image, Qt::white, QRect(484, 305, 4, 1)).isEmpty());

    const QFont font = Testing::MapTextFont(12);
    const QString bearing = QStringLiteral("036.9 deg"), range = QStringLiteral("10,127 yds");
    const double hb = D::TextHeight(font, bearing);
    const QImage expected = Testing::TextImage(
        {{bearing, QPointF(493 - D::TextWidth(font, bearing) / 2, 296 + 15 + 12)},
         {range, QPointF(493 - D::TextWidth(font, range) / 2, 296 + 15 + 12 + hb)}},
        12, cursor);
    // At row 312 the line is at x 481 and it moves left from there, while the cross ends at row
    // 306. The region therefore holds text only.
    const QRect rightOfTheLine(486, 312, 80, 38);
    EXPECT_TRUE(Testing::SamePixels(image, expected, rightOfTheLine));
    EXPECT_FALSE(PaintedBox(image, Qt::black, rightOfTheLine).isEmpty());
    D::CurrentUnitOfDistance = D::UnitNauticalMiles;
}

TEST_F(MapCursor, LabelBackgroundsBoxTheReadouts)
{
    D::Colors::BackgroundColor = D::Colors::Color::Rgb(0, 0, 200);
    Cursor::SetPoints(463, 336);
    const QImage plain = Draw();
    D::ShowLabelBackground = true;
    const QImage boxed = Draw();
    const QFont font = Testing::MapTextFont(12);
    const double w = D::TextWidth(font, QStringLiteral("00.00"));
    // The x readout's box: 5 pixels beyond the text on each side, from the font size above the baseline.
    const QRect box = PaintedBox(boxed, Qt::black, QRect(380, 290, 166, 28));
    EXPECT_NEAR(box.left(), 463 - w / 2 - 5, 1);
    EXPECT_NEAR(box.width(), w + 10, 1.5);
    EXPECT_NEAR(box.top(), 336 - 20 - 12, 1);
    // Half of the background's blue 200 over black is 100.
    EXPECT_NEAR(boxed.pixelColor(box.left() + 1, box.top() + 1).blue(), 100, 2); // half-transparent over black
    EXPECT_TRUE(PaintedBox(plain, Qt::black, QRect(380, 290, 166, 28)).width() < box.width());
}

// The depth readout: the map picture is one colour everywhere, the world rectangle is the map's extent.
class DepthReadout : public MapCursor {
protected:
    void SetUp() override
    {
        // Has to come first: the base SetUp switches the depths off and clears the source, which
        // would undo the lines below.
        MapCursor::SetUp();
        D::ShowDepths = true;
        // As large as the view, so a screen point is also a pixel of the picture.
        picture = QImage(926, 672, QImage::Format_RGB32);
        picture.fill(D::Colors::Depth2Color.ToQColor());
        // y is the upper edge and the height counts downward, 10 - 20 = -10. QRectF's own bottom()
        // would say 30, so its contains() does not fit this rectangle.
        boundary = QRectF(-10, 10, 20, 20); // x -10..10, y -10..10
        Cursor::SetDepthMapSource([this](bool useNewMap) -> std::optional<Cursor::DepthMap> {
            askedNewMap = useNewMap;
            return Map();
        });
    }
    // The map whose picture is `picture`.
    Cursor::DepthMap Map()
    {
        // Tests may change `boundary` and `picture` after SetUp without setting the source again,
        // because both are read during the draw. A pixel outside the picture gives no colour.
        return Cursor::DepthMap{boundary, [this](QPoint p) -> std::optional<QColor> {
                                    if (!picture.rect().contains(p))
                                        return std::nullopt;
                                    return picture.pixelColor(p);
                                }};
    }
    // Whether a label is written left of the cross (where only the depth readout goes).
    bool HasLabel(const QImage& image) const
    {
        // Covers the columns from 120 to 21 pixels left of the centre; the cross reaches only 10
        // pixels, so any paint found here is a label.
        return !PaintedBox(image, Qt::black, QRect(Cursor::ScreenX - 120, Cursor::ScreenY - 10, 100, 20)).isEmpty();
    }
    QImage picture;
    QRectF boundary;
    bool askedNewMap = false;
};

TEST_F(DepthReadout, NamesTheBandUnderTheCursor)
{
    // Labels count from 0 and bands from 1: index 1 names band 2, whose colour fills the picture.
    D::DepthLabels[1] = QStringLiteral("Shelf");
    Cursor::SetPoints(463, 336);
    const QImage image = Draw();
    const QFont font = Testing::MapTextFont(12);
    const double w = D::TextWidth(font, QStringLiteral("Shelf")), h = D::TextHeight(font, QStringLiteral("Shelf"));
    const QImage expected =
        Testing::TextImage({{QStringLiteral("Shelf"), QPointF(463 - 17 - 1 - w, 336 + h / 3 - 1)}}, 12, cursor);
    // The text ends 18 pixels left of the centre, at x 445, and the region stops at 450, before
    // the cross begins at 453.
    EXPECT_TRUE(Testing::SamePixels(image, expected, QRect(343, 326, 108, 20)));
    EXPECT_TRUE(HasLabel(image));

    Game::Status::UseNewMap = true;
    Draw();
    EXPECT_TRUE(askedNewMap);
}

// Without a source of its own the readout looks at the map models: here a polygon map, a band-2 depth area over
// its whole extent and a country's name painted over the cursor point, which does not hide the band under it.
TEST_F(DepthReadout, ReadsTheMapModelsByDefault)
{
    Cursor::SetDepthMapSource({});
    namespace M = Game::Map;
    M::TypeOfMap = M::PolygonMap;
    M::MapBoundary = M::MapRect{-10, 10, 20, 20};
    // The numbers are x, y pairs for the four corners. The Id ties the area to the colour of band
    // 2.
    M::DepthPolygons.push_back(M::CDepthPolygon{{-10, 10, 10, 10, 10, -10, -10, -10}, QStringLiteral("Depth2")});
    M::Countries.push_back(M::CCountry{QPointF(0, 0), QStringLiteral("MMMMMMMM")});
    Cursor::SetPoints(463, 336);
    EXPECT_FALSE(HasLabel(Draw())) << "the canvas has not given the picture a size yet";
    M::ResizePicture(926, 672);
    QImage canvas = Testing::Canvas();
    {
        QPainter painter(&canvas);
        // Painted on a canvas of its own to find which pixels the country's name covers; the
        // readout is checked on the images from Draw().
        M::Draw(painter);
    }
    // The cursor on a pixel of the name, within the map's extent.
    const QList<int> onName = Testing::ColumnsOf(canvas, D::Colors::CountryColor.ToQColor(), 333);
    const auto nearest = std::min_element(onName.begin(), onName.end(),
                                          [](int a, int b) { return std::abs(a - 463) < std::abs(b - 463); });
    // Must come before the dereference below: min_element returns end() when the name has no pixel
    // in this row. The 10 pixels keep the cursor within the extent of -10 to 10.
    ASSERT_TRUE(nearest != onName.end() && std::abs(*nearest - 463) <= 10);
    Cursor::SetPoints(*nearest, 333);
    EXPECT_TRUE(HasLabel(Draw()));
    M::DepthPolygons.front().Id = QStringLiteral("Depth9"); // a band of no colour: the background shows
    // The default background equals the colour of band 4 and would be read as that band, so it is
    // changed to a colour that no band has.
    D::Colors::BackgroundColor = D::Colors::Color::Rgb(1, 2, 3);
    EXPECT_FALSE(HasLabel(Draw()));
    M::Reset();
    M::TypeOfMap = M::PolygonMap; // a map read before the canvas sized the picture again
    EXPECT_FALSE(HasLabel(Draw())); // the origin is inside the empty extent, but there is no picture
    EXPECT_TRUE(NewLog().isEmpty()) << "no picture yet is no failure: the canvas has not sized one";
    Game::Map::TypeOfMap = Game::Map::NoMap;
}

// With no map loaded there is nothing under the cursor to name, and nothing has gone wrong.
TEST_F(DepthReadout, NoMapLoadedGivesNoReadoutAndNoLogLine)
{
    Cursor::SetDepthMapSource({});
    Game::Map::TypeOfMap = Game::Map::NoMap;
    Game::Map::MapPicture = QImage();
    Cursor::SetPoints(463, 336);
    EXPECT_FALSE(HasLabel(Draw()));
    EXPECT_FALSE(HasLabel(Draw()));
    EXPECT_TRUE(NewLog().isEmpty());
}

TEST_F(DepthReadout, EdgesCountAsInside)
{
    // 100 pixels are now 10 map units, exactly the edge, and 101 pixels are 10.1, just outside.
    // The second case is the upper left corner.
    D::ZoomScale = 10;
    struct Case {
        QPoint screen;
        bool inside;
    };
    for (const Case c : {Case{{463 + 100, 336}, true}, {{463 - 100, 336 - 100}, true}, {{463 + 101, 336}, false},
                         {{463, 336 + 101}, false}}) {
        Cursor::SetPoints(c.screen.x(), c.screen.y());
        EXPECT_EQ(HasLabel(Draw()), c.inside) << c.screen.x() << "," << c.screen.y();
    }
    boundary = QRectF(); // as after a map reset: only the origin is inside
    Cursor::SetPoints(463, 336);
    EXPECT_TRUE(HasLabel(Draw()));
    Cursor::SetPoints(464, 336);
    EXPECT_FALSE(HasLabel(Draw()));
}

TEST_F(DepthReadout, OnlyDepthColoursGiveALabel)
{
    Cursor::SetPoints(463, 336);
    // The band is found by comparing the pixel's colour with the band colours; land matches none
    // of them.
    picture.fill(D::Colors::MapLandColor.ToQColor());
    EXPECT_FALSE(HasLabel(Draw()));
    picture.fill(D::Colors::BackgroundColor.ToQColor()); // shares its default with band 4
    EXPECT_TRUE(HasLabel(Draw()));
    EXPECT_TRUE(NewLog().isEmpty());
}

TEST_F(DepthReadout, ReadsThePictureOnlyInsideItsBounds)
{
    // An extent this large contains each point tested, so only the bounds of the picture can turn
    // a point away.
    boundary = QRectF(-1e6, 1e6, 2e6, 2e6);
    for (const QPoint p : {QPoint(-5, 300), QPoint(926, 300), QPoint(400, 672), QPoint(400, -1)}) {
        Cursor::SetPoints(p.x(), p.y());
        // Larger than the picture, so that x 926 and y 672, the first column and row past it, are
        // still on the canvas.
        QImage image = Testing::Canvas(QSize(1200, 900));
        QPainter painter(&image);
        Cursor::Draw(painter);
    }
    picture = QImage(10, 10, QImage::Format_RGB32); // a picture smaller than the canvas
    picture.fill(D::Colors::Depth1Color.ToQColor());
    Cursor::SetPoints(463, 336);
    EXPECT_FALSE(HasLabel(Draw()));
    EXPECT_TRUE(NewLog().isEmpty());
}

TEST_F(DepthReadout, MissingPictureOrNameIsLoggedOnceAndDrawsTheRest)
{
    Cursor::SetPoints(468, 331); // (5, 5): inside the map
    ASSERT_TRUE(HasLabel(Draw()));
    // A map that has no picture counts as a failure, whereas having no map loaded stays silent in
    // the test above. The failure ends the depth readout only; the coordinates are still drawn.
    Cursor::SetDepthMapSource([](bool) { return std::optional<Cursor::DepthMap>(Cursor::DepthMap{}); }); // no picture
    const QImage first = Draw();
    Draw();
    EXPECT_EQ(NewLog(), QStringList{QStringLiteral("Exception at Game.Display.Cursor.Draw")});
    EXPECT_FALSE(HasLabel(first));
    EXPECT_FALSE(PaintedBox(first, Qt::black, QRect(468 + 15, 331 - 10, 80, 20)).isEmpty()); // the y readout

    Cursor::SetDepthMapSource([this](bool) { return std::optional<Cursor::DepthMap>(Map()); });
    // This good pass also ends the first failure, so the next one gets a log line of its own.
    EXPECT_TRUE(HasLabel(Draw())); // recovered
    // The picture shows band 2, but the list now stops at band 1, so there is no name to write.
    D::DepthLabels = {QStringLiteral("One")};
    EXPECT_FALSE(HasLabel(Draw()));
    EXPECT_EQ(NewLog().size(), 2);
}

} // namespace
