// Speed and course leaders, formation name labels and active-emitter marks: what is drawn, where and how long.
#include "SymbologyFixture.h"

#include "symbology/ActiveSensors.h"
#include "symbology/PaintContext.h"
#include "symbology/SpeedLeaders.h"
#include "symbology/TextBlock.h"
#include "symbology/TextTags.h"

using namespace Testing;
namespace Display = Game::Display;
namespace Leaders = Game::SymbolGenerator::SpeedLeaders;

namespace {

// Paints speed and course leaders, formation names and emitter marks into pictures and checks
// which pixels they touch. Each test fills the scenario, sets global state in Display and
// Game::Status, paints through the fixture and measures the ink. The drawing code reads those
// globals when it paints, so a setting must be in place before the picture is made, and it stays
// in force for the later steps of the same test. In the default view world point (0, 0) is pixel
// (200, 150), at 10 pixels a mile.
class Leaders_ : public SymbologyTest {
protected:
    // Leaders::Draw is given no unit and goes through the scenario itself, so a test changes a
    // unit or a setting and calls this again for a fresh picture.
    QImage DrawLeaders() const
    {
        return Paint([](QPainter& g) { Leaders::Draw(g); });
    }
    static QColor Blue() { return Game::Display::Colors::BlueForColor.ToQColor(); }
    static QColor White() { return Game::Display::Colors::SpeedLeaderColor.ToQColor(); }
};

} // namespace

TEST_F(Leaders_, LengthsBySizeSpeedIntervalAndZoom)
{
    // The length is size times scale, as in 16 * 1.5 = 24, except that size 8 gives 16 at either
    // scale. The settings are written before Current() is called, so that the context carries
    // them.
    const auto courseLength = [](int size, double scale) {
        Display::SymbolSize = size;
        Display::SymbolScale = scale;
        return Leaders::CourseLeaderLength(Game::SymbolGenerator::PaintContext::Current());
    };
    EXPECT_EQ(courseLength(24, 1.0), 24);
    EXPECT_EQ(courseLength(8, 1.0), 16);
    EXPECT_EQ(courseLength(8, 2.0), 16);
    EXPECT_EQ(courseLength(16, 1.5), 24);
    EXPECT_EQ(courseLength(32, 2.0), 64);

    // The length is the distance run in one turn, in pixels: 20 knots for 3 minutes is 1 mile, or
    // 10 pixels at zoom 10, and a turn of 1:30 halves it to 5.
    const auto speedLength = [](double speed, int minutes, int seconds, int zoom, bool replay) {
        Game::Status::CurrentTurnInterval = {minutes, seconds};
        Display::ZoomScale = zoom;
        Game::Status::IsReplayMode = replay;
        return Leaders::SpeedLeaderLength(speed, Game::SymbolGenerator::PaintContext::Current());
    };
    EXPECT_EQ(speedLength(20, 3, 0, 10, false), 10);
    EXPECT_EQ(speedLength(20, 1, 30, 10, false), 5);
    // In replay the 1:30 turn no longer counts: the result is the 10 pixels of a 3-minute turn.
    EXPECT_EQ(speedLength(20, 1, 30, 10, true), 10);
    // 7 knots for 3 minutes is 0.35 mile, which at zoom 1 is less than a pixel and comes out as 0.
    EXPECT_EQ(speedLength(7, 3, 0, 1, false), 0);
    EXPECT_EQ(speedLength(20, 0, 0, 10, false), 0);
    // A huge speed is held at 1000000, so the length still fits an int.
    EXPECT_EQ(speedLength(1e300, 3, 0, 256, false), 1000000);
}

