#include "SensingFixture.h"
#include "symbology/BearingDrawing.h"

namespace PB = Game::PassiveBearings;
namespace C = Game::Display::Colors;

namespace {

class BearingDrawing : public Testing::SensingTest {
protected:
    // A Blue ship at the canvas centre (500, 300) and an emitter 10 miles out at the bearing, well inside its
    // whole degree.
    void SetUp() override
    {
        SensingTest::SetUp();
        holder = Unit("Blue");
        emitter = Unit("Red");
    }
    PB::BearingPtr BearingAt(double degrees, const char* type = "ES", const char* showAs = "Unknown",
                             std::int64_t width = 20, std::int64_t length = 100)
    {
        emitter->Location = Toward({}, degrees + 0.5, 10);
        return HoldBearing(holder, emitter, type, showAs, width, length);
    }
    static QImage Draw(const char* type = "ES")
    {
        return Paint([&](QPainter& g) { PB::DrawBearings(g, QString::fromLatin1(type)); });
    }
    static QColor Yellow() { return C::UnknownForColor.ToQColor(); }

    std::shared_ptr<Game::Unit::CSurfaceUnit> holder, emitter;
};

// The wedge spans the beam-width sector the bearing lies in, its far side notched; its sector centre is stored.
TEST_F(BearingDrawing, WedgeRunsThroughTheCornersOfItsSector)
{
    const struct {
        double bearing;
        std::int64_t width;
        QPoint edge1, notch, edge2;
        std::int64_t centre;
    } cases[] = {
        {47, 20, {564, 223}, {568, 243}, {587, 250}, 50},
        {5, 20, {500, 200}, {516, 211}, {534, 206}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bearing);
        holder->BearingArray.clear();
        auto bearing = BearingAt(c.bearing, "ES", "Unknown", c.width);
        const QImage image = Draw();
        for (QPoint corner : {QPoint(500, 300), c.edge1, c.notch, c.edge2})
            EXPECT_TRUE(InkNear(image, corner, Yellow())) << corner.x() << "," << corner.y();
        EXPECT_EQ(bearing->Bearing, c.centre);
        // Filled faintly inside, and the notch leaves the far middle empty.
        EXPECT_TRUE(IsBlend(PixelToward(image, double(c.centre), 50), Yellow(), 0.1));
        EXPECT_EQ(PixelToward(image, double(c.centre), 97), Background());
        EXPECT_EQ(Ink(image), QRect(QPoint(std::min(500, c.edge1.x()), std::min(c.edge1.y(), c.edge2.y())),
                                    QPoint(c.edge2.x(), 300)));
    }
}

TEST_F(BearingDrawing, SectorCentreOfAnOddWidthIsCut)
{
    auto bearing = BearingAt(47, "ES", "Unknown", 15);
    Draw();
    EXPECT_EQ(bearing->Bearing, 52); // sector 45 to 60, centre 52.5
}

TEST_F(BearingDrawing, BeamLengthIsInMilesAtTheZoom)
{
    Game::Display::ZoomScale = 2;
    BearingAt(5, "ES", "Unknown", 20, 50);
    const QImage image = Draw();
    EXPECT_TRUE(InkNear(image, {500, 200}, Yellow())); // 100 pixels north
    EXPECT_EQ(Ink(image).top(), 200);

    // A length far past the screen still draws its edges out from the unit.
    holder->BearingArray.clear();
    BearingAt(5, "ES", "Unknown", 20, std::int64_t(1e15));
    const QImage far = Draw();
    EXPECT_TRUE(InkNear(far, {500, 10}, Yellow()));
    EXPECT_TRUE(InkNear(far, {500 + int(std::round(290 * std::tan(M_PI / 9))), 10}, Yellow(), 2));
    EXPECT_TRUE(NewLog().isEmpty());
}

// A beam width of zero or less has no sector: nothing is drawn and nothing fails. A width past a half turn is
// drawn as a half turn, the widest the notched wedge still shows.
TEST_F(BearingDrawing, BeamWidthOutsideWhatCanBeDrawn)
{
    for (std::int64_t width : {0, -20}) {
        holder->BearingArray.clear();
        auto bearing = BearingAt(47, "ES", "Unknown", width);
        EXPECT_EQ(Ink(Draw()), QRect()) << width;
        EXPECT_EQ(bearing->Bearing, 0);
    }
    holder->BearingArray.clear();
    BearingAt(47, "ES", "Unknown", 100000);
    const QImage wide = Draw();
    EXPECT_TRUE(InkNear(wide, {500, 200}, Yellow()));
    EXPECT_TRUE(InkNear(wide, {500, 400}, Yellow()));
    EXPECT_TRUE(IsBlend(PixelToward(wide, 90, 30), Yellow(), 0.1));
    EXPECT_EQ(PixelToward(wide, 270, 30), Background());
    EXPECT_TRUE(NewLog().isEmpty());
}

TEST_F(BearingDrawing, ShownWhileInForceAndHeldByAUnitThatExists)
{
    auto bearing = BearingAt(47);
    const auto drawn = [&] { return !Ink(Draw()).isEmpty(); };
    bearing->PositionTimeStart = clock;
    EXPECT_TRUE(drawn());
    bearing->PositionTimeStart = clock.AddSeconds(-60);
    bearing->PositionTimeEnd = clock;
    EXPECT_FALSE(drawn());
    bearing->PositionTimeEnd = clock.AddSeconds(60);
    emitter->PositionTimeDeleted = clock.AddSeconds(-600); // the emitter is gone: still drawn
    EXPECT_TRUE(drawn());
    holder->PositionTimeCreated = clock.AddSeconds(1);
    EXPECT_FALSE(drawn());
    holder->PositionTimeCreated = clock.AddSeconds(-1);
    holder->PositionTimeDeleted = clock;
    EXPECT_FALSE(drawn());
}

TEST_F(BearingDrawing, BearingWithoutItsEmitterIsNeverDrawnNorLogged)
{
    auto bearing = BearingAt(47);
    bearing->Emitter.reset();
    for (int paint = 0; paint < 3; ++paint)
        EXPECT_EQ(Ink(Draw()), QRect());
    EXPECT_TRUE(NewLog().isEmpty());
}

TEST_F(BearingDrawing, TypeAndSideShownChooseTheBearings)
{
    BearingAt(47, "Sonar");
    EXPECT_EQ(Ink(Draw("ES")), QRect());
    EXPECT_FALSE(Ink(Draw("Sonar")).isEmpty());
    holder->BearingArray.clear();
    BearingAt(47, "Radar");
    EXPECT_EQ(Ink(Draw("Radar")).isEmpty(), false); // drawn only by a call for its own type
    EXPECT_EQ(Ink(Draw("ES")), QRect());

    holder->BearingArray.clear();
    BearingAt(47);
    Game::Display::ShowSide = "Blue";
    for (const char* side : {"Red", "Neutral", "Unknown"}) {
        holder->Side = side;
        EXPECT_EQ(Ink(Draw()), QRect()) << side;
    }
    holder->Side = "blue";
    EXPECT_FALSE(Ink(Draw()).isEmpty());
    Game::Display::ShowSide = "All";
    holder->Side = "Neutral";
    EXPECT_FALSE(Ink(Draw()).isEmpty());
}

// Friendly and Hostile are the observer's side's words: who is which colour depends on the holder and the view.
TEST_F(BearingDrawing, ColourFollowsTheSideShownAsTheHolderAndTheView)
{
    const QColor blue = C::BlueForColor.ToQColor(), red = C::RedForColor.ToQColor();
    const struct {
        bool referee, friendSymbols;
        const char* holderSide;
        const char* showAs;
        QColor expected;
    } cases[] = {
        {true, false, "Blue", "Friendly", blue},    {true, false, "Blue", "Hostile", red},
        {true, false, "Red", "Friendly", red},      {true, false, "Red", "Hostile", blue},
        {true, true, "Red", "Friendly", red},       {true, false, "Neutral", "Friendly", blue},
        {false, false, "Red", "Friendly", red},     {false, false, "Red", "Hostile", blue},
        {false, true, "Red", "Friendly", blue},     {false, true, "Red", "Hostile", red},
        {false, false, "Blue", "Friendly", blue},   {false, false, "Blue", "Hostile", red},
        {true, false, "Red", "Neutral", C::NeutralForColor.ToQColor()},
        {false, false, "Blue", "Unknown", C::UnknownForColor.ToQColor()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.referee << c.friendSymbols << c.holderSide << c.showAs);
        Game::Status::IsRefereeMode = c.referee;
        Game::Display::UseFriendSymbols = c.friendSymbols;
        holder->Side = c.holderSide;
        holder->BearingArray.clear();
        BearingAt(47, "ES", c.showAs);
        EXPECT_TRUE(InkNear(Draw(), {564, 223}, c.expected));
    }
}

// A side the table does not know keeps the colour in force: the last bearing's, or the painter's own.
TEST_F(BearingDrawing, UnknownShownSideKeepsTheColourInForce)
{
    auto first = BearingAt(47, "ES", "");
    QImage image = Paint([&](QPainter& g) {
        g.setPen(QColor(Qt::magenta));
        PB::DrawBearings(g, "ES");
    });
    EXPECT_TRUE(InkNear(image, {564, 223}, QColor(Qt::magenta)));

    holder->BearingArray.clear();
    BearingAt(47, "ES", "Hostile");
    emitter->Location = Toward({}, 185.5, 10);
    HoldBearing(holder, emitter, "ES", "");
    image = Draw();
    EXPECT_TRUE(InkNear(image, {466, 394}, C::RedForColor.ToQColor())); // both wedges, south-south-west
    EXPECT_EQ(Testing::InkBox(image, C::UnknownForColor.ToQColor(), image.rect()), QRect());
}

TEST_F(BearingDrawing, OutlineIsAsWideAsTheSymbolScale)
{
    // The western edge runs due north from the apex: count its pixels across one row.
    const auto edgeWidth = [&] { return Testing::InkBox(Draw(), Yellow(), QRect(490, 250, 12, 1)).width(); };
    BearingAt(5);
    Game::Display::SymbolThickness = 3; // the symbols' thickness plays no part
    EXPECT_EQ(edgeWidth(), 1);
    Game::Display::SymbolScale = 2.0;
    EXPECT_EQ(edgeWidth(), 2);
}

// A record that breaks the pass is logged once however many paints it spoils, and again when it comes back
// after a paint went through.
TEST_F(BearingDrawing, BrokenRecordIsLoggedOncePerRunOfPaints)
{
    BearingAt(47);
    holder->BearingArray.push_back(nullptr);
    const auto paints = [&](int count) {
        for (int paint = 0; paint < count; ++paint)
            Draw();
    };
    paints(3);
    EXPECT_EQ(NewLog(), QStringList{"Exception at Game.PassiveBearings.DrawBearings"});
    holder->BearingArray.pop_back();
    paints(1);
    holder->BearingArray.push_back(nullptr);
    paints(2);
    EXPECT_EQ(NewLog().size(), 2);
}

} // namespace
