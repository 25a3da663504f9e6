/*
 * Paints whole frames of the polygon map and the layered map and checks which layer ends up on
 * top. Both maps live in global state: a fixture sets the offsets and fills the lists, by loading
 * a small JSON map or by pushing areas directly, and Frame() runs one repaint over a black canvas.
 * A painter can keep its rendered picture between repaints, so the number of Frame() calls before
 * a check matters. The picture has a size of its own beside the canvas size, and without one the
 * map paints nothing.
 */
#include "MapsFixture.h"
#include "TestMainCommon.h"
#include "maps/MercatorPolygon.h"
#include "maps/NewMapReader.h"

namespace M = Game::Map;
namespace C = Game::Display::Colors;
using Testing::Rgb;

namespace {

// A polygon map 100 by 80 miles, viewed at zoom 1 with the world origin at the canvas centre (100, 75):
// a band-2 depth area from x 40 to 160 and y 30 to 120, a land square from (100, 55) to (120, 75) and a border
// from (70, 105) to (90, 105); the boundary runs from (50, 35) to (150, 115).
class PolygonFrame : public Testing::MapsTest {
protected:
    void SetUp() override
    {
        MapsTest::SetUp();
        Game::Display::OffsetX = 100;
        Game::Display::OffsetY = 75;
        // Coordinates in the document have y upward: the land corner (20, 20) falls on pixel (100
        // + 20, 75 - 20) = (120, 55). Loading also sets TypeOfMap to PolygonMap, without which
        // M::Draw would paint nothing.
        M::MercatorPolygon::LoadMapData(Doc(R"({"Scale": 1, "Width": 100, "Height": 80,
            "Depths": [{"Path": [-60, 45, 60, 45, 60, -45, -60, -45], "Id": "Depth2"}],
            "Land": [{"Path": [0, 0, 20, 0, 20, 20, 0, 20]}],
            "Borders": [{"Path": [-30, -30, -10, -30]}]})"));
    }
    // Black marks a pixel that no painter touched, which keeps it apart from BackgroundColor, the
    // colour of a cleared picture.
    QImage Frame() const
    {
        return Render([](QPainter& g) { M::Draw(g); }, Qt::black);
    }
};

// The probes sit where layers overlap: (110, 65) is in land lying on the depth area, (80, 105) is
// on a border crossing it, and the last four are on the sides of the boundary, which run over it
// too. (20, 20) is outside them all.
TEST_F(PolygonFrame, PaintsDepthsUnderLandUnderBordersUnderTheBoundary)
{
    const QImage canvas = Frame();
    EXPECT_EQ(At(canvas, 110, 65), Rgb(C::MapLandColor));
    EXPECT_EQ(At(canvas, 100, 65), Rgb(C::MapCoastColor));
    EXPECT_EQ(At(canvas, 60, 100), Rgb(C::Depth2Color));
    EXPECT_EQ(At(canvas, 20, 20), Rgb(C::BackgroundColor));
    EXPECT_EQ(At(canvas, 80, 105), Rgb(C::MapBorderColor));
    EXPECT_EQ(At(canvas, 50, 60), Rgb(C::MapCoastColor));
    EXPECT_EQ(At(canvas, 150, 60), Rgb(C::MapCoastColor));
    EXPECT_EQ(At(canvas, 100, 35), Rgb(C::MapCoastColor));
    EXPECT_EQ(At(canvas, 100, 115), Rgb(C::MapCoastColor));
    canvas.save(Testing::PictureFile(QStringLiteral("maps-polygon-frame.png")));
}

TEST_F(PolygonFrame, DepthsOffStillClearsAndPaintsLandBordersAndBoundary)
{
    Game::Display::ShowDepths = false;
    const QImage canvas = Frame();
    EXPECT_EQ(At(canvas, 60, 100), Rgb(C::BackgroundColor));
    EXPECT_EQ(At(canvas, 110, 65), Rgb(C::MapLandColor));
    EXPECT_EQ(At(canvas, 80, 105), Rgb(C::MapBorderColor));
    EXPECT_EQ(At(canvas, 50, 60), Rgb(C::MapCoastColor));
}

// A view painted once goes straight onto the canvas; asked for again, it is rendered into the picture, which
// later repaints lay down as it is. Both ways show the same, and any change of what is shown paints anew.
TEST_F(PolygonFrame, AViewAskedForTwiceIsKeptInThePictureAndAnyChangePaintsAnew)
{
    // The country gives the later change of CountryColor something to recolour; without a name in
    // view that change would leave the frame as it was.
    M::Countries.push_back(M::CCountry{QPointF(-30, 20), "Port"});
    const QImage straight = Frame();
    EXPECT_TRUE(M::MapPicture.isNull()) << "a first view needs no picture";
    const QImage kept = Frame();
    // The cache key of a QImage changes when its pixels are written or the image is replaced. An
    // equal key after the third frame therefore shows that the picture was reused, which equal
    // pixels alone could not.
    const qint64 rendered = M::MapPicture.cacheKey();
    EXPECT_FALSE(M::MapPicture.isNull());
    EXPECT_EQ(straight, kept);
    EXPECT_EQ(Frame(), kept);
    EXPECT_EQ(M::MapPicture.cacheKey(), rendered);

    // The changes pile up: each starts from the view left by those before it, and each has to
    // alter at least one visible pixel. They end with offset 107, zoom 2, depths off, a new land
    // colour, outlines 3 wide and a picture of 180 by 120.
    const std::vector<std::function<void()>> changes = {
        [] { Game::Display::OffsetX += 7; },
        [] { Game::Display::ZoomScale = 2; },
        [] { Game::Display::ShowDepths = false; },
        [] { C::MapLandColor = C::Color::Rgb(1, 2, 3); },
        [] { Game::Display::SymbolThickness = 3; },
        [] { M::LandPolygons.push_back(M::CLandPolygon{{-40, 30, -30, 30, -30, 20}}); },
        [] { C::CountryColor = C::Color::Rgb(250, 0, 0); },
        [] { M::ResizePicture(180, 120); },
    };
    QImage previous = kept;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const qint64 before = M::MapPicture.cacheKey();
        changes[i]();
        // The declarators run from left to right: first is painted straight onto the canvas,
        // second renders the new view into the picture, which is why the key is compared only
        // after both.
        const QImage first = Frame(), second = Frame();
        EXPECT_NE(M::MapPicture.cacheKey(), before) << "change " << i;
        EXPECT_EQ(first, second) << "change " << i;
        EXPECT_NE(first, previous) << "change " << i;
        previous = first;
    }
    // The last view: land moved by the offset and the zoom, in the new colour, on the resized picture.
    const QImage canvas = Frame();
    EXPECT_EQ(M::MapPicture.size(), QSize(180, 120));
    EXPECT_EQ(At(canvas, 107 + 20, 75 - 20), Rgb(C::MapLandColor));
    // The canvas is still 200 by 150, so (190, 140) lies past the 180 by 120 picture and keeps the
    // black it was filled with.
    EXPECT_EQ(At(canvas, 190, 140), QColor(Qt::black));
}