TEST_F(Leaders_, LinesAlongTheCourse)
{
    auto ship = Add<Game::Unit::CSurfaceUnit>("Blue");
    ship->Speed = 40; // 3-minute turns at 10 pixels a mile: a 20-pixel speed leader over the 24-pixel course leader
    const struct {
        double course;
        QRect extent;
    } courses[] = {
        {0, QRect(200, 126, 1, 24)}, {90, QRect(200, 150, 24, 1)}, {180, QRect(200, 150, 1, 24)},
        {270, QRect(176, 150, 24, 1)}};
    // The extents differ by direction: east and south begin on the unit's own pixel (columns 200
    // to 223, rows 150 to 173), while north and west end one pixel short of it (rows 126 to 149,
    // columns 176 to 199).
    for (const auto& c : courses) {
        ship->Course = c.course;
        const QImage image = DrawLeaders();
        EXPECT_EQ(Ink(image), c.extent) << c.course;
    }
    ship->Course = 90;
    const QImage image = DrawLeaders();
    // The speed leader lies over the first 20 pixels, columns 200 to 219, so column 210 has its
    // colour and column 223, the last of the course leader, keeps the unit's.
    EXPECT_EQ(Color(image, 210, 150), White());
    EXPECT_EQ(Color(image, 223, 150), Blue());
    // Speed 0: the course leader alone; a negative speed: neither.
    ship->Speed = 0;
    EXPECT_EQ(Color(DrawLeaders(), 210, 150), Blue());
    ship->Speed = -1;
    EXPECT_TRUE(Ink(DrawLeaders()).isNull());
    // Larger scales start the leaders up and to the left of the unit's point.
    ship->Speed = 0;
    // Heading south the leader runs down from its start, so the top left of the ink is the start
    // itself: 2 pixels up and left of (200, 150) at scale 2.
    ship->Course = 180;
    Display::SymbolScale = 2.0;
    EXPECT_EQ(Ink(DrawLeaders()).topLeft(), QPoint(198, 148));
}

TEST_F(Leaders_, WhoGetsLeaders)
{
    auto red = Add<Game::Unit::CSurfaceUnit>("Red");
    red->Course = 90;
    red->Speed = 10;
    Add<Game::Unit::CInstallation>("Red", {0, 5});
    EXPECT_FALSE(Ink(DrawLeaders()).isNull());
    // The installation at (0, 5) stands on pixel (200, 100), inside this area; the ship's own
    // leader runs along row 150, outside it.
    EXPECT_TRUE(Ink(DrawLeaders(), QRect(150, 80, 100, 40)).isNull()); // not the installation
    Display::ShowSide = QStringLiteral("Blue");
    EXPECT_TRUE(Ink(DrawLeaders()).isNull());
    // With one side shown, a record of the other side's unit is not enough: its ShowCourseSpeed
    // must be set as well.
    auto record = See(*red, "Blue", "Red");
    EXPECT_TRUE(Ink(DrawLeaders()).isNull());
    record->ShowCourseSpeed = true;
    EXPECT_FALSE(Ink(DrawLeaders()).isNull());
    // Formations shown as such: a member away from the centre station has none.
    auto formation = std::make_shared<Formations::cFormation>();
    // Both end times lie a minute ahead of the clock, so the formation and the membership are
    // still in force when the picture is painted.
    formation->PositionTimeDeleted = clock.AddSeconds(60);
    auto member = std::make_shared<Formations::cFormationMember>();
    member->Unit = red;
    member->PositionTimeRemoved = clock.AddSeconds(60);
    member->Positions.push_back(std::make_shared<Formations::cFormationPosition>());
    formation->Members.push_back(member);
    Formations::FormationArray.push_back(formation);
    Display::ShowFormations = true;
    EXPECT_TRUE(Ink(DrawLeaders()).isNull());
    member->Positions.back()->IsCenterPosition = true;
    EXPECT_FALSE(Ink(DrawLeaders()).isNull());
    // A unit that no longer exists has none.
    red->PositionTimeDeleted = clock;
    EXPECT_TRUE(Ink(DrawLeaders()).isNull());
}

TEST_F(SymbologyTest, FormationNameAboveTheUnit)
{
    auto ship = Add<Game::Unit::CSurfaceUnit>("Blue", {0, 0});
    const auto name = [&](bool centre, const char* text) {
        return Ink(Paint([&](QPainter& g) {
            Game::SymbolGenerator::TextTags::DrawFormationName(g, ship, centre, QString::fromLatin1(text));
        }));
    };
    const QRect plain = name(false, "Screen");
    const QRect centre = name(true, "Screen");
    // Centred on the unit, its baseline 18 pixels above it at the default size.
    EXPECT_NEAR(plain.center().x(), 200, 2);
    // The figures here and at the larger size fit half the drawn symbol plus 6 pixels times the
    // scale: 12 + 6 = 18, and for size 32 at scale 2, 32 + 12 = 44.
    EXPECT_NEAR(plain.bottom(), 150 - 18, 1);
    // The centre unit's label has "* " put before the name, which makes it wider, and the whole
    // label is centred, star included.
    EXPECT_GT(centre.width(), plain.width());
    EXPECT_NEAR(centre.center().x(), 200, 2);
    Display::SymbolSize = 32;
    Display::SymbolScale = 2.0;
    EXPECT_NEAR(name(false, "Screen").bottom(), 150 - 44, 1);
    EXPECT_TRUE(name(false, "").isNull());
    // In the cursor colour.
    Display::SymbolSize = 24;
    Display::SymbolScale = 1.0;
    Game::Display::Colors::CursorColor = Game::Display::Colors::Color::Rgb(255, 0, 255);
    const QImage magenta =
        Paint([&](QPainter& g) { Game::SymbolGenerator::TextTags::DrawFormationName(g, ship, false, "Screen"); });
    EXPECT_GT(CountColor(magenta, QColor(255, 0, 255), {}, 60), 10);
}

