/*
 * Builds one densely filled scenario in memory and installs it for the file tests. Units come
 * first, because the waypoints, perceptions, arcs, bearing and formation added afterwards hang on
 * the pointers the builder returns. Many values are fractional, tiny, empty or missing, so that a
 * save or load which rounds or drops something shows up as a difference.
 */
#include "FilesFixture.h"

#include "model/Perception.h"
#include "sensing/Arc.h"
#include "sensing/Bearing.h"

namespace Testing {
namespace {

using namespace Game::Unit;

// Number, altitudes and rates are the same for each waypoint made here; only the arguments tell
// them apart. With nullopt as time the waypoint has none.
std::shared_ptr<Game::WayPoint::CWayPoint> Waypoint(QPointF at, double course, double speed,
                                                     std::optional<Shell::GameTime> time, const QString& name)
{
    auto point = std::make_shared<Game::WayPoint::CWayPoint>(time);
    point->Location = at;
    point->Course = course;
    point->Speed = speed;
    point->AltitudeDepth = 120.5;
    point->Name = name;
    point->Number = 2;
    point->Ascent = 30;
    point->Descent = 40;
    point->AssignedAltitudeDepth = 300;
    return point;
}

} // namespace

// Each value is set by hand and none is recalculated before Install, so tests may rely on the
// exact numbers written here.
void FilesTest::RichScenario()
{
    const Shell::GameTime start = At("1985-03-05 09:30:00");
    ScenarioBuilder scenario(start);
    // The quotes and the line break in the name have to be escaped in JSON; the break matters
    // doubly, as a saved document is read back from the file's first line.
    scenario.Named(QStringLiteral("Operation \"Northern\"\nWedding")).Turn(start).Turn(start.AddSeconds(180), {4, 30});
    Game::ScenarioContent& content = scenario.Content();

    auto air = scenario.Unit<CAirUnit>({"Blue", {10.25, -3.00007}, "Missile SSM", "Harpoon", 45.5, 480.25});
    air->Altitude = 1500.125;
    air->AssignedAltitude = 2000;
    air->RateOfClimb = 900;
    air->RateOfDescent = 1200;
    air->Range = 64.123;
    // Coordinates this small are written as 7e-05 by common number formats, so the exponent form
    // and the sign are exercised too.
    auto ship = scenario.Unit<CSurfaceUnit>({"Blue", {0.00007, -0.00007}, "", "Coventry", 270, 18});
    ship->UnitClass = QStringLiteral("Type 42");
    ship->Number = 3;
    ship->IsActiveRadar = true;
    auto boat = scenario.Unit<CSubsurfaceUnit>({"Red", {-40, 25}, "", "Santa Fe", 1.005, 6});
    boat->Depth = 0.5;
    boat->AssignedDepth = 60;
    boat->RateOfAscent = 20;
    boat->RateOfDescent = 25;
    boat->IsActiveSonar = true;
    auto land = scenario.Unit<CLandFormation>({"Red", {5, 5}, "", "Brigade", 90, 2});
    auto vehicle = scenario.Unit<CVehicle>({"Neutral", {6, -6}, "", "Truck", 180, 30});
    vehicle->Range = 0;
    auto base = scenario.Unit<CInstallation>({"Unknown", {-1, -1}, "", "Stanley"});
    // No class: the unit list reader reads an installation's name where other kinds have their class.
    auto datum = scenario.Unit<CReferencePoint>({"Blue", {2, 2}, "", "Datum"});
    auto buoy = scenario.Unit<CSonobuoy>({"Blue", {-39, 24}, "", "Buoy"});
    buoy->Depth = 150;
    auto sunk = scenario.Unit<CSurfaceUnit>({"Red", {-20, 30}, "", "Sheffield", 0, 0});
    sunk->ShowSunk = true;
    // Falls between the two turns, 60 seconds after the first and 120 before the second.
    sunk->PositionTimeDeleted = start.AddSeconds(60);

    // The stored courses need not fit the positions: the leg from WP1 to WP2 lies at about 21.8
    // degrees, while 22.5 is stored. Recalculating the route would change it.
    ship->FutureWaypoints = {Waypoint({1, 1}, 45, 18, start.AddSeconds(600), "WP1"),
                             Waypoint({2, 3.5}, 22.5, 12, std::nullopt, "WP2")};
    ship->PastWaypoints = {Waypoint({-1, -1}, 10, 18, start, "Start")};
    ship->PastWaypoints.front()->IsTurnTime = true;
    boat->FutureWaypoints = {Waypoint({-30, 20}, 123.456, 6.5, start.AddSeconds(1800), "")};

    auto seen = std::make_shared<Game::Perception::CPerception>(QStringLiteral("Red"), start);
    seen->ShowAsSide = QStringLiteral("Hostile");
    seen->ShowAsType = QStringLiteral("Destroyer");
    seen->ShowName = seen->ShowCourseSpeed = true;
    ship->PerceptionArray.push_back(seen);
    // Nothing but side and time is given, in contrast to Red's perception above with its
    // overrides.
    boat->PerceptionArray.push_back(std::make_shared<Game::Perception::CPerception>(QStringLiteral("Blue"), start));

    // The bearing agrees with the positions: from (-39, 24) to (-40, 25) is one west and one
    // north, which is 315.
    HoldBearing(buoy, boat,
                {.Type = QStringLiteral("Sonar"), .Label = QStringLiteral("S1"), .ShowAs = QStringLiteral("Hostile"),
                 .Bearing = 315, .BeamWidth = 10, .BeamLength = 40, .From = start, .To = start.AddSeconds(3600)});

    auto radar = std::make_shared<Game::RangeGraphics::CArc>();
    radar->Label = QStringLiteral("Type 965");
    radar->Tag = QStringLiteral("R");
    radar->MaxRange = 120.5;
    radar->IsVisible = radar->IsFilled = true;
    ship->SensorArray.push_back(radar);
    auto missile = std::make_shared<Game::RangeGraphics::CArc>();
    missile->Label = QStringLiteral("Sea Dart");
    missile->MinRange = 2;
    missile->MaxRange = 40;
    // The arc runs past 360: 300 + 120 = 420, which is 60.
    missile->StartAngle = 300;
    missile->ArcAngle = 120;
    ship->WeaponArray.push_back(missile);

    ship->TextTags.Name = ship->TextTags.CourseSpeed = true;
    ship->TextTags.AdditionalText = QStringLiteral("flagship");

    // The sunk ship is a member as well, so the formation refers to a unit that has a deletion
    // time.
    scenario.Formation(QStringLiteral("TF 317"), {{ship, 0, 0, true}, {sunk, 90, 2.5}});
    content.MapFileName.clear();
    // Take() gives the content away, so changes through the reference above have to be made before
    // this.
    Install(scenario.Take());
}

} // namespace Testing