// A depth area over the whole picture leaves nothing of the background to clear, unless its colour lets the
// background show through: then the background is under it, not what the canvas held before.
TEST_F(PolygonFrame, ADepthAreaOverThePictureCoversTheBackgroundOnlyWhenOpaque)
{
    // At zoom 1 this square runs from -200 to 400 across and from -225 to 375 down, past every
    // side of the 200 by 150 canvas. The probe at (20, 20) is outside the Depth2 area, so only the
    // background can lie beneath.
    M::DepthPolygons.push_back(M::CDepthPolygon{{-300, 300, 300, 300, 300, -300, -300, -300}, "Depth3"});
    EXPECT_EQ(At(Frame(), 20, 20), Rgb(C::Depth3Color));
    C::Depth3Color = C::Color::FromQColor(QColor(200, 0, 0, 128));
    QImage expected(1, 1, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Rgb(C::BackgroundColor));
    // QPainter blends the expected colour itself, so the rounding is Qt's own. The temporary
    // painter ends with this statement, before the pixel is read.
    QPainter(&expected).fillRect(0, 0, 1, 1, Rgb(C::Depth3Color));
    for (int paint = 0; paint < 3; ++paint) // straight onto the canvas, then through the picture
        EXPECT_EQ(At(Frame(), 20, 20), expected.pixelColor(0, 0)) << paint;
}

