/*
 * Paints one scene in symbol sets 0 to 4 and saves a picture of each for a person to look at. The
 * scene has four kinds of unit for each of four sides, with tags, tracks, leaders and some active
 * emitters. Nothing is compared, so a pass says nothing about how the symbols look.
 */
#include "SymbologyFixture.h"
#include "symbology/SymbolGenerator.h"
#include "movement/WayPoint.h"
using namespace Testing;
TEST_F(SymbologyTest, Look)
{
    Game::Display::ShowSpeedLeaders = true;
    Game::Display::ShowTracks = true;
    Game::Display::ShowTrackTimes = true;
    Game::Display::ZoomScale = 4;
    const char* sides[] = {"Blue", "Red", "Neutral", "Unknown"};
    int i = 0;
    for (int s = 0; s < 4; ++s) {
        auto a = Add<Game::Unit::CAirUnit>(sides[s], {-40.0 + s * 25, 25}, "AC Fighter");
        auto b = Add<Game::Unit::CSurfaceUnit>(sides[s], {-40.0 + s * 25, 10}, "Destroyer");
        auto c = Add<Game::Unit::CSubsurfaceUnit>(sides[s], {-40.0 + s * 25, -5}, "Submarine");
        auto d = Add<Game::Unit::CSurfaceUnit>(sides[s], {-40.0 + s * 25, -20}, "Carrier");
        for (auto u : std::initializer_list<std::shared_ptr<Game::Unit::CMovableUnit>>{a, b, c, d}) {
            // The count runs on across the sides, turning each unit 30 degrees further than the
            // last: 45, 75, 105.
            u->TextTags.TrackNum = true; u->TextTags.UnitType = true; u->Course = 45 + 30 * i++; u->Speed = 20;
            // Counting down puts the oldest waypoint first: k = 3 is 540 seconds back and (6, 3)
            // behind the unit.
            for (int k = 3; k >= 1; --k) {
                auto w = std::make_shared<Game::WayPoint::CWayPoint>();
                w->Location = u->Location - QPointF(k * 2.0, k * 1.0);
                w->PositionTime = clock.AddSeconds(-180 * k);
                w->Course = 60;
                u->PastWaypoints.push_back(w);
            }
        }
        b->IsActiveRadar = true; c->IsActiveSonar = true; c->IsActiveRadar = true;
    }
    for (int set : {0, 1, 2, 3, 4}) {
        Game::CurrentSymbolSet = set;
        QImage image = Paint([](QPainter& g) { g.setRenderHint(QPainter::Antialiasing); Game::SymbolGenerator::Draw(g); });
        image.save(QStringLiteral("/tmp/preview/pass%1.png").arg(set));
    }
}