// A name too long to show is cut with an ellipsis as a unit's tag is, and the cut label stands centred over the
// unit: a picture wide enough for the whole cut label shows exactly what the cut text shows.
TEST_F(SymbologyTest, ALongFormationNameIsCutAndStaysCentredOverTheUnit)
{
    constexpr int Wide = 4000;
    // Moves world x = 0 to the middle column of the wide picture; the height is unchanged, so the
    // baseline is still expected 18 pixels above the middle row.
    Display::OffsetX = Wide / 2;
    auto ship = Add<Game::Unit::CSurfaceUnit>("Blue", {0, 0});
    const auto label = [&](bool centre, const QString& text) {
        return Testing::Render(QSize(Wide, Height), Background(), [&](QPainter& g) {
            Game::SymbolGenerator::TextTags::DrawFormationName(g, ship, centre, text);
        });
    };
    for (const qsizetype length : {qsizetype(300), qsizetype(1100), qsizetype(5000), qsizetype(100000)}) {
        for (const bool centre : {false, true}) {
            SCOPED_TRACE(std::to_string(length) + (centre ? " centre" : ""));
            const QString name(length, u'n');
            const QImage drawn = label(centre, name);
            const QRect ink = Ink(drawn);
            ASSERT_FALSE(ink.isNull()) << "a label is drawn";
            EXPECT_NEAR(ink.center().x(), Wide / 2, 2);
            EXPECT_NEAR(ink.bottom(), Height / 2 - 18, 1);
            EXPECT_GT(ink.width(), 100);
            // The star is part of the text when it is cut, so it uses up some of the room a long
            // name has.
            const QString shown = Game::SymbolGenerator::TextBlock::Shown(centre ? "* " + name : name);
            // A name short enough to be shown whole has no cut text to compare with.
            if (shown.size() < length) {
                EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
                // Drawn with centre false because the cut text already begins with the star; true
                // would add a second one. The match also needs a cut text to pass through
                // unchanged when it is drawn again.
                EXPECT_EQ(drawn, label(false, shown)) << "the cut text, ellipsis and all";
            }
        }
    }
}

TEST_F(SymbologyTest, EmitterMarksLeftOfTheUnit)
{
    auto ship = Add<Game::Unit::CSurfaceUnit>("Blue", {0, 0});
    // Reads the ship's flags and the display settings afresh on each call, so the steps below add
    // up: radar stays on when sonar is switched on.
    const auto mark = [&] {
        return Ink(Paint([&](QPainter& g) { Game::SymbolGenerator::ActiveSensors::Draw(g, ship); }));
    };
    ship->IsActiveRadar = true;
    const QRect radar = mark();
    EXPECT_NEAR(radar.right(), 200 - 18, 2);
    EXPECT_NEAR(radar.center().y(), 150, 3);
    ship->IsActiveSonar = true;
    const QRect both = mark();
    // Two marks stand one above the other, about twice the height of one, and the pair as a whole
    // is centred on the unit's row.
    EXPECT_GT(both.height(), 2 * radar.height() - 2);
    EXPECT_NEAR(both.right(), 200 - 18, 2);
    EXPECT_NEAR(both.center().y(), 150, 4);
    Display::SymbolScale = 2.0;
    // The gap grows with the symbol: half of 24 * 2 is 24, plus 6 * 2, gives 36. Size 8 at scale
    // 1.5 gives 6 + 9 = 15 in the same way.
    EXPECT_NEAR(mark().right(), 200 - 36, 2);
    Display::SymbolScale = 1.5;
    Display::SymbolSize = 8;
    EXPECT_NEAR(mark().right(), 200 - 15, 2);
}
