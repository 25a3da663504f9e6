// The unit layers set sprites and one-pixel lines straight into the picture, held back in one batch and set at
// the end in bands of rows side by side. Whatever the painter draws in between must still lie over what was laid
// before it: each case puts a part the painter draws over a part set straight, and the pass must paint what it
// paints on a picture the layers cannot set themselves, where the painter draws everything.
#include "SymbologyFixture.h"

#include "movement/WayPoint.h"
#include "symbology/SymbolGenerator.h"
#include "view/PixelTarget.h"

#include <QRegion>
#include <limits>

using namespace Testing;
namespace Display = Game::Display;
using Game::SymbolGenerator::PixelTarget;

namespace {

class PixelBatchPass : public SymbologyTest {
public:
    std::shared_ptr<Game::Unit::CSurfaceUnit> Ship(QPointF at, double course = 90)
    {
        auto ship = Add<Game::Unit::CSurfaceUnit>("Blue", at, "Destroyer");
        ship->Course = course;
        ship->Speed = 20;
        return ship;
    }
    // A past turn at `from`, a minute before the clock.
    void CameFrom(Game::Unit::CMovableUnit& unit, QPointF from) const
    {
        auto waypoint = std::make_shared<Game::WayPoint::CWayPoint>();
        waypoint->Location = from;
        waypoint->PositionTime = clock.AddSeconds(-60);
        unit.PastWaypoints.push_back(waypoint);
    }
    Game::Unit::CAirUnit& Aircraft(QPointF at) { return *Add<Game::Unit::CAirUnit>("Blue", at, "AC Fighter"); }
    void Sink(Game::Unit::CUnit& unit) const
    {
        unit.PositionTimeDeleted = clock.AddSeconds(-60);
        unit.ShowSunk = true;
    }

    // The units pass; with `painterOnly` under a clip the layers cannot set pixels through (the picture but its
    // corner pixel, where nothing lies), so the painter draws everything.
    QImage Pass(bool painterOnly) const
    {
        return Paint([&](QPainter& g) {
            if (painterOnly)
                g.setClipRegion(QRegion(0, 0, Width, Height).subtracted(QRegion(0, 0, 1, 1)));
            ASSERT_EQ(PixelTarget::Of(g).has_value(), !painterOnly);
            Game::SymbolGenerator::Draw(g);
        });
    }
};

struct Case {
    const char* name;
    void (*build)(PixelBatchPass&);
};

class PainterOverBatch : public PixelBatchPass, public testing::WithParamInterface<Case> {};

const Case Cases[] = {
    {"SunkSymbolOverAShip",
     [](PixelBatchPass& t) {
         t.Ship({0, 0});
         t.Sink(*t.Ship({0.8, 0}));
     }},
    {"HalfStrengthTrackOverATrack",
     [](PixelBatchPass& t) {
         Display::ShowTracks = true;
         auto ship = t.Ship({5, 0});
         ship->Side = QStringLiteral("Red");
         t.CameFrom(*ship, {-5, 0});
         auto sunk = t.Ship({0, 5});
         t.CameFrom(*sunk, {0, -5});
         t.Sink(*sunk);
     }},
    {"Ww2SunkDotOverAShip",
     [](PixelBatchPass& t) {
         Game::CurrentSymbolSet = 4;
         t.Ship({0, 0});
         t.Sink(t.Aircraft({0.4, 0}));
     }},
    {"Ww2SunkShipOverAShip",
     [](PixelBatchPass& t) {
         Game::CurrentSymbolSet = 4;
         t.Ship({0, 0});
         t.Sink(*t.Ship({0.8, 0.2}, 30));
     }},
    {"ThickLeadersOverSymbols",
     [](PixelBatchPass& t) {
         Display::SymbolThickness = 2;
         Display::ShowSpeedLeaders = true;
         t.Ship({0, 0});
         t.Ship({1.2, 0});
     }},
    // Not a painter's part: a leader with an end that is no number, held back with the rest, sets what it sets
    // alone (nothing), and the leaders after it still show.
    {"LeaderOfNoCourseAmongOthers",
     [](PixelBatchPass& t) {
         Display::ShowSpeedLeaders = true;
         t.Ship({0, 0}, std::numeric_limits<double>::quiet_NaN());
         t.Ship({3, 0});
     }},
};

TEST_P(PainterOverBatch, LiesOverWhatWasSetBeforeIt)
{
    GetParam().build(*this);
    const QImage painted = Pass(true);
    ASSERT_FALSE(Ink(painted).isEmpty());
    EXPECT_EQ(Pass(false), painted);
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, PainterOverBatch, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
