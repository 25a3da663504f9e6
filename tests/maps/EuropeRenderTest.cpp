#include "MapsFixture.h"
#include "TestMainCommon.h"
#include "maps/MercatorPolygon.h"
#include "shell/SaveFile.h"

namespace M = Game::Map;
namespace C = Game::Display::Colors;
using Testing::Rgb;

namespace {

class EuropeRender : public Testing::MapsTest {
protected:
    void SetUp() override
    {
        MapsTest::SetUp();
        const QByteArray text = Shell::ReadWholeFile(QStringLiteral(KORVANE_MAPS_DIR "/europe_10m.json"));
        ASSERT_TRUE(M::MercatorPolygon::LoadMapData(Shell::Json::Parse(text.left(text.indexOf('\n')))).Loaded);
        M::TypeOfMap = M::PolygonMap;
    }
    QImage Frame(QSize size)
    {
        window.canvasSize = size;
        M::ResizePicture(size.width(), size.height());
        return Render([](QPainter& g) { M::Draw(g); }, Qt::black);
    }
};

TEST_F(EuropeRender, TheWholeMapShowsLandSeaAndBorders)
{
    Game::Display::OffsetX = 960;
    Game::Display::OffsetY = 540;
    const QImage canvas = Frame(QSize(1920, 1080));
    canvas.save(Testing::PictureFile(QStringLiteral("maps-europe-1920.png")));
    int land = 0, sea = 0, border = 0;
    for (int y = 0; y < canvas.height(); y += 3)
        for (int x = 0; x < canvas.width(); x += 3) {
            const QRgb p = canvas.pixel(x, y);
            land += p == Rgb(C::MapLandColor).rgb();
            sea += p == Rgb(C::Depth4Color).rgb();
            border += p == Rgb(C::MapBorderColor).rgb();
        }
    EXPECT_GT(land, 20000);
    EXPECT_GT(sea, 20000);
    EXPECT_GT(border, 100);
    // Inland France is land, the Atlantic west of it sea.
    EXPECT_EQ(At(canvas, 960 - 236, 540 + 150), Rgb(C::MapLandColor));
    EXPECT_EQ(At(canvas, 960 - 700, 540 + 150), Rgb(C::Depth4Color));
}

// Areas reaching past the picture are cut to it before they are painted; the picture shows the same as when
// they lie wholly inside a larger one, but for the rounding of a few edge pixels.
TEST_F(EuropeRender, AreasCutToThePictureLookAsUncut)
{
    Game::Display::ShowCountries = false;
    Game::Display::OffsetX = 200;
    Game::Display::OffsetY = 900;
    const QImage small = Frame(QSize(400, 300));
    // The whole map inside the larger picture: nothing of it is cut.
    Game::Display::OffsetX += 1500;
    Game::Display::OffsetY += 650;
    const QImage large = Frame(QSize(3400, 3100)).copy(1500, 650, 400, 300);
    int differ = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            differ += small.pixel(x, y) != large.pixel(x, y);
    EXPECT_LE(differ, 30);
    small.save(Testing::PictureFile(QStringLiteral("maps-europe-cut.png")));
}

// The whole map at zoom 1 on a picture a little larger than it, the world origin in the middle.
class WholeEurope : public EuropeRender {
protected:
    static constexpr int Width = 3400, Height = 3100;
    QImage WholeMap()
    {
        Game::Display::OffsetX = Width / 2;
        Game::Display::OffsetY = Height / 2;
        return Frame(QSize(Width, Height));
    }
    // The colour at a world point.
    static QColor At(const QImage& canvas, double x, double y)
    {
        return MapsTest::At(canvas, int(x) + Width / 2, -int(y) + Height / 2);
    }
};

// No coast ring is joined straight across the map: the Norwegian and Barents Seas north of the North Cape are
// sea up to the map's top (but for a few small islands), with no band of land from Greenland to the Urals.
TEST_F(WholeEurope, TheArcticNorthIsSeaWithoutABandOfLand)
{
    const QImage canvas = WholeMap();
    canvas.scaled(Width / 3, Height / 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .save(Testing::PictureFile(QStringLiteral("maps-europe-whole.png")));
    const QColor land = Rgb(C::MapLandColor);
    int seen = 0, painted = 0;
    for (int y = 1300; y < 1500; y += 2)
        for (int x = -900; x <= 1600; x += 2) {
            ++seen;
            painted += At(canvas, x, y) == land;
        }
    EXPECT_LT(painted, seen / 100);
    // Going south from there, each column meets the coast of northern Norway or Russia within 300 miles.
    for (int x : {300, 600, 900, 1200}) {
        int coast = 1300;
        while (coast > 1000 && At(canvas, x, coast) != land)
            coast -= 10;
        EXPECT_GT(coast, 1000) << "no land south of " << x;
    }
}

// The depth readout asks the areas for a pixel's colour instead of reading the picture: they answer what the
// picture shows there without its names, on the coasts and borders as well as inside land and sea.
TEST_F(EuropeRender, TheAreasAnswerWhatThePictureShowsUnderTheNames)
{
    struct View {
        int zoom, thickness;
        bool depths;
    };
    for (const View view : {View{1, 1, true}, View{4, 3, true}, View{8, 1, false}}) {
        Game::Display::ZoomScale = view.zoom;
        Game::Display::SymbolThickness = view.thickness;
        Game::Display::ShowDepths = view.depths;
        Game::Display::OffsetX = 960 + 40 * view.zoom;
        Game::Display::OffsetY = 540 + 300 * view.zoom;
        Game::Display::ShowCountries = false;
        const QImage canvas = Frame(QSize(1920, 1080));
        std::vector<QPoint> probes;
        for (int y = 3; y < canvas.height(); y += 97)
            for (int x = 5; x < canvas.width(); x += 89)
                probes.emplace_back(x, y);
        // And every pixel of a coast or border in one band across the canvas.
        for (int y = 500; y < 512; ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (At(canvas, x, y) == Rgb(C::MapCoastColor) || At(canvas, x, y) == Rgb(C::MapBorderColor))
                    probes.emplace_back(x, y);
        int differ = 0;
        for (const QPoint& p : probes)
            differ += M::PictureColorAt(p) != At(canvas, p.x(), p.y());
        EXPECT_EQ(differ, 0) << "zoom " << view.zoom << ", " << probes.size() << " pixels";
        Game::Display::ShowCountries = true;
        EXPECT_EQ(M::PictureColorAt(QPoint(1919, 1079)), At(canvas, 1919, 1079)) << "the names do not answer";
    }
    EXPECT_EQ(M::PictureColorAt(QPoint(1920, 10)), std::nullopt);
    M::TypeOfMap = M::RasterMap;
    EXPECT_EQ(M::PictureColorAt(QPoint(10, 10)), QColor(Qt::transparent)) << "a raster map paints no picture";
}

} // namespace
