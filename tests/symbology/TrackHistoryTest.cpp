// Track histories: which points take part, where the line starts and ends, time marks and their labels, and a
// failure that is logged while the map keeps painting.
#include "SymbologyFixture.h"

#include "movement/WayPoint.h"
#include "symbology/SymbolGenerator.h"
#include "symbology/TrackHistory.h"

using namespace Testing;
namespace Display = Game::Display;
namespace Tracks = Game::SymbolGenerator::TrackHistory;

namespace {

class TrackHistory : public SymbologyTest {
protected:
    // A ship at (10, 0) that came from (-10, 0) by (0, 0), a minute between the points.
    std::shared_ptr<Game::Unit::CSurfaceUnit> Traveller(const char* side = "Blue")
    {
        auto ship = Add<Game::Unit::CSurfaceUnit>(side, {10, 0});
        for (int i = 0; i < 2; ++i) {
            auto waypoint = std::make_shared<Game::WayPoint::CWayPoint>();
            waypoint->Location = QPointF(-10 + 10 * i, 0);
            waypoint->PositionTime = clock.AddSeconds(-120 + 60 * i);
            waypoint->Course = 90;
            waypoint->IsTurnTime = i == 0;
            ship->PastWaypoints.push_back(waypoint);
        }
        return ship;
    }
    QImage DrawTracks() const
    {
        return Paint([](QPainter& g) { Tracks::Draw(g); });
    }
    static QColor Blue() { return Game::Display::Colors::BlueForColor.ToQColor(); }
};

} // namespace

