// Labels of bearings and arcs: where each lands, what it avoids, and in which order they take their places.
#include "SensingFixture.h"
#include "SensingRows.h"
#include "model/RangeBearing.h"
#include "symbology/ArcDrawing.h"
#include "symbology/BearingDrawing.h"

namespace PB = Game::PassiveBearings;
namespace RG = Game::RangeGraphics;
namespace C = Game::Display::Colors;
namespace D = Game::Display;

namespace {

class Labels : public Testing::SensingTest {
protected:
    void SetUp() override
    {
        SensingTest::SetUp();
        holder = Unit("Blue");
        emitter = Unit("Red", {0, 10});
    }
    // A bearing whose wedge centre the bearing painter stored as `centre`.
    PB::BearingPtr Labelled(std::int64_t centre, const char* type = "ES", const char* showAs = "Unknown")
    {
        auto bearing = HoldBearing(holder, emitter, type, showAs);
        bearing->Bearing = centre;
        return bearing;
    }
    static QImage DrawBearingLabels(const char* type = "ES")
    {
        return Paint([&](QPainter& g) { PB::DrawLabels(g, QString::fromLatin1(type)); });
    }
    static QRectF Placed(int index) { return D::LabelRects.Rects().at(index); }
    // The label's text size at the symbol scale: what the placing measures.
    static QSizeF TextSize(const QString& text, double scale = 1)
    {
        const QFontMetricsF metrics(Testing::MapTextFont(12 * scale));
        return {metrics.horizontalAdvance(text),
                metrics.boundingRect(QRectF(0, 0, 1000, 1e6), Qt::TextWordWrap, text).height()};
    }
    // An arc label's rectangle: the text's size cut to whole pixels.
    static QSizeF CutSize(const QString& text)
    {
        const QSizeF size = TextSize(text);
        return {std::trunc(size.width()), std::trunc(size.height())};
    }
    // Where a placed label's text shows: centred on the rectangle's top-left corner.
    static QRectF TextArea(const QRectF& rect, const QString& text)
    {
        const QSizeF size = TextSize(text);
        return QRectF(rect.topLeft() - QPointF(size.width() / 2, size.height() / 2), size);
    }

