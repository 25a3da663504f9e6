// Routes as the map shows them, rendered into an image: the legs and squares, their colours, which units show a
// route, and which waypoint a click finds.
#include "ImageProbe.h"
#include "MovementFixture.h"

#include "shell/RepeatingFailures.h"
#include "symbology/RoutePainter.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"

#include <QPainter>
#include <functional>

using namespace Game;
namespace Colors = Game::Display::Colors;

namespace {

// Paints routes on a black canvas and probes single rows, columns and boxes for the colours of
// legs and squares, then checks which waypoint a click finds. Routed puts a ship with its
// waypoints into the scenario; DrawAll finds such units there, while DrawSelectedUnitWp, DrawNewWp
// and FindWaypoint work from Status::SelectedUnit, which a test must set first. SetUp makes one
// mile one pixel, so the numbers in a test are canvas pixels throughout. Probes keep clear of the
// squares where a leg is meant, since both share a colour.
class RoutePainterTest : public Testing::MovementTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first and the two resets before the view is set, since a reset
        // after it would undo the zoom and offsets below.
        MovementTest::SetUp();
        Display::Reset();
        Colors::Reset();
        // One pixel per mile with the origin at the top left: world (x, -y) is canvas pixel (x, y).
        Display::ZoomScale = 1;
        Display::OffsetX = 0;
        Display::OffsetY = 0;
    }

    // World y grows upwards and canvas y downwards, hence the sign: At(100, 50) is world (100,
    // -50) and lands on pixel (100, 50).
    static QPointF At(int x, int y) { return QPointF(x, -y); }

    // All points are given in canvas pixels. An empty list makes a ship without a route.
    std::shared_ptr<Unit::CSurfaceUnit> Routed(const char* side, QPoint from, std::vector<QPoint> points)
    {
        std::vector<WayPoint::WayPointPtr> route;
        for (QPoint p : points)
            route.push_back(Point(60, At(p.x(), p.y())));
        auto ship = Ship(10, 0, At(from.x(), from.y()), std::move(route));
        ship->Side = QString::fromLatin1(side);
        return ship;
    }

    // One paint of the canvas on a black background.
    static QImage Render(const std::function<void(QPainter&)>& paint)
    {
        // EndPass follows each picture, so that every Render is a paint pass of its own for the
        // failure log.
        QImage image = Testing::Render(QSize(400, 300), Qt::black, paint);
        Shell::PaintFailures().EndPass();
        return image;
    }

    static QColor Ink(const Colors::Color& color) { return color.ToQColor(); }
};

TEST_F(RoutePainterTest, AWaypointSquareStandsOnTheWaypointAndGrowsWithTheSymbolScale)
{
    const struct {
        double scale;
        int left, right;
    } cases[] = {{1.0, 95, 105}, {2.0, 91, 111}};
    // At scale 1 the square covers pixels 95 to 105 about the waypoint at 100; at scale 2 it
    // covers 91 to 111, which is 9 before the point and 11 after it.
    for (const auto& c : cases) {
        Display::SymbolScale = c.scale;
        auto ship = Routed("Blue", QPoint(20, 100), {QPoint(100, 100)});
        // Selecting the new ship is what puts its route in the picture: DrawSelectedUnitWp leaves
        // out the ship from the round before.
        Status::SelectedUnit = ship;
        const QImage image = Render([](QPainter& g) { WayPoint::DrawSelectedUnitWp(g); });
        const QColor blue = Ink(Colors::BlueWaypointColor);

        QList<int> edge;
        for (int x = c.left; x <= c.right; ++x)
            edge << x;
        // The waypoint has equal x and y, so left and right serve as the top and bottom rows too.
        // Comparing the full list of columns shows that the edge has no gaps and that nothing else
        // on that row is blue.
        EXPECT_EQ(Testing::ColumnsOf(image, blue, c.left), edge) << c.scale;
        EXPECT_EQ(Testing::ColumnsOf(image, blue, c.right), edge) << c.scale;
        EXPECT_TRUE(Testing::ColumnsOf(image, blue, c.right + 1).isEmpty());
        EXPECT_TRUE(Testing::ColumnsOf(image, blue, c.left - 1).isEmpty());
        // The last waypoint has no leg going out, so the canvas is bare just right of the square
        // on the leg's own row.
        EXPECT_EQ(image.pixelColor(c.right + 1, 100), Qt::black);
        EXPECT_FALSE(Testing::InkBox(image, blue, QRect(20, 100, 60, 1)).isEmpty()) << "the leg into it";
        EXPECT_TRUE(Testing::SamePixels(image, Testing::Canvas(QSize(400, 300)), QRect(0, 0, 400, 80)));
    }
}