TEST_F(PolygonFrame, NoMapPaintsNothingAtAll)
{
    M::Countries.push_back(M::CCountry{QPointF(0, 0), "Atlantis"});
    M::TypeOfMap = M::NoMap;
    const QImage canvas = Frame();
    EXPECT_TRUE(PaintedBox(canvas, Qt::black, canvas.rect()).isEmpty());
}

TEST_F(PolygonFrame, NamesLieOverThePictureEachUnderItsFlag)
{
    M::Cities.push_back(M::CCity{QPointF(10, 10), "Port", "AR"});
    EXPECT_EQ(At(Frame(), 110, 65), Rgb(C::CityColor));
    Game::Display::ShowCities = false;
    EXPECT_EQ(At(Frame(), 110, 65), Rgb(C::MapLandColor));
}

TEST_F(PolygonFrame, TheResetLeavesAnEmptyMapAndNoPictureUntilAMapIsPainted)
{
    M::BaseMapPicture = QImage(4, 4, QImage::Format_RGB32);
    M::IsMapInGameFolder = true;
    M::Cities.push_back(M::CCity{QPointF(1, 1), "Port", "AR"});
    M::Reset();
    EXPECT_EQ(M::TypeOfMap, M::NoMap);
    EXPECT_TRUE(M::LandPolygons.empty() && M::DepthPolygons.empty() && M::BorderPolylines.empty());
    EXPECT_TRUE(M::Countries.empty() && M::Cities.empty() && M::Waters.empty());
    EXPECT_TRUE(M::BaseMapPicture.isNull());
    EXPECT_FALSE(M::IsMapInGameFolder);
    EXPECT_EQ(M::MapScale, 1.0);
    EXPECT_EQ(M::MapBoundary, M::MapRect{});
    EXPECT_TRUE(M::MapPicture.isNull());
    EXPECT_TRUE(M::PictureSize().isEmpty());
    // The canvas gives both pictures its size, as at start-up: without a map neither is made.
    M::ResizePicture(120, 90);
    NewMap::ResizePicture(120, 90);
    EXPECT_EQ(M::PictureSize(), QSize(120, 90));
    EXPECT_TRUE(M::MapPicture.isNull());
    EXPECT_TRUE(NewMap::MapPicture.isNull());
    M::TypeOfMap = M::PolygonMap;
    M::MercatorPolygon::LoadMapData(Doc(R"({"Scale": 1, "Width": 100, "Height": 80})"));
    Frame();
    EXPECT_EQ(M::MapPicture.size(), QSize(120, 90));
    EXPECT_TRUE(NewMap::MapPicture.isNull()) << "the layered map's picture waits for a layered map";
    // A new size while the map is in use makes the picture at once, transparent until the next paint.
    M::ResizePicture(100, 60);
    EXPECT_EQ(M::MapPicture.size(), QSize(100, 60));
    EXPECT_EQ(QColor::fromRgba(M::MapPicture.pixel(5, 5)).alpha(), 0);
}

// Between a reset and the canvas's first paint there is no picture: a map read meanwhile paints nothing of
// its picture, and nothing is logged.
TEST_F(PolygonFrame, WithoutAPictureTheFramesPaintNothingAndLogNothing)
{
    M::Reset();
    NewMap::Reset();
    M::MercatorPolygon::LoadMapData(Doc(R"({"Scale": 1, "Width": 100, "Height": 80,
        "Land": [{"Path": [0, 0, 20, 0, 20, 20, 0, 20]}],
        "Countries": [{"Name": "X", "KorvaneX": 0, "KorvaneY": 0}]})"));
    // Loading sets the type again after the reset, so the empty frames below come from the missing
    // picture size and not from NoMap.
    ASSERT_EQ(M::TypeOfMap, M::PolygonMap);
    // Two paints, because the second of the same view takes the way through the picture rather
    // than straight onto the canvas.
    for (int paint = 0; paint < 2; ++paint) {
        const QImage canvas = Frame();
        EXPECT_TRUE(PaintedBox(canvas, Qt::black, canvas.rect()).isEmpty());
    }
    NewMap::LandPolygons.push_back(NewMap::cLandPolygon{{0, 0, 20, 0, 20, 20, 0, 20}, "Land", true, true});
    const QImage layered = Render([](QPainter& g) { NewMap::Draw(g); }, Qt::black);
    EXPECT_EQ(At(layered, 110, 65), QColor(Qt::black));
    EXPECT_TRUE(NewLog().isEmpty());
    SizePictures();
    EXPECT_EQ(At(Frame(), 110, 65), Rgb(C::MapLandColor));
}