    std::shared_ptr<Game::Unit::CSurfaceUnit> holder, emitter;
};

// The label paints along the stored centre line, 100 pixels out; its recorded rectangle starts at the anchor while
// the text is centred on it, the baseline 4 pixels below it at symbol scale 1.
TEST_F(Labels, BearingLabelLiesAlongItsWedgeCentre)
{
    Labelled(50);
    const QImage image = DrawBearingLabels();
    ASSERT_EQ(D::LabelRects.size(), 1);
    EXPECT_EQ(Placed(0).topLeft(), QPointF(577, 236));
    EXPECT_EQ(Placed(0).size(), TextSize("ES"));
    EXPECT_FALSE(Testing::InkBox(image, C::UnknownForColor.ToQColor(), image.rect()).isEmpty());
    const QRect ink = Ink(image);
    EXPECT_NEAR(ink.center().x(), 577, 1);
    EXPECT_EQ(ink.bottom(), 239); // "ES" sits on the baseline at y = 240
    EXPECT_TRUE(TextArea(Placed(0), "ES").adjusted(-1, -1, 1, 1).contains(QRectF(ink)));

    const struct {
        std::int64_t centre;
        QPointF anchor;
    } compass[] = {{0, {500, 200}}, {90, {600, 300}}, {180, {500, 400}}, {270, {400, 300}}};
    for (const auto& c : compass) {
        holder->BearingArray.clear();
        D::LabelRects.clear();
        Labelled(c.centre);
        DrawBearingLabels();
        EXPECT_EQ(Placed(0).topLeft(), c.anchor) << c.centre;
    }
}

// A second label on the same line moves out 3 pixels at a time to the first place clear of the first label.
TEST_F(Labels, OverlappingBearingLabelMovesOutAlongTheLine)
{
    Labelled(50);
    Labelled(50);
    DrawBearingLabels();
    ASSERT_EQ(D::LabelRects.size(), 2);
    const QRectF first = Placed(0), second = Placed(1);
    EXPECT_FALSE(D::CLabelRects::Overlap(first, second));
    const double r = Game::DegreesToRadians(50);
    int steps = 0;
    while (QPointF(500 + std::round((100 + 3 * steps) * std::sin(r)),
                   300 - std::round((100 + 3 * steps) * std::cos(r))) != second.topLeft()) {
        ASSERT_LT(++steps, 100) << "not on the centre line";
    }
    EXPECT_GT(steps, 0);
    const QRectF oneStepIn(QPointF(500 + std::round((97 + 3 * steps) * std::sin(r)),
                                   300 - std::round((97 + 3 * steps) * std::cos(r))),
                           second.size());
    EXPECT_TRUE(D::CLabelRects::Overlap(first, oneStepIn));
}

TEST_F(Labels, BearingLabelWithNoFreePlaceIsWrittenAt400PixelsAndNotRecorded)
{
    D::CheckLabelOverlap(QRectF(-5000, -5000, 10000, 10000));
    Labelled(50);
    const QImage image = DrawBearingLabels();
    EXPECT_EQ(D::LabelRects.size(), 1);
    const QPointF anchor(500 + std::round(400 * std::sin(Game::DegreesToRadians(50))),
                         300 - std::round(400 * std::cos(Game::DegreesToRadians(50))));
    const QRect ink = Ink(image);
    EXPECT_NEAR(ink.center().x(), anchor.x(), 1);
    EXPECT_EQ(ink.bottom(), anchor.y() + 3);
}

// The label is written in its wedge's colour, a Red player's "Friendly" in Red.
TEST_F(Labels, BearingLabelTakesItsWedgesColour)
{
    holder->Side = "Red";
    Game::Status::IsRefereeMode = false;
    Labelled(50, "ES", "Friendly");
    const QImage image = DrawBearingLabels();
    EXPECT_FALSE(Testing::InkBox(image, C::RedForColor.ToQColor(), image.rect()).isEmpty());
    EXPECT_TRUE(Testing::InkBox(image, C::BlueForColor.ToQColor(), image.rect()).isEmpty());
}

// The label painter goes by the centre the wedge painter stored and never recomputes the direction; what it
// labels is what the wedge painter draws.
TEST_F(Labels, BearingLabelsFollowTheWedgesTheyBelongTo)
{
    auto bearing = Labelled(90); // the emitter is due north
    DrawBearingLabels();
    EXPECT_EQ(Placed(0).topLeft(), QPointF(600, 300));
    EXPECT_EQ(bearing->Bearing, 90);

    D::LabelRects.clear();
    for (auto change : std::vector<std::function<void()>>{
             [&] { bearing->BeamWidth = 0; }, [&] { bearing->Emitter.reset(); },
             [&] { bearing->PositionTimeEnd = clock; }, [&] { holder->PositionTimeCreated = clock.AddSeconds(1); },
             [&] { D::ShowSide = "Red"; }}) {
        holder->BearingArray.clear();
        holder->PositionTimeCreated = clock.AddSeconds(-60);
        D::ShowSide = "All";
        bearing = Labelled(90);
        change();
        EXPECT_EQ(Ink(DrawBearingLabels()), QRect());
        EXPECT_TRUE(D::LabelRects.isEmpty());
    }
    EXPECT_TRUE(NewLog().isEmpty());
}

class ArcLabels : public Labels {
protected:
    static QImage DrawArcLabels()
    {
        return Paint([](QPainter& g) { RG::DrawSensorLabels(g); });
    }
    // The rectangle of a label whose anchor is the compass point at `degrees`, `pixels` from `centre`.
    static QPointF Anchor(QPointF centre, double degrees, double pixels)
    {
        const double r = Game::DegreesToRadians(degrees);
        return QPointF(std::trunc(centre.x() + std::round(pixels * std::sin(r))),
                       std::trunc(centre.y() - std::round(pixels * std::cos(r))));
    }
};

// A circle's label lies on it toward the middle of the canvas: 135 degrees from the upper left quarter (its
// middle lines included), 45 from the lower left, 225 from the upper right and 335 from the lower right.
TEST_F(ArcLabels, CircleLabelFacesTheMiddleOfTheCanvas)
{
    D::ZoomScale = 4;
    const struct {
        QPointF world; // miles at zoom 4 from the canvas centre (500, 300)
        double bearing;
    } cases[] = {{{-50, 30}, 135}, {{-50, -30}, 45}, {{50, 30}, 225}, {{50, -30}, 335}, {{0, 0}, 135}};
    for (const auto& c : cases) {
        Game::UnitArray.clear();
        D::LabelRects.clear();
        auto unit = Unit<Game::Unit::CInstallation>("Blue", c.world);
        AddArc(*unit, 0, 10, 0, 0);
        DrawArcLabels();
        ASSERT_EQ(D::LabelRects.size(), 1);
        EXPECT_EQ(Placed(0).topLeft(), Anchor(D::CalcScreenPoint(c.world), c.bearing, 40))
            << c.world.x() << "," << c.world.y();
    }
    // On a canvas of odd width the middle lies half a pixel right of the halved width: it counts as right.
    SetCanvasSize(QSize(1001, 600));
    D::OffsetX = 500;
    Game::UnitArray.clear();
    D::LabelRects.clear();
    auto unit = Unit<Game::Unit::CInstallation>("Blue", {0.125, 0});
    AddArc(*unit, 0, 10, 0, 0);
    DrawArcLabels();
    EXPECT_EQ(Placed(0).topLeft(), Anchor(QPointF(500.5, 300), 225, 40));
}

// A sector's label lies at the middle of its bearings (from the course of a unit that moves) and of its ring.
TEST_F(ArcLabels, SectorLabelLiesInTheMiddleOfItsRing)
{
    auto ship = Unit("Blue", {-200, 0});
    ship->Course = 90;
    AddArc(*ship, 10, 30, 300, 120);
    auto site = Unit<Game::Unit::CInstallation>("Blue", {200, 0});
    AddArc(*site, 10, 30, 300, 120);
    auto pie = Unit<Game::Unit::CInstallation>("Blue", {0, -200});
    AddArc(*pie, 0, 30, 0, 90);
    DrawArcLabels();
    ASSERT_EQ(D::LabelRects.size(), 3);
    EXPECT_EQ(Placed(0).topLeft(), QPointF(320, 300)); // bearing 90, 20 miles out
    EXPECT_EQ(Placed(1).topLeft(), QPointF(700, 280)); // north
    EXPECT_EQ(Placed(2).topLeft(), Anchor({500, 500}, 45, 30)); // no ring: on the outer arc
}

// Equal arcs at one place: the second label steps clockwise by 0.1 radian along the arc until it is clear; after
// 11 steps it is written where it is, and not recorded.
TEST_F(ArcLabels, OverlappingArcLabelStepsClockwiseAlongTheArc)
{
    D::ZoomScale = 4;
    for (int i = 0; i < 2; ++i)
        AddArc(*Unit<Game::Unit::CInstallation>("Blue", {-50, 30}), 0, 10, 0, 0);
    DrawArcLabels();
    ASSERT_EQ(D::LabelRects.size(), 2);
    const QPointF centre = D::CalcScreenPoint({-50, 30});
    const QRectF first = Placed(0), second = Placed(1);
    EXPECT_FALSE(D::CLabelRects::Overlap(first, second));
    const double start = Game::DegreesToRadians(135);
    const QPointF startOffset(std::round(40 * std::sin(start)), -std::round(40 * std::cos(start)));
    const auto stepped = [&](int n) {
        const double b = start + 0.1 * n;
        return first.translated(QPointF(std::round(40 * std::sin(b)), -std::round(40 * std::cos(b))) - startOffset);
    };
    int n = 1;
    while (stepped(n) != second)
        ASSERT_LE(++n, 11);
    EXPECT_TRUE(D::CLabelRects::Overlap(first, stepped(n - 1)));

    Game::UnitArray.clear();
    D::LabelRects.clear();
    D::CheckLabelOverlap(QRectF(-5000, -5000, 10000, 10000));
    auto unit = Unit<Game::Unit::CInstallation>("Blue", {-50, 30});
    AddArc(*unit, 0, 10, 0, 0);
    const QImage image = DrawArcLabels();
    EXPECT_EQ(D::LabelRects.size(), 1);
    const QPointF last = centre + QPointF(std::round(40 * std::sin(start + 1.1)), -std::round(40 * std::cos(start + 1.1)));
    const QRect ink = Ink(image);
    EXPECT_NEAR(ink.center().x(), std::trunc(last.x()), 1);
    EXPECT_NEAR(ink.bottom(), std::trunc(last.y()) + 3, 1);
}

// An "X" unit's arcs are painted for every side shown but labelled only for its own side or "All"; an arc that is
// not visible gets no label.
TEST_F(ArcLabels, ArcLabelsFollowTheSideRuleAlone)
{
    auto x = Unit("Red", {-100, 0}, "S004X");
    AddArc(*x, 0, 20, 0, 0);
    D::ShowSide = "Blue";
    const QImage arcs = Paint([](QPainter& g) { RG::DrawSensors(g); });
    EXPECT_FALSE(Ink(arcs).isEmpty());
    DrawArcLabels();
    EXPECT_TRUE(D::LabelRects.isEmpty());
    D::ShowSide = "Red";
    DrawArcLabels();
    EXPECT_EQ(D::LabelRects.size(), 1);

    D::LabelRects.clear();
    x->SensorArray.front()->IsVisible = false;
    DrawArcLabels();
    EXPECT_TRUE(D::LabelRects.isEmpty());
}

TEST_F(ArcLabels, ArcLabelIsWrittenInItsArcsColourOverTheBackgroundBox)
{
    D::ShowLabelBackground = true;
    auto unit = Unit<Game::Unit::CInstallation>("Blue");
    auto arc = AddArc(*unit, 0, 100, 0, 90);
    arc->ArcColor = C::Color{0x0000FF00u};
    const QImage image = Paint([](QPainter& g) { RG::DrawSensorLabels(g); }, Qt::black);
    const QRectF rect = Placed(0);
    const QRect text = Testing::InkBox(image, QColor(0, 255, 0), image.rect());
    EXPECT_TRUE(TextArea(rect, "Radar").adjusted(-1, -1, 1, 1).contains(QRectF(text)));
    // The box: the map background at half strength over the black canvas, where no letter is.
    const QRectF box = TextArea(rect, "Radar");
    EXPECT_TRUE(IsBlend(Pixel(image, box.topLeft() + QPointF(1, 1)), Background(), 0.5, Qt::black));
    EXPECT_EQ(Pixel(image, box.topLeft() + QPointF(-3, -3)), QColor(Qt::black));
}

// One label that cannot be placed is logged, and the others are placed all the same.
TEST_F(ArcLabels, BrokenArcEndsOnlyItsOwnLabel)
{
    auto unit = Unit<Game::Unit::CInstallation>("Blue");
    AddArc(*unit, 0, 20, 0, 0)->MaxRange = std::nan("");
    AddArc(*unit, 0, 20, 0, 90);
    DrawArcLabels();
    EXPECT_EQ(D::LabelRects.size(), 1);
    EXPECT_EQ(NewLog(), QStringList{"Exception at Game.RangeGraphics.DrawCircleLabels"});
}

class LabelLayer : public Labels {
protected:
    // The label rows of the canvas layer table.
    static void PaintLabelRows(QPainter& g) { Testing::SensingRows::Paint(g, Testing::SensingRows::Rows::Labels); }
};

// The layer empties the list of the paint before, then places ES, Sonar, sensor and weapon labels in that order,
// each only under its switch and only with labels shown.
TEST_F(LabelLayer, PlacesBearingLabelsBeforeArcLabels)
{
    Labelled(50, "Sonar");
    Labelled(50, "ES");
    auto site = Unit<Game::Unit::CInstallation>("Blue");
    AddArc(*site, 0, 100, 30, 40);
    auto weapon = std::make_shared<RG::CArc>(*AddArc(*site, 0, 100, 30, 40));
    site->SensorArray.pop_back();
    weapon->Label = "Gun";
    site->WeaponArray.push_back(weapon);

    D::ShowLabels = D::ShowEs = D::ShowSonar = D::ShowSensors = D::ShowWeapons = true;
    D::CheckLabelOverlap(QRectF(-90, -90, 10, 10)); // the last paint's
    EXPECT_FALSE(Ink(Paint(PaintLabelRows)).isEmpty());
    ASSERT_EQ(D::LabelRects.size(), 4);
    EXPECT_EQ(Placed(0).topLeft(), QPointF(577, 236)); // ES first, at its first place
    EXPECT_EQ(Placed(1).size(), TextSize("Sonar"));
    EXPECT_NE(Placed(1).topLeft(), Placed(0).topLeft());
    EXPECT_EQ(Placed(2).size(), CutSize("Radar"));
    EXPECT_EQ(Placed(3).size(), CutSize("Gun"));

    D::ShowEs = false;
    Paint(PaintLabelRows);
    EXPECT_EQ(Placed(0).size(), TextSize("Sonar"));
    D::ShowEs = D::ShowSonar = D::ShowWeapons = false;
    Paint(PaintLabelRows);
    ASSERT_EQ(D::LabelRects.size(), 1);
    EXPECT_EQ(Placed(0).size(), CutSize("Radar"));

    D::ShowLabels = false;
    D::ShowEs = D::ShowSonar = D::ShowSensors = D::ShowWeapons = true;
    D::LabelRects.clear();
    EXPECT_EQ(Ink(Paint(PaintLabelRows)), QRect());
    EXPECT_TRUE(D::LabelRects.isEmpty());
}

TEST_F(LabelLayer, LabelsGrowWithTheSymbolScale)
{
    D::SymbolScale = 2.0;
    Labelled(50);
    DrawBearingLabels();
    EXPECT_EQ(Placed(0).size(), TextSize("ES", 2));
}

} // namespace