TEST_F(RoutePainterTest, LegsAreDashedTwoOnThreeOff)
{
    auto ship = Routed("Blue", QPoint(0, 50), {QPoint(200, 50)});
    Status::SelectedUnit = ship;
    const QImage image = Render([](QPainter& g) { WayPoint::DrawSelectedUnitWp(g); });
    const QList<int> painted = Testing::ColumnsOf(image, Ink(Colors::BlueWaypointColor), 50);
    // Stops the test before the indexing below if the leg is missing. Two pixels in five over 200
    // make about 80, so 20 is a loose bound.
    ASSERT_GT(painted.size(), 20);
    // Runs of two painted pixels, three apart from each other, away from the square at the end.
    const QList<int> start = painted.mid(0, 6);
    // Painted columns such as 0, 1, 5, 6, 10, 11 give steps of 1 and 4 in turn; a step of 4 leaves
    // three bare pixels between.
    EXPECT_EQ(start[1] - start[0], 1);
    EXPECT_EQ(start[2] - start[1], 4);
    EXPECT_EQ(start[3] - start[2], 1);
    EXPECT_EQ(start[4] - start[3], 4);
}

TEST_F(RoutePainterTest, RouteColoursFollowTheSide)
{
    auto unit = Ship(0, 0);
    const struct {
        const char* side;
        bool referee, friendSymbols;
        QColor colour;
    } cases[] = {
        {"Blue", true, false, Ink(Colors::BlueWaypointColor)},
        {"Red", true, true, Ink(Colors::RedWaypointColor)},
        {"Red", false, false, Ink(Colors::RedWaypointColor)},
        {"Red", false, true, Ink(Colors::BlueWaypointColor)},
        {"Neutral", false, true, Ink(Colors::NeutralWaypointColor)},
        {"Unknown", true, false, QColor(0, 0, 0)},
    };
    // Friend symbols turn Red's route blue outside referee mode only; Neutral keeps its own colour
    // either way, and a side without a route colour gets black.
    for (const auto& c : cases) {
        unit->Side = QString::fromLatin1(c.side);
        Status::IsRefereeMode = c.referee;
        Display::UseFriendSymbols = c.friendSymbols;
        EXPECT_EQ(WayPoint::GetWaypointColor(unit.get()), c.colour) << c.side << c.referee << c.friendSymbols;
    }
    EXPECT_EQ(WayPoint::GetWaypointColor(nullptr), QColor(255, 255, 255));
    // The log is compared whole, so the null unit accounts for its single line and the unknown
    // side before it added none.
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.WayPoint.GetWaypointColor")});
}