TEST_F(PolygonFrame, ABoundaryOutlineFollowsTheZoomCutToWholePixels)
{
    window.canvasSize = QSize(1300, 100);
    M::ResizePicture(1300, 100);
    // The rectangle is left, top, width, height. The width is scaled first and cut afterwards:
    // 400.5 * 3 = 1201.5 becomes 1201, where cutting first would give 1200 and rounding 1202. The
    // right edge is drawn at column 10 + 1201 = 1211, which is why the canvas is widened to 1300.
    M::MapBoundary = M::MapRect{0, 10, 400.5, 5};
    Game::Display::OffsetX = 10;
    Game::Display::ZoomScale = 3;
    const QImage canvas = Render([](QPainter& g) { M::DrawMapBoundary(g); }, Qt::black);
    EXPECT_EQ(InkBox(canvas, Rgb(C::MapCoastColor), canvas.rect()).left(), 10);
    EXPECT_EQ(InkBox(canvas, Rgb(C::MapCoastColor), canvas.rect()).right(), 10 + 1201);
}

// The layered map with a green image of 40 by 30 centred on the origin, so columns 80 to 119 and
// rows 60 to 89, and a filled land square from (130, 45) to (150, 65), clear of the image. Nothing
// is loaded here, so the type is set by hand.
class LayeredFrame : public Testing::MapsTest {
protected:
    void SetUp() override
    {
        MapsTest::SetUp();
        Game::Display::OffsetX = 100;
        Game::Display::OffsetY = 75;
        M::TypeOfMap = M::LayeredMap;
        NewMap::BackgroundPicture = QImage(40, 30, QImage::Format_RGB32);
        NewMap::BackgroundPicture.fill(Qt::green);
        NewMap::LandPolygons.push_back(NewMap::cLandPolygon{{30, 30, 50, 30, 50, 10, 30, 10}, "Land", true, true});
    }
    QImage Frame() const
    {
        return Render([](QPainter& g) { NewMap::Draw(g); }, Qt::black);
    }
};

TEST_F(LayeredFrame, DepthsShownCoverTheBackgroundImage)
{
    NewMap::DepthPolygons.push_back(NewMap::cDepthPolygon{{-10, 10, 10, 10, 10, -10}, 2, "D", true, true});
    const QImage canvas = Frame();
    EXPECT_EQ(At(canvas, 85, 65), Rgb(C::BackgroundColor)); // image hidden by the opaque picture
    EXPECT_EQ(At(canvas, 102, 70), Rgb(C::Depth2Color));
    EXPECT_EQ(At(canvas, 140, 55), Rgb(C::MapLandColor));
}

TEST_F(LayeredFrame, DepthsHiddenShowTheImageAndNoLandOfEarlierViews)
{
    Game::Display::ShowDepths = false;
    QImage canvas = Frame();
    // With depths hidden the picture is not cleared to the background colour, so what is under it
    // stays in view: the green image, or black beyond it.
    EXPECT_EQ(At(canvas, 85, 65), QColor(Qt::green));
    EXPECT_EQ(At(canvas, 140, 55), Rgb(C::MapLandColor));
    EXPECT_EQ(At(canvas, 10, 10), QColor(Qt::black));
    NewMap::BackgroundPicture = QImage();
    Game::Display::OffsetY = 20; // land now from row -10 to row 10
    canvas = Frame();
    EXPECT_EQ(At(canvas, 140, 5), Rgb(C::MapLandColor));
    // Row 55 held land in the frame before; black shows that nothing of that view was carried into
    // this one.
    EXPECT_EQ(At(canvas, 140, 55), QColor(Qt::black));
}

