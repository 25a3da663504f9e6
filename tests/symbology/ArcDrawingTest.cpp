#include "SensingFixture.h"
#include "SensingRows.h"
#include "symbology/ArcDrawing.h"

namespace RG = Game::RangeGraphics;
namespace D = Game::Display;

namespace {

class ArcDrawing : public Testing::SensingTest {
protected:
    void SetUp() override
    {
        SensingTest::SetUp();
        D::ZoomScale = 5;
    }
    static QImage Sensors()
    {
        return Paint([](QPainter& g) { RG::DrawSensors(g); });
    }
    static QColor Yellow() { return QColor(255, 255, 0); }
    // Filled faintly at the compass point from the canvas centre.
    static bool FilledToward(const QImage& image, double degrees, double pixels)
    {
        return IsBlend(PixelToward(image, degrees, pixels), Yellow(), 0.06);
    }
};

// ArcAngle 0 or less is a full circle of MaxRange around the unit, whatever MinRange and StartAngle hold.
TEST_F(ArcDrawing, NoArcAngleDrawsAFullCircle)
{
    auto unit = Unit("Blue");
    for (double angle : {0.0, -30.0}) {
        unit->SensorArray.clear();
        AddArc(*unit, 5, 20, 123, angle);
        const QImage image = Sensors();
        EXPECT_EQ(Ink(image), QRect(400, 200, 201, 201)) << angle; // radius 100 around (500, 300)
        EXPECT_EQ(Pixel(image, 500, 300), Background());
    }
}

TEST_F(ArcDrawing, SectorRunsClockwiseFromItsStartRelativeToTheCourseOfAUnitThatMoves)
{
    const struct {
        double course;
        bool moves;
        double start, angle;
        std::vector<double> inside, outside;
    } cases[] = {
        {90, true, 300, 120, {35, 90, 145}, {25, 155, 270, 0}},       // 30 to 150
        {90, false, 300, 120, {305, 0, 55}, {295, 65, 90, 180}},      // 300 to 60: north of an installation
        {0, true, 210, 300, {0, 90, 145, 215, 270}, {155, 180, 205}}, // all but 150 to 210
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " " << c.angle << (c.moves ? " moving" : ""));
        Game::UnitArray.clear();
        if (c.moves) {
            auto ship = Unit("Blue");
            ship->Course = c.course;
            AddArc(*ship, 0, 20, c.start, c.angle, true);
        } else {
            AddArc(*Unit<Game::Unit::CInstallation>("Blue"), 0, 20, c.start, c.angle, true);
        }
        const QImage image = Sensors();
        for (double b : c.inside)
            EXPECT_TRUE(FilledToward(image, b, 60)) << b;
        for (double b : c.outside)
            EXPECT_EQ(PixelToward(image, b, 60), Background()) << b;
        EXPECT_EQ(PixelToward(image, c.inside.front(), 110), Background()); // past MaxRange
    }
}

// With MinRange above 0 the sector is a ring: an inner arc closes it. At 0 it is a pie slice from the centre; below
// 0 its inner corners lie beyond the centre and the straight edges cross there.
TEST_F(ArcDrawing, MinRangeMakesARingSector)
{
    auto site = Unit<Game::Unit::CInstallation>("Blue");
    auto arc = AddArc(*site, 5, 20, 0, 90, true);
    QImage image = Sensors();
    EXPECT_EQ(PixelToward(image, 45, 15), Background());
    EXPECT_TRUE(FilledToward(image, 45, 60));
    EXPECT_TRUE(InkNear(image, (QPointF(500, 300) + QPointF(25 * M_SQRT1_2, -25 * M_SQRT1_2)).toPoint(), Yellow()));

    arc->MinRange = 0;
    image = Sensors();
    EXPECT_TRUE(FilledToward(image, 45, 15));

    arc->MinRange = -5;
    image = Sensors();
    EXPECT_TRUE(FilledToward(image, 225, 10));
    EXPECT_EQ(PixelToward(image, 135, 10), Background());
    EXPECT_TRUE(NewLog().isEmpty());
}

TEST_F(ArcDrawing, FillIsFaintUnderAnOpaqueOutline)
{
    auto site = Unit<Game::Unit::CInstallation>("Blue");
    auto arc = AddArc(*site, 0, 20, 0, 0, true);
    arc->ArcColor = Game::Display::Colors::Color{0x00FF00FFu};
    const QImage image = Sensors();
    EXPECT_TRUE(IsBlend(Pixel(image, 520, 300), QColor(255, 0, 255), 0.06));
    EXPECT_TRUE(InkNear(image, {600, 300}, QColor(255, 0, 255)));
    // The colour's own transparency byte lightens the outline too.
    arc->ArcColor = Game::Display::Colors::Color{0x80FF00FFu};
    arc->IsFilled = false;
    const QColor edge = Pixel(Sensors(), 500, 200);
    EXPECT_TRUE(IsBlend(edge, QColor(255, 0, 255), 127 / 255.0)) << edge.name().toStdString();
}

// A sweep past a full turn stops at one turn.
TEST_F(ArcDrawing, SweepPastAFullTurnIsOneTurn)
{
    auto site = Unit<Game::Unit::CInstallation>("Blue");
    AddArc(*site, 10, 20, 0, 720, true);
    const QImage image = Sensors();
    for (double b : {10.0, 100.0, 190.0, 280.0})
        EXPECT_TRUE(FilledToward(image, b, 75)) << b;
    EXPECT_EQ(PixelToward(image, 45, 25), Background());
}

