/*
 * Paints the names of both map kinds into an image and judges them by the box of pixels that
 * differ from the background. The tests fill the global lists directly, without a reader, and each
 * Render call is one paint pass over them. Dots have exact sizes and are compared exactly, while
 * text depends on the font and is mostly checked by bounds, by comparing two renderings or by
 * colour.
 */
#include "MapsFixture.h"

namespace M = Game::Map;
namespace C = Game::Display::Colors;
using Testing::Rgb;

namespace {

// Names over a plain background, the world origin at canvas pixel (100, 50).
class Names : public Testing::MapsTest {
protected:
    // The base must run first, since it sets both offsets to 0 and would undo the ones given here.
    void SetUp() override
    {
        MapsTest::SetUp();
        Game::Display::OffsetX = 100;
        Game::Display::OffsetY = 50;
    }
    // What a city paints beside its dot (the dot's own box left out).
    QRect NameBox(const QImage& image, QRect dot) const
    {
        QImage copy = image;
        // The painter is a temporary that ends with this statement, so the copy is no longer being
        // painted on when it is measured.
        QPainter(&copy).fillRect(dot, Background());
        return PaintedBox(copy, Background(), copy.rect());
    }
};

// The first letter puts the name above or below the dot and the second puts it right or left, in
// either case of letters. The dot is 8 pixels wide about (100, 50), so it covers columns 96 to 103
// and rows 46 to 53.
TEST_F(Names, ACityIsADotWithItsNameWhereItsCodeSays)
{
    const QRect dot(96, 46, 8, 8);
    struct Case {
        const char* code;
        bool right, above;
    };
    for (const Case& c : {Case{"AR", true, true}, Case{"br", true, false}, Case{"AL", false, true},
                          Case{"Bl", false, false}}) {
        M::Cities = {M::CCity{QPointF(0, 0), "Harbour", c.code}};
        const QImage canvas = Render([](QPainter& g) { M::DrawCities(g); });
        EXPECT_EQ(At(canvas, 100, 50), Rgb(C::CityColor)) << c.code;
        // The name may reach into the searched area, so the painted box is cut down to the dot's
        // own before comparing.
        EXPECT_EQ(PaintedBox(canvas, Background(), QRect(90, 40, 20, 20)).intersected(dot), dot) << c.code;
        // One pixel more is cleared on each side of the dot, so that what is left can be taken for
        // the name.
        const QRect name = NameBox(canvas, dot.adjusted(-1, -1, 1, 1));
        ASSERT_FALSE(name.isEmpty()) << c.code;
        if (c.right)
            EXPECT_GE(name.left(), 104) << c.code;
        else
            EXPECT_LE(name.right(), 96) << c.code;
        if (c.above)
            EXPECT_LE(name.bottom(), 49) << c.code; // the baseline level with the dot's top, 46
        else
            EXPECT_GT(name.bottom(), 58) << c.code; // the baseline at 65
        // A name of this width cannot be a stray pixel or a single mark left over from the dot.
        EXPECT_GT(name.width(), 30) << c.code;
    }
}

// Codes are matched whole, so a trailing space is enough to lose the name. The two map kinds do
// not share their codes: "Above Right" means nothing to the one, nor "AR" to the other.
TEST_F(Names, AnUnknownCodeOrTheOtherMapsWordsShowTheDotAlone)
{
    for (const char* code : {"", "XY", "Above Right", "AR "}) {
        M::Cities = {M::CCity{QPointF(0, 0), "Harbour", code}};
        const QImage canvas = Render([](QPainter& g) { M::DrawCities(g); });
        EXPECT_EQ(PaintedBox(canvas, Background(), canvas.rect()), QRect(96, 46, 8, 8)) << code;
    }
    NewMap::Cities = {NewMap::cCity{QPointF(0, 0), "Harbour", "AR"}};
    const QImage layered = Render([](QPainter& g) { NewMap::DrawCities(g); });
    EXPECT_EQ(PaintedBox(layered, Background(), layered.rect()), QRect(96, 46, 8, 8));
}

TEST_F(Names, TheSymbolScaleSizesTheDotAndNamesButTheZoomDoesNot)
{
    Game::Display::SymbolScale = 2.0;
    // The name is empty so that the box is the dot's alone: 8 x 2 = 16 pixels, starting at 100 - 8
    // = 92 and 50 - 8 = 42.
    M::Cities = {M::CCity{QPointF(0, 0), "", "AR"}};
    const QImage big = Render([](QPainter& g) { M::DrawCities(g); });
    EXPECT_EQ(PaintedBox(big, Background(), big.rect()), QRect(92, 42, 16, 16));

    Game::Display::SymbolScale = 1.0;
    M::Countries = {M::CCountry{QPointF(0, 0), "Ruritania"}};
    const QImage near = Render([](QPainter& g) { M::DrawCountries(g); });
    // The country lies at the world origin, which the zoom does not move, so a changed box could
    // only come from a changed text size.
    Game::Display::ZoomScale = 256;
    const QImage far = Render([](QPainter& g) { M::DrawCountries(g); });
    const QRect a = PaintedBox(near, Background(), near.rect()), b = PaintedBox(far, Background(), far.rect());
    EXPECT_EQ(a, b);
    // Centred across its point and standing about on it.
    EXPECT_NEAR(a.center().x(), 100, 2);
    EXPECT_NEAR(a.center().y(), 50, 5);
}

TEST_F(Names, MajorWatersAreAsLargeAsCountriesAndMinorOnesSmaller)
{
    // Both waters have the same text and place, so only the major flag can make the boxes differ.
    M::Waters = {M::CWater{QPointF(0, 0), "Sea", true}};
    const QRect major = PaintedBox(Render([](QPainter& g) { M::DrawWaters(g); }), Background(), QRect(0, 0, 200, 150));
    M::Waters = {M::CWater{QPointF(0, 0), "Sea", false}};
    const QRect minor = PaintedBox(Render([](QPainter& g) { M::DrawWaters(g); }), Background(), QRect(0, 0, 200, 150));
    EXPECT_GT(major.height(), minor.height());
    EXPECT_GT(major.width(), minor.width());
}

// Rotation is in degrees. A quarter turn makes the wide box a tall one, and a full turn must give
// exactly the box of no turn at all.
TEST_F(Names, LayeredNamesTurnByTheirRotationAndHiddenOnesPaintNothing)
{
    NewMap::Countries = {NewMap::cCountry{QPointF(0, 0), "Ruritania", true, 0}};
    const QRect level = PaintedBox(Render([](QPainter& g) { NewMap::DrawCountries(g); }), Background(),
                                   QRect(0, 0, 200, 150));
    NewMap::Countries[0].Rotation = 90;
    const QRect turned = PaintedBox(Render([](QPainter& g) { NewMap::DrawCountries(g); }), Background(),
                                    QRect(0, 0, 200, 150));
    EXPECT_GT(level.width(), level.height());
    EXPECT_GT(turned.height(), turned.width());
    NewMap::Countries[0].Rotation = 360;
    EXPECT_EQ(PaintedBox(Render([](QPainter& g) { NewMap::DrawCountries(g); }), Background(), QRect(0, 0, 200, 150)),
              level);

    NewMap::Countries[0].IsVisible = false;
    // A hidden city must lose its dot as well as its name, since the whole canvas has to stay
    // empty.
    NewMap::Cities = {NewMap::cCity{QPointF(0, 0), "Hidden", "Above Right", false}};
    NewMap::Waters = {NewMap::cWater{QPointF(0, 0), "Hidden", true, false, 0}};
    const QImage none = Render([](QPainter& g) {
        NewMap::DrawCountries(g);
        NewMap::DrawCities(g);
        NewMap::DrawWaters(g);
    });
    EXPECT_TRUE(PaintedBox(none, Background(), none.rect()).isEmpty());
}

TEST_F(Names, NamesArePaintedInTheirColours)
{
    // Plain red and blue can be searched for by exact value. The points fall at columns 60 and
    // 140, and each colour is looked for in its own half of the canvas.
    C::CountryColor = C::Color::Rgb(255, 0, 0);
    C::WaterLabelColor = C::Color::Rgb(0, 0, 255);
    M::Countries = {M::CCountry{QPointF(-40, 0), "WWWW"}};
    M::Waters = {M::CWater{QPointF(40, 0), "WWWW", true}};
    const QImage canvas = Render([](QPainter& g) {
        M::DrawCountries(g);
        M::DrawWaters(g);
    });
    EXPECT_FALSE(InkBox(canvas, QColor(255, 0, 0), QRect(0, 0, 100, 150)).isEmpty());
    EXPECT_FALSE(InkBox(canvas, QColor(0, 0, 255), QRect(100, 0, 100, 150)).isEmpty());
}

// Names whose points lie off the canvas but whose texts reach into it show there as on a canvas large enough to
// hold them whole: leaving out the names that cannot be seen leaves out none that can.
TEST_F(Names, NamesFromOffTheCanvasShowWhereTheyReachIntoIt)
{
    // The distance d runs from 40 pixels outside an edge to 8 inside it. World y grows upwards, so
    // a point at 50 - d lands on canvas row d: for d = -40 the world y is 90 and the row is 50 -
    // 90 = -40.
    for (int d = -40; d <= 8; d += 3) {
        for (int along = -20; along < 220; along += 31) {
            M::Countries.push_back(M::CCountry{QPointF(along - 100, 50 - d), "Ruritania"});        // top edge
            M::Countries.push_back(M::CCountry{QPointF(along - 100, 50 - (150 - d)), "Ruritania"}); // bottom
            // Turned names are included because a rotation changes how far a text reaches: these
            // stand on end at the left edge, and the countries below slant at the right one.
            NewMap::Waters.push_back(NewMap::cWater{QPointF(d - 100, 50 - along), "Grey Sea", false, true, 90});
            NewMap::Countries.push_back(NewMap::cCountry{QPointF(100 - d, 50 - along), "Nordland", true, -30});
            for (const char* code : {"AR", "BR", "AL", "BL"}) {
                M::Cities.push_back(M::CCity{QPointF(d - 100, 50 - along), "Havn", code}); // left edge
                M::Cities.push_back(M::CCity{QPointF(along - 100, 50 - d), "Havn", code}); // top edge
            }
        }
    }
    const auto names = [](QPainter& g) {
        M::DrawCountries(g);
        M::DrawCities(g);
        NewMap::DrawCountries(g);
        NewMap::DrawWaters(g);
    };
    const QImage canvas = Render(names);
    // Without any ink in the top rows, the comparison at the end could pass without a name
    // reaching in from above.
    ASSERT_FALSE(PaintedBox(canvas, Background(), QRect(0, 0, 200, 4)).isEmpty());
    // The larger canvas adds 200 pixels on every side, 200 + 200 + 200 by 200 + 150 + 200. Moving
    // the origin by the same amount puts the first canvas at (200, 200), where it is cut out for
    // the comparison.
    window.canvasSize = QSize(600, 550);
    Game::Display::OffsetX += 200;
    Game::Display::OffsetY += 200;
    const QImage whole = Render(names).copy(200, 200, 200, 150);
    EXPECT_EQ(canvas, whole);
}

} // namespace