// The depth readout asks the areas for a pixel's colour: they answer what the picture shows, land outlined but
// not filled included, whether depths are shown or not.
TEST_F(LayeredFrame, TheAreasAnswerWhatThePictureShows)
{
    NewMap::DepthPolygons.push_back(NewMap::cDepthPolygon{{-60, 40, 20, 40, 0, -50}, 2, "D", true, true});
    NewMap::LandPolygons.push_back(NewMap::cLandPolygon{{-50, 30, -20, 35, -30, 0}, "Land", true, false});
    NewMap::Countries.push_back(NewMap::cCountry{QPointF(-30, 20), "Nordland"});
    for (const bool depths : {true, false}) {
        Game::Display::ShowDepths = depths;
        // The returned frame is dropped: painting it brings MapPicture up to date for this flag.
        // The comparison is with the picture and not the canvas, since the name Nordland is
        // written on the canvas alone and PictureColorAt does not answer for names.
        Frame();
        int differ = 0;
        for (int y = 0; y < 150; y += 2)
            for (int x = 0; x < 200; x += 2)
                differ += NewMap::PictureColorAt(QPoint(x, y)) != NewMap::MapPicture.pixelColor(x, y);
        EXPECT_EQ(differ, 0) << depths;
    }
    EXPECT_EQ(NewMap::PictureColorAt(QPoint(200, 0)), std::nullopt);
    M::TypeOfMap = M::PolygonMap;
    EXPECT_EQ(NewMap::PictureColorAt(QPoint(100, 70)), QColor(Qt::transparent));
}

TEST_F(LayeredFrame, BordersBoundaryOverlaysThenNamesOnTheCanvas)
{
    NewMap::MapBoundary = M::MapRect{-90, 70, 180, 140};
    NewMap::BorderPolylines.push_back(NewMap::cBorderPolyline{{-80, -50, -60, -50}});
    MiscBox::Boxes.push_back(MiscBox::cMiscBox{});
    MiscBox::Boxes.back().Location = QPointF(-70, 50);
    MiscBox::Boxes.back().IsFilled = true;
    NewMap::Cities.push_back(NewMap::cCity{QPointF(-70, 50), "X", "None"});
    QImage canvas = Frame();
    EXPECT_EQ(At(canvas, 10, 60), Rgb(C::MapCoastColor));
    EXPECT_EQ(At(canvas, 30, 125), Rgb(C::MapBorderColor));
    EXPECT_EQ(At(canvas, 30, 25), Rgb(C::CityColor)); // the city dot over the box
    EXPECT_EQ(At(canvas, 38, 25), Rgb(C::Overlay1Color));
    Game::Display::ShowOverlays = false;
    canvas = Frame();
    EXPECT_EQ(At(canvas, 38, 25), Rgb(C::BackgroundColor));
    EXPECT_EQ(At(canvas, 30, 25), Rgb(C::CityColor));
}

TEST_F(LayeredFrame, AnEmptyBoundaryIsNotOutlined)
{
    NewMap::BackgroundPicture = QImage();
    NewMap::LandPolygons.clear();
    // The three are empty in both directions, in width alone and in height alone; one zero is
    // enough to leave the outline out.
    for (const M::MapRect& rect : {M::MapRect{}, M::MapRect{-10, 10, 0, 10}, M::MapRect{-10, 10, 10, 0}}) {
        NewMap::MapBoundary = rect;
        const QImage canvas = Render([](QPainter& g) { NewMap::DrawMapBoundary(g); }, Qt::black);
        EXPECT_TRUE(PaintedBox(canvas, Qt::black, canvas.rect()).isEmpty());
    }
}

TEST_F(LayeredFrame, TheBackgroundIsCentredOnTheOriginAtItsScale)
{
    window.canvasSize = QSize(1300, 1000);
    NewMap::BackgroundPicture = QImage(1000, 800, QImage::Format_RGB32);
    NewMap::BackgroundPicture.fill(Qt::green);
    // The image is stretched by zoom over map scale, 3 / 2 = 1.5, so 1000 by 800 becomes 1500 by
    // 1200. Half of that taken off the offsets gives the corner: 463 - 750 = -287 and 336 - 600 =
    // -264.
    NewMap::MapScale = 2;
    Game::Display::ZoomScale = 3;
    Game::Display::OffsetX = 463;
    Game::Display::OffsetY = 336;
    // Corner (-287, -264), 1500 by 1200: the image ends at column 1212 and row 935.
    const QImage canvas = Render([](QPainter& g) { NewMap::DrawBasemap(g); }, Qt::black);
    EXPECT_EQ(At(canvas, 0, 0), QColor(Qt::green));
    EXPECT_EQ(At(canvas, 1212, 500), QColor(Qt::green));
    EXPECT_EQ(At(canvas, 1213, 500), QColor(Qt::black));
    EXPECT_EQ(At(canvas, 600, 935), QColor(Qt::green));
    EXPECT_EQ(At(canvas, 600, 936), QColor(Qt::black));

    // The map scale is a divisor, so 0 gives the image no size to be painted at, and the painter
    // leaves it out.
    NewMap::MapScale = 0;
    const QImage none = Render([](QPainter& g) { NewMap::DrawBasemap(g); }, Qt::black);
    EXPECT_EQ(At(none, 600, 500), QColor(Qt::black));
}

} // namespace

