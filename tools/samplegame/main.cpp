// The sample game: a referee scenario on the Europe polygon map, a Blue task group with a submarine, aircraft,
// a sonobuoy, a home base and a commando ashore in the northern North Sea against a Red surface group, submarine and
// bomber; perceptions, routes, bearings, arcs and a formation, so a new user can load a real scenario at once.
#include "files/ScenarioFiles.h"
#include "formations/Formation.h"
#include "maps/Map.h"
#include "model/Game.h"
#include "model/Perception.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "model/UnitNumbers.h"
#include "model/UnitTypes.h"
#include "movement/WayPointTiming.h"
#include "scenario/GameReset.h"
#include "sensing/Arc.h"
#include "sensing/Bearing.h"
#include "shell/App.h"
#include "shell/GameFolders.h"
#include "view/DisplayFileValues.h"
#include "view/DisplaySettings.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace {

using namespace Game::Unit;

// Fills the program's global game state in memory and saves it as one scenario file in the folder
// named on the command line. BuildScenario sets the clock and number counters, adds the units
// through Add, then hangs routes, arcs, perceptions, a bearing and a formation on the pointers it
// gets back. The order matters, because the later pieces refer to units that must already exist.
// Start is the single instant that units, waypoints, perceptions and the turn share, so the
// scenario opens with nothing already under way.
const Shell::GameTime Start = Shell::GameTime::ParseSql(QStringLiteral("1985-06-01 06:00:00"));

// Creates a unit of kind T, registers it in UnitArray and returns the same shared object, so what
// the caller sets afterwards, such as depth or a route, lands in the saved unit. Each call uses up
// one track number and one id number, so reordering the calls renumbers the units.
template <class T> std::shared_ptr<T> Add(const char* side, const char* name, const char* unitClass, QPointF at)
{
    auto unit = std::make_shared<T>(Identity{QString(), GetNextTrackNumber(), Start});
    // The id's letter depends on the kind, which is asked of the finished object, so it cannot be
    // passed in with the Identity above.
    unit->IdNum = InfoOf(unit->GetKind()).letter + GetNextIdNum();
    unit->Side = QLatin1String(side);
    unit->Name = QLatin1String(name);
    unit->UnitClass = QLatin1String(unitClass);
    unit->Location = at;
    Game::UnitArray.push_back(unit);
    return unit;
}

// Each leg at the unit's speed, timed as the waypoint editor times a route, so opening the editor on it finds
// nothing to change; a unit with a route takes its first leg's course.
void Steer(CMovableUnit& unit, double course, double speed, std::initializer_list<QPointF> route)
{
    unit.Course = course;
    unit.Speed = speed;
    for (const QPointF& at : route) {
        auto waypoint = std::make_shared<Game::WayPoint::CWayPoint>(Start);
        waypoint->Location = at;
        waypoint->Speed = speed;
        unit.FutureWaypoints.push_back(waypoint);
    }
    // Needs the speed and the whole route in place, since the leg times follow from both. The
    // carrier's first leg runs 30 east and 50 north, a course of about 31, close to the 30 passed
    // in. With an empty route, as for the escort, the given course stands.
    Game::WayPoint::RecalcWaypoints(unit);
    // Comes last so that the movement vector is worked out from the final course and speed.
    unit.CalcMoveVector();
}

// What the other side is shown of a unit from the start.
void Seen(CUnit& unit, const char* bySide, const char* asSide, const char* asType)
{
    auto record = std::make_shared<Game::Perception::CPerception>(QLatin1String(bySide), Start);
    record->ShowAsSide = QLatin1String(asSide);
    record->ShowAsType = QLatin1String(asType);
    record->ShowCourseSpeed = true;
    unit.PerceptionArray.push_back(record);
}