TEST_F(RoutePainterTest, OnlyUnitsThatExistAndMayBeShownShowARouteAndTheSelectedOneOnlyOnTop)
{
    auto blue = Routed("Blue", QPoint(10, 20), {QPoint(100, 20)});
    auto red = Routed("Red", QPoint(10, 60), {QPoint(100, 60)});
    auto later = Routed("Blue", QPoint(10, 100), {QPoint(100, 100)});
    // Created after the current time and deleted exactly at it: neither unit exists at the moment
    // of painting.
    later->PositionTimeCreated = T(1);
    auto gone = Routed("Blue", QPoint(10, 140), {QPoint(100, 140)});
    gone->PositionTimeDeleted = Start();
    auto selected = Routed("Blue", QPoint(10, 180), {QPoint(100, 180)});
    // Has no waypoints, so its row must stay empty although the unit itself exists and may be
    // shown.
    Routed("Blue", QPoint(10, 220), {});
    Status::SelectedUnit = selected;
    const QColor background = Qt::black;

    // Names the routes in a picture by their rows. Each band reaches from 8 pixels above its row
    // to 7 below, enough for the squares, and with rows 40 apart no band touches the next.
    auto rowsPainted = [&](const QImage& image) {
        QList<int> rows;
        for (int y : {20, 60, 100, 140, 180, 220})
            if (!Testing::PaintedBox(image, background, QRect(0, y - 8, 400, 16)).isEmpty())
                rows << y;
        return rows;
    };
    // The selected route on row 180 is left out here and painted by the other call, so painting
    // both in turn draws it once, on top.
    EXPECT_EQ(rowsPainted(Render([](QPainter& g) { WayPoint::DrawAll(g); })), (QList<int>{20, 60}));
    EXPECT_EQ(rowsPainted(Render([](QPainter& g) { WayPoint::DrawSelectedUnitWp(g); })), QList<int>{180});

    Display::ShowSide = QStringLiteral("Blue");
    EXPECT_EQ(rowsPainted(Render([](QPainter& g) { WayPoint::DrawAll(g); })), QList<int>{20});
    // Being selected does not override the side shown: Red's route stays hidden while Blue is the
    // side.
    Status::SelectedUnit = red;
    EXPECT_TRUE(rowsPainted(Render([](QPainter& g) { WayPoint::DrawSelectedUnitWp(g); })).isEmpty());
    // An installation may be selected too; it is passed over without ink and without a log line.
    Status::SelectedUnit = std::make_shared<Unit::CInstallation>();
    EXPECT_TRUE(rowsPainted(Render([](QPainter& g) { WayPoint::DrawSelectedUnitWp(g); })).isEmpty());
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(RoutePainterTest, TheSelectedWaypointAndTheLegIntoItAreInTheSelectionColour)
{
    auto ship = Routed("Red", QPoint(10, 50), {QPoint(100, 50), QPoint(200, 50), QPoint(300, 50)});
    Status::SelectedUnit = ship;
    Status::SelectedWaypoint = ship->FutureWaypoints[1];
    const QImage image = Render([](QPainter& g) { WayPoint::DrawSelectedUnitWp(g); });
    const QColor selection = Ink(Colors::SelectionRectColor), red = Ink(Colors::RedWaypointColor);

    // Leaves 8 pixels free at each end, more than the 5 a square reaches from its waypoint, so a
    // square cannot pass for the leg. From 100 to 200 it looks at columns 108 to 191.
    auto legInk = [&](int from, int to, QColor colour) {
        return !Testing::InkBox(image, colour, QRect(from + 8, 50, to - from - 16, 1)).isEmpty();
    };
    EXPECT_TRUE(legInk(10, 100, red));
    EXPECT_TRUE(legInk(100, 200, selection));
    EXPECT_FALSE(legInk(100, 200, red));
    EXPECT_TRUE(legInk(200, 300, red)) << "the leg out of it is not";
    // The area stops at row 49, just above the leg. The leg has the same colour and would
    // otherwise widen the box to column 190.
    EXPECT_EQ(Testing::InkBox(image, selection, QRect(190, 40, 21, 10)), QRect(195, 45, 11, 5)) << "its square";
}

TEST_F(RoutePainterTest, ALegStartsAtThePointBeforeItInTheRouteEvenWhenAWaypointComesTwice)
{
    auto ship = Routed("Blue", QPoint(10, 50), {QPoint(100, 50), QPoint(100, 150)});
    // The same waypoint object now stands first and last, so looking it up in the route would find
    // its first place, whose leg begins at the unit. The start must come from the position in the
    // list: here (100, 150).
    ship->FutureWaypoints.push_back(ship->FutureWaypoints[0]); // back to the first point
    Status::SelectedUnit = ship;
    const QImage image = Render([](QPainter& g) { WayPoint::DrawSelectedUnitWp(g); });
    const QColor blue = Ink(Colors::BlueWaypointColor);
    EXPECT_FALSE(Testing::InkBox(image, blue, QRect(100, 60, 1, 80)).isEmpty()) << "out and back on one line";
    // A line between the unit at (10, 50) and the waypoint at (100, 150) would cross this area,
    // near (55, 100) for one.
    EXPECT_TRUE(Testing::InkBox(image, blue, QRect(20, 60, 70, 80)).isEmpty()) << "no leg from the unit again";
}

TEST_F(RoutePainterTest, TheNewWaypointLineStartsAtTheEndOfTheRouteOrAtTheUnit)
{
    auto ship = Routed("Blue", QPoint(20, 50), {});
    Status::SelectedUnit = ship;
    // The waypoint being placed is selected but not part of the ship's route; DrawNewWp takes it
    // from Status::SelectedWaypoint.
    auto placing = Point(std::nullopt, At(200, 50));
    Status::SelectedWaypoint = placing;
    const QColor selection = Ink(Colors::SelectionRectColor);

    QImage image = Render([](QPainter& g) { WayPoint::DrawNewWp(g); });
    EXPECT_FALSE(Testing::InkBox(image, selection, QRect(20, 50, 170, 1)).isEmpty());
    EXPECT_EQ(Testing::InkBox(image, selection, QRect(190, 40, 21, 10)), QRect(195, 45, 11, 5)) << "its square";

    ship->FutureWaypoints = {Point(60, At(100, 150))};
    image = Render([](QPainter& g) { WayPoint::DrawNewWp(g); });
    EXPECT_TRUE(Testing::InkBox(image, selection, QRect(20, 50, 60, 1)).isEmpty());
    // The line now runs from (100, 150) up to (200, 50), through (150, 100) in the middle of this
    // area, and the row it used before is bare.
    EXPECT_FALSE(Testing::InkBox(image, selection, QRect(110, 60, 80, 80)).isEmpty()) << "from the last waypoint";
}

TEST_F(RoutePainterTest, AClickFindsTheFirstWaypointWhoseSquareHoldsIt)
{
    // A row of -1 stands for a miss. The edges count as hits and match the painted squares: 95 to
    // 105 at scale 1, 91 to 111 at scale 2. The first two squares share rows 103 to 105 at scale
    // 1, so y = 104 gives row 0 and y = 110 gives row 1.
    const struct {
        double scale;
        int x, y;
        int row;
    } cases[] = {
        {1.0, 105, 105, 0}, {1.0, 95, 95, 0}, {1.0, 106, 100, -1}, {1.0, 100, 94, -1},
        {2.0, 91, 91, 0},   {2.0, 111, 111, 0}, {2.0, 112, 100, -1},
        {1.0, 100, 104, 0}, // in the overlap of the first two squares: the earlier one
        {1.0, 100, 110, 1}, {1.0, 300, 300, -1},
    };
    auto ship = Routed("Blue", QPoint(0, 0), {QPoint(100, 100), QPoint(100, 108), QPoint(250, 250)});
    Status::SelectedUnit = ship;
    for (const auto& c : cases) {
        Display::SymbolScale = c.scale;
        const auto hit = WayPoint::FindWaypoint(c.x, c.y);
        EXPECT_EQ(hit.Row, c.row) << c.scale << " " << c.x << "," << c.y;
        // The test for a negative row comes before the indexing, because -1 as a size_t would be
        // far out of range.
        EXPECT_EQ(hit.Waypoint, c.row < 0 ? nullptr : ship->FutureWaypoints[std::size_t(c.row)]);
    }

    Status::SelectedUnit.reset();
    // Without a selected unit, or with a reference point selected, Row holds no value at all,
    // which is a different answer from the -1 of a click that misses.
    EXPECT_FALSE(WayPoint::FindWaypoint(100, 100).Row.has_value()) << "the editor is not told";
    Status::SelectedUnit = std::make_shared<Unit::CReferencePoint>();
    EXPECT_FALSE(WayPoint::FindWaypoint(100, 100).Row.has_value());
}

} // namespace