TEST_F(TrackHistory, LineThroughThePointsToThePresentPosition)
{
    Traveller();
    const QImage image = DrawTracks();
    // From the first point at x 100 to the unit at x 300, along y 150, in the unit's colour.
    EXPECT_EQ(Ink(image), QRect(100, 150, 200, 1));
    EXPECT_EQ(Color(image, 200, 150), Blue());
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(TrackHistory, PointsAtTheClockOrBeforeDetectionTakeNoPart)
{
    auto ship = Traveller("Red");
    ship->PastWaypoints[1]->PositionTime = clock; // not yet past: no corner there
    ship->PastWaypoints[1]->Location = QPointF(0, 10);
    EXPECT_TRUE(IsBackground(DrawTracks(), 200, 50));
    // Side shown Blue: no record, no track; with one, only the points from its detection time.
    Display::ShowSide = QStringLiteral("Blue");
    EXPECT_TRUE(Ink(DrawTracks()).isNull());
    ship->PastWaypoints[1]->PositionTime = clock.AddSeconds(-60);
    auto record = See(*ship, "Blue", "Red");
    record->DetectionTime = clock.AddSeconds(-60);
    const QImage image = DrawTracks();
    // The track starts at the point detected, not at the first point and never at the corner of the map.
    EXPECT_FALSE(IsBackground(image, 200, 50));
    EXPECT_TRUE(IsBackground(image, 100, 150));
    EXPECT_TRUE(Ink(image, QRect(0, 0, 60, 60)).isNull());
    EXPECT_EQ(Ink(image).top(), 50);
}

TEST_F(TrackHistory, NoPointTakingPartDrawsNoLine)
{
    auto ship = Traveller();
    for (auto& waypoint : ship->PastWaypoints)
        waypoint->PositionTime = clock.AddSeconds(5);
    EXPECT_TRUE(Ink(DrawTracks()).isNull());
}

TEST_F(TrackHistory, WhichUnitsHaveTracks)
{
    auto ship = Traveller();
    // A unit not yet created, deleted before the clock without being shown as sunk, or deleted at the clock
    // outside a replay has no track; a sunk unit's track is drawn at half strength.
    ship->PositionTimeCreated = clock.AddSeconds(1);
    EXPECT_TRUE(Ink(DrawTracks()).isNull());
    ship->PositionTimeCreated = clock.AddSeconds(-600);
    ship->PositionTimeDeleted = clock.AddSeconds(-1);
    EXPECT_TRUE(Ink(DrawTracks()).isNull());
    ship->ShowSunk = true;
    const QColor sunk = Color(DrawTracks(), 200, 150);
    EXPECT_NEAR(sunk.blue(), (Blue().blue() + Background().blue()) / 2, 3);
    ship->PositionTimeDeleted = clock;
    EXPECT_TRUE(Ink(DrawTracks()).isNull());
    Game::Status::IsReplayMode = true;
    EXPECT_NEAR(Color(DrawTracks(), 200, 150).blue(), (Blue().blue() + Background().blue()) / 2, 3);
    // Kinds that do not move have none.
    Game::UnitArray.clear();
    Game::Status::IsReplayMode = false;
    Add<Game::Unit::CInstallation>("Blue");
    EXPECT_TRUE(Ink(DrawTracks()).isNull());
}

TEST_F(TrackHistory, TimeMarksAndTheirLabels)
{
    Traveller();
    Display::ShowTrackTimes = true;
    const QImage all = DrawTracks();
    // A dot at each point and its clock time below the eastbound track.
    EXPECT_FALSE(Ink(all, QRect(100, 153, 40, 16)).isNull());
    EXPECT_FALSE(Ink(all, QRect(200, 153, 40, 16)).isNull());
    Display::ShowTurnTrackTimes = true; // only the point recorded at a move's start
    const QImage turns = DrawTracks();
    EXPECT_FALSE(Ink(turns, QRect(100, 153, 40, 16)).isNull());
    EXPECT_TRUE(Ink(turns, QRect(200, 153, 40, 16)).isNull());

    EXPECT_EQ(Tracks::MarkText(At("2024-05-06 09:05:00")), QStringLiteral("09:05"));
    EXPECT_EQ(Tracks::MarkText(At("2024-05-06 14:30:07")), QStringLiteral("14:30:07"));
    EXPECT_EQ(Tracks::MarkText(At("2024-05-06 00:00:00")), QStringLiteral("00:00"));
}

TEST_F(TrackHistory, MarkPlacementByCourseAndThickness)
{
    Game::WayPoint::CWayPoint waypoint;
    waypoint.Location = QPointF(0, 0);
    waypoint.PositionTime = At("2024-05-06 09:05:00");
    const auto mark = [&](double course) {
        waypoint.Course = course;
        return Paint([&](QPainter& g) {
            g.setPen(Qt::white);
            Tracks::DrawTrackMarker(waypoint, g);
        });
    };
    // Due north: the label to the right, level with the point; due east: below it; no label off the compass.
    const QRect north = Ink(mark(0));
    EXPECT_GT(north.width(), 25);
    EXPECT_LT(north.top(), 150);
    const QRect east = Ink(mark(90));
    EXPECT_GT(east.bottom(), 158);
    const int dot = Ink(mark(-5)).width();
    EXPECT_NEAR(dot, 4, 1);
    EXPECT_EQ(Ink(mark(400)).width(), dot);
    // Thickness 2: a 7-pixel dot.
    Display::SymbolThickness = 2;
    EXPECT_NEAR(Ink(mark(-5)).width(), 7, 1);
}

TEST_F(TrackHistory, AFailureIsLoggedAndTheMapPaintsOn)
{
    auto broken = Traveller();
    broken->PastWaypoints[0]->PositionTime.reset();
    Add<Game::Unit::CSurfaceUnit>("Blue", {0, 10});
    Display::ShowTracks = true;
    for (int i = 0; i < 3; ++i) {
        const QImage image = Paint([](QPainter& g) { Game::SymbolGenerator::Draw(g); });
        EXPECT_FALSE(IsBackground(image, 200, 50)); // the symbols are still drawn
    }
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.SymbolGenerator.TrackHistory.Draw")});
    EXPECT_TRUE(window.messages.isEmpty());
}