// A sensor arc keeps the default angles and colour of CArc; only a weapon arc gets its own. The
// caller decides whether it goes into SensorArray or WeaponArray.
std::shared_ptr<Game::RangeGraphics::CArc> Arc(const char* label, double maxRange, bool weapon)
{
    auto arc = std::make_shared<Game::RangeGraphics::CArc>();
    arc->Label = QLatin1String(label);
    arc->MaxRange = maxRange;
    arc->IsVisible = true;
    if (weapon) {
        arc->ArcColor = Game::Display::Colors::Color::Rgb(255, 64, 64);
        // Read as a start and a width in degrees, 240 and 240 run through 360 to 480, that is 120,
        // and leave the sector from 120 to 240 uncovered.
        arc->StartAngle = 240;
        arc->ArcAngle = 240;
    }
    return arc;
}

// Puts both units in a formation placed at the centre's location, each member with one station.
// Formation, memberships and stations share the same one-year span from Start, so none lapses
// before the others.
Formations::FormationPtr TaskGroup(const Game::UnitPtr& centre, const Game::UnitPtr& escort)
{
    auto formation = std::make_shared<Formations::cFormation>();
    formation->Name = QStringLiteral("TG 1.1");
    formation->Course = 45;
    formation->Speed = 16;
    formation->Location = centre->Location;
    formation->PositionTimeCreated = Start;
    formation->PositionTimeDeleted = Start.AddYears(1);
    // The escort's station of 45 and 4 matches where BuildScenario puts it: 3 east and 3 north of
    // the carrier, about 4.2 away.
    for (const auto& [unit, bearing, distance] : {std::tuple{centre, 0.0, 0.0}, std::tuple{escort, 45.0, 4.0}}) {
        auto station = std::make_shared<Formations::cFormationPosition>();
        station->Bearing = bearing;
        station->Distance = distance;
        // Compares the pointers, so exactly the entry for centre is flagged, provided the two
        // arguments are different units.
        station->IsCenterPosition = unit == centre;
        station->PositionTimeStart = Start;
        station->PositionTimeStop = Start.AddYears(1);
        auto member = std::make_shared<Formations::cFormationMember>();
        member->Unit = unit;
        member->PositionTimeAdded = Start;
        member->PositionTimeRemoved = Start.AddYears(1);
        member->Positions.push_back(station);
        formation->Members.push_back(member);
    }
    // Runs after the loop because the centre is to be found among the members and their flagged
    // stations.
    formation->SetCenterUnit();
    return formation;
}