TEST_F(ArcDrawing, RadiusIsTheRangeAtTheZoomCutToWholePixels)
{
    D::ZoomScale = 1;
    AddArc(*Unit<Game::Unit::CInstallation>("Blue"), 0, 0.5, 0, 0);
    EXPECT_LE(Ink(Sensors()).width(), 1);
    D::ZoomScale = 3;
    Game::UnitArray.clear();
    AddArc(*Unit<Game::Unit::CInstallation>("Blue"), 0, 10.9, 0, 0);
    EXPECT_EQ(Ink(Sensors()), QRect(468, 268, 65, 65)); // 32 pixels, not 32.7
}

// Ranges far beyond the screen draw what shows of them: a circle whose centre lies thousands of pixels away still
// crosses the canvas where it should, one around the whole canvas shows nothing, and a sector's edges run out
// from its unit.
TEST_F(ArcDrawing, HugeRangesDrawWhatShowsOfThem)
{
    D::ZoomScale = 10;
    auto far = Unit<Game::Unit::CInstallation>("Blue", {-5000, 0});
    AddArc(*far, 0, 5000, 0, 0);
    QImage image = Sensors();
    EXPECT_TRUE(InkNear(image, {500, 300}, Yellow()));
    EXPECT_LE(Ink(image).width(), 2);

    Game::UnitArray.clear();
    auto site = Unit<Game::Unit::CInstallation>("Blue");
    AddArc(*site, 0, 1e12, 0, 0);
    EXPECT_EQ(Ink(Sensors()), QRect());
    AddArc(*site, 0, 1e12, 10, 20);
    image = Sensors();
    const auto edgeToward = [&](double degrees) {
        const double r = degrees * M_PI / 180;
        return InkNear(image, QPoint(int(500 + 200 * std::sin(r)), int(300 - 200 * std::cos(r))), Yellow(), 2);
    };
    EXPECT_TRUE(edgeToward(10));
    EXPECT_TRUE(edgeToward(30));
    EXPECT_FALSE(edgeToward(20));
    EXPECT_TRUE(NewLog().isEmpty());
}

// "All" shows every unit's arcs, a side only its own units' and those of units whose IdNum ends in X.
TEST_F(ArcDrawing, SideShownAndTheXUnits)
{
    auto blue = Unit("Blue");
    AddArc(*blue, 0, 20, 0, 0);
    D::ShowSide = "Red";
    EXPECT_EQ(Ink(Sensors()), QRect());
    for (const char* id : {"S001X", "S001x"}) {
        blue->IdNum = id;
        EXPECT_FALSE(Ink(Sensors()).isEmpty()) << id;
    }
    blue->IdNum = "S001";
    blue->Side = "red";
    EXPECT_FALSE(Ink(Sensors()).isEmpty());
    D::ShowSide = "All";
    blue->Side = "Unknown";
    EXPECT_FALSE(Ink(Sensors()).isEmpty());
}

TEST_F(ArcDrawing, OnlyVisibleArcsOfUnitsThatExist)
{
    auto unit = Unit("Blue");
    auto arc = AddArc(*unit, 0, 20, 0, 0);
    unit->PositionTimeDeleted = clock;
    EXPECT_EQ(Ink(Sensors()), QRect());
    unit->PositionTimeDeleted = clock.AddSeconds(1);
    unit->PositionTimeCreated = clock.AddSeconds(1);
    EXPECT_EQ(Ink(Sensors()), QRect());
    unit->PositionTimeCreated = clock;
    EXPECT_FALSE(Ink(Sensors()).isEmpty());
    arc->IsVisible = false;
    EXPECT_EQ(Ink(Sensors()), QRect());
}

// Sensors and weapons are the same painter over two lists, under their own switches, weapons over sensors.
TEST_F(ArcDrawing, LayerDrawsEachListUnderItsSwitch)
{
    auto unit = Unit("Blue");
    AddArc(*unit, 0, 20, 0, 0, true);
    auto weapon = std::make_shared<RG::CArc>(*unit->SensorArray.front());
    weapon->ArcColor = Game::Display::Colors::Color{0x000000FFu};
    unit->WeaponArray.push_back(weapon);
    const auto layer = [] {
        return Paint([](QPainter& g) { Testing::SensingRows::Paint(g, Testing::SensingRows::Rows::BearingsAndArcs); });
    };

    EXPECT_EQ(Ink(layer()), QRect());
    D::ShowSensors = true;
    EXPECT_TRUE(InkNear(layer(), {600, 300}, Yellow()));
    D::ShowWeapons = true;
    const QImage both = layer();
    EXPECT_TRUE(InkNear(both, {600, 300}, QColor(0, 0, 255)));
    EXPECT_FALSE(InkNear(both, {600, 300}, Yellow()));
    D::ShowSensors = false;
    EXPECT_FALSE(InkNear(layer(), {600, 300}, Yellow()));
}

// A record that breaks the pass is logged once over a run of paints; the arcs before it are still painted.
TEST_F(ArcDrawing, BrokenRecordIsLoggedOnce)
{
    auto unit = Unit("Blue");
    AddArc(*unit, 0, 20, 0, 0);
    unit->SensorArray.push_back(nullptr);
    for (int paint = 0; paint < 3; ++paint)
        EXPECT_FALSE(Ink(Sensors()).isEmpty());
    EXPECT_EQ(NewLog(), QStringList{"Exception at Game.RangeGraphics.DrawSensors"});
}

} // namespace