namespace {

TEST_F(LayeredFrame, AWholeLayeredMapPaintsEveryLayerInItsPlace)
{
    window.canvasSize = QSize(400, 300);
    SizePictures();
    Game::Display::OffsetX = 200;
    Game::Display::OffsetY = 150;
    Game::Display::ZoomScale = 2;
    Testing::TempHome home;
    QImage chart(160, 120, QImage::Format_RGB32);
    chart.fill(QColor(20, 40, 90));
    // The document names the chart without a folder; home.Path(), passed beside it, is where the
    // loader finds it. The file has to be written before the load.
    chart.save(home.File("chart.png"));
    // In this map 10000 units of the document make one world unit: the boundary's left edge,
    // -900000, is -90 and falls on column 200 - 2 * 90 = 20, and the border at 300000 is 30 and
    // falls on column 260.
    ASSERT_TRUE(NewMap::LoadMapData(Doc(R"({"Quorlane Version": "1", "Scale": 1000,
        "BackgroundFileName": "chart.png", "FinalMapHasBackgroundImage": true,
        "BoundaryRect": {"Left": -900000, "Top": 650000, "Width": 1800000, "Height": 1300000},
        "Country Labels": [{"Name": "Nordland", "X": -400000, "Y": 400000, "Rotation": -20}],
        "City Labels": [{"Name": "Havn", "X": 200000, "Y": 100000, "Position": "Below Right"}],
        "Water Labels": [{"Name": "Grey Sea", "IsMajor": false, "X": -300000, "Y": -300000, "Rotation": 30}],
        "Land Polygons": [{"Path": [0, 0, 600000, 0, 600000, 500000, 100000, 600000]}],
        "Border Polygons": [{"Path": [300000, 0, 300000, 500000]}],
        "Misc Polygons": [{"Path": [-600000, -100000, -200000, -100000, -400000, -500000], "IsFilled": true,
                           "Transparency": 40, "ColorName": "Red", "Dash": 6, "Spacing": 3}],
        "Misc Lines": [{"Path": [-800000, 500000, 800000, 550000], "Dash": 8, "Spacing": 4, "ColorName": "Blue"}],
        "Misc Labels": [{"Name": "Exercise area", "X": -400000, "Y": -550000, "FontSize": 14, "IsBold": true}],
        "Misc Rectangles": [{"X": 500000, "Y": -400000, "Width": 60, "Height": 30, "Rotation": 15,
                             "IsFilled": true, "ColorName": "Overlay2"}],
        "Misc Ovals": [{"X": -100000, "Y": -400000, "Width": 50, "Height": 25, "ColorName": "overlay3",
                        "IsFilled": true}]})"),
                                    home.Path())
                    .Loaded);
    // Shown depths would put an opaque picture over the chart, and the first probe would read the
    // background colour instead.
    Game::Display::ShowDepths = false;
    const QImage canvas = Frame();
    canvas.save(Testing::PictureFile(QStringLiteral("maps-layered.png")));
    EXPECT_EQ(At(canvas, 50, 265), QColor(20, 40, 90));             // background image
    EXPECT_EQ(At(canvas, 240, 120), Rgb(C::MapLandColor));          // land over it
    EXPECT_EQ(At(canvas, 260, 120), Rgb(C::MapBorderColor));        // the border over the land
    EXPECT_EQ(At(canvas, 20, 60), Rgb(C::MapCoastColor));           // the boundary's left edge
    EXPECT_EQ(At(canvas, 180, 230), Rgb(C::Overlay3Color));         // the oval over the polygon's corner
}

} // namespace