void BuildScenario()
{
    Game::Status::ScenarioName = QStringLiteral("North Sea Sample");
    Game::Status::CurrentTurnTime = Game::Status::CurrentPositionTime = Game::Status::MovementEndTime = Start;
    Game::Status::CurrentTurnInterval = {3, 0};
    // Repeats the start and interval given to Status above; change them together, or the turn list
    // and the current turn disagree.
    Game::TurnArray = {Game::Turn::CTurn{Start, {3, 0}}};
    // Must precede the first Add, which draws its numbers from these counters.
    SetNumbers({0, 4100, 9000});
    Game::Map::TypeOfMap = Game::Map::PolygonMap;
    Game::File::MapFileName = QStringLiteral("europe_10m.json");

    auto carrier = Add<CSurfaceUnit>("Blue", "Invincible", "Invincible", {-260, 560});
    Steer(*carrier, 30, 16, {{-230, 610}, {-200, 660}});
    carrier->SensorArray.push_back(Arc("Type 1022", 140, false));
    auto escort = Add<CSurfaceUnit>("Blue", "Brilliant", "Type 22", {-257, 563});
    Steer(*escort, 45, 16, {});
    escort->WeaponArray.push_back(Arc("Sea Wolf", 3, true));
    auto hunter = Add<CSubsurfaceUnit>("Blue", "Spartan", "Swiftsure", {-190, 650});
    hunter->Depth = 120;
    Steer(*hunter, 20, 8, {{-180, 680}});
    auto patrol = Add<CAirUnit>("Blue", "Kinloss 21", "Nimrod MR2", {-280, 620});
    patrol->Altitude = 1500;
    Steer(*patrol, 90, 300, {{-160, 620}, {-160, 590}, {-280, 590}});
    auto buoy = Add<CSonobuoy>("Blue", "Jez 1", "SSQ-41", {-215, 625});
    buoy->Depth = 60;
    // No class: an installation's entry keeps its name where other kinds keep their class.
    auto base = Add<CInstallation>("Blue", "Lossiemouth", "", {-430, 500});
    base->UnitType = QStringLiteral("Airfield");
    Add<CReferencePoint>("Blue", "Station Zulu", "", {-200, 600});
    auto commando = Add<CLandFormation>("Blue", "45 Commando", "Royal Marines", {-70, 640});
    Steer(*commando, 80, 4, {{-50, 645}});

    auto cruiser = Add<CSurfaceUnit>("Red", "Kirov", "Kirov", {-140, 820});
    Steer(*cruiser, 200, 20, {{-170, 740}, {-200, 690}});
    cruiser->SensorArray.push_back(Arc("Top Pair", 160, false));
    Seen(*cruiser, "Blue", "Red", "Cruiser");
    auto destroyer = Add<CSurfaceUnit>("Red", "Sovremennyy", "Sovremennyy", {-136, 816});
    Steer(*destroyer, 200, 20, {{-166, 736}});
    auto boat = Add<CSubsurfaceUnit>("Red", "K-219", "Yankee I", {-205, 655});
    boat->Depth = 150;
    Steer(*boat, 250, 6, {{-235, 645}});
    // Blue is shown an unknown side here, while the unit itself stays Red; a perception changes
    // only what the other side sees.
    Seen(*boat, "Blue", "Unknown", "Subsurface");
    auto bomber = Add<CAirUnit>("Red", "Badger 1", "Tu-16", {-40, 900});
    bomber->Altitude = 9000;
    Steer(*bomber, 220, 420, {{-220, 640}});
    Seen(*bomber, "Blue", "Red", "Aircraft");
    Seen(*carrier, "Red", "Blue", "Carrier");

    auto bearing = std::make_shared<Game::PassiveBearings::CBearing>();
    bearing->Observer = buoy;
    bearing->Emitter = boat;
    bearing->Type = QStringLiteral("Sonar");
    bearing->Label = QStringLiteral("S-1");
    bearing->ShowAsSide = QStringLiteral("Unknown");
    bearing->BeamWidth = 10;
    // The boat lies 10 east and 30 north of the buoy, about 31.6 away on a bearing near 18, so a
    // length of 40 reaches past it.
    bearing->BeamLength = 40;
    bearing->PositionTimeStart = Start;
    bearing->PositionTimeEnd = Start.AddSeconds(3600);
    // Observer and Emitter must be set first, as the direction comes from their positions.
    bearing->CalcBearing();
    buoy->BearingArray.push_back(bearing);

    Formations::FormationArray = {TaskGroup(carrier, escort)};

    // The view the player settings keep: the northern North Sea at 2 pixels a mile on a 1000 x 800 canvas.
    Game::Display::LoadView(2, 500 + 220 * 2, 400 + 660 * 2);
    Game::Display::ShowWaypoints = Game::Display::ShowSensors = Game::Display::ShowFormations = true;
    Game::Display::ShowGrid = Game::Display::ShowTextTags = true;
}

} // namespace

// Exit codes tell a calling script what happened: 0 for a written file, 1 for a failed save, 2 for
// a wrong argument count, which is checked before anything is created.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvane_sample_game <folder>\n");
        return 2;
    }
    // A relative folder is resolved against the working directory.
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(folder);
    Game::Unit::InitAllTypes();
    // Has to come before BuildScenario, which appends its units to the global UnitArray and would
    // otherwise lose them to the reset.
    Game::Reset();
    BuildScenario();
    if (!Game::File::SaveFile(QDir(folder).filePath(QStringLiteral("Referee.json")))) {
        std::fprintf(stderr, "the sample game could not be written\n");
        return 1;
    }
    return 0;
}
