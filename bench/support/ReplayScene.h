// The scene of the replay benchmarks: a played history of `turns` turns of 3:00 over 1,000 units of three kinds,
// each with its track (a point at every turn's start and one halfway through it), 50 station formations of four
// units and 200 passive bearings, installed as a loaded referee scenario at the end of its history, optionally
// on the Europe polygon map.
#pragma once

#include "formations/Formation.h"
#include "maps/MercatorPolygon.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitTypes.h"
#include "movement/WayPoint.h"
#include "scenario/ScenarioContent.h"
#include "sensing/Bearing.h"
#include "shell/Json.h"
#include "shell/SaveFile.h"

#include <QPointF>
#include <cmath>
#include <memory>

namespace Bench::ReplayScene {

inline constexpr int Units = 1000;
inline constexpr int Formations = 50;
inline constexpr int Bearings = 200;
inline constexpr int TurnSeconds = 180;
inline const Shell::GameTime Start = Shell::GameTime::FromFields(1985, 6, 1, 6, 0, 0).value();

inline Shell::GameTime End(int turns)
{
    return Start.AddSeconds(std::int64_t(turns) * TurnSeconds);
}

inline Game::Unit::MovableUnitPtr NewUnit(int i)
{
    Game::Unit::MovableUnitPtr unit;
    switch (i % 3) {
    case 0: unit = std::make_shared<Game::Unit::CSurfaceUnit>(); break;
    case 1: unit = std::make_shared<Game::Unit::CAirUnit>(); break;
    default: unit = std::make_shared<Game::Unit::CSubsurfaceUnit>(); break;
    }
    unit->Side = i % 2 ? QStringLiteral("Red") : QStringLiteral("Blue");
    unit->Name = QStringLiteral("Unit %1").arg(i);
    unit->TrackNumber = 2001 + i;
    unit->PositionTimeCreated = Start;
    unit->PositionTimeDeleted = Start.AddYears(10);
    unit->Speed = 12 + i % 20;
    unit->Course = (i * 37) % 360;
    unit->TextTags.Name = true;
    return unit;
}

// The unit's track: where it stood at each turn's start and halfway through, heading on at its speed and course,
// with the leg's course and speed; at the end of the history it stands at the last point.
inline void AddTrack(Game::Unit::CMovableUnit& unit, QPointF from, int turns)
{
    const double radians = unit.Course * M_PI / 180;
    const QPointF perSecond(unit.Speed / 3600 * std::sin(radians), unit.Speed / 3600 * std::cos(radians));
    for (int half = 0; half <= 2 * turns; ++half) {
        auto point = std::make_shared<Game::WayPoint::CWayPoint>();
        const int seconds = half * TurnSeconds / 2;
        point->PositionTime = Start.AddSeconds(seconds);
        point->Location = from + perSecond * seconds;
        point->Course = unit.Course;
        point->Speed = unit.Speed;
        point->IsTurnTime = half % 2 == 0;
        unit.PastWaypoints.push_back(point);
    }
    unit.Location = unit.PastWaypoints.back()->Location;
}

inline Game::ScenarioContent Content(int turns)
{
    Game::ScenarioContent content;
    content.ScenarioName = QStringLiteral("Replay Bench");
    for (int t = 0; t < turns; ++t)
        content.Turns.push_back({Start.AddSeconds(std::int64_t(t) * TurnSeconds), Game::DateInterval{3, 0}});
    content.CurrentTurnTime = content.Turns.back().TurnTime;
    content.CurrentPositionTime = content.MovementEndTime = End(turns);
    content.Phase = Game::Status::PostMovementPhase;
    for (int i = 0; i < Units; ++i) {
        auto unit = NewUnit(i);
        AddTrack(*unit, QPointF(-220 + (i % 40) * 11.0, -120 + (i / 40) * 10.0) * 2, turns);
        content.Units.push_back(unit);
    }
    // The first 200 units in formations of four: a centre and three on stations 2 miles off it.
    for (int f = 0; f < Formations; ++f) {
        auto formation = std::make_shared<Formations::cFormation>();
        formation->Name = QStringLiteral("TF %1").arg(f + 1);
        formation->PositionTimeCreated = Start;
        formation->PositionTimeDeleted = Formations::OpenEnd;
        for (int m = 0; m < 4; ++m) {
            auto member = std::make_shared<Formations::cFormationMember>();
            member->Unit = content.Units.at(std::size_t(4 * f + m));
            member->PositionTimeAdded = Start;
            member->PositionTimeRemoved = Formations::OpenEnd;
            auto station = std::make_shared<Formations::cFormationPosition>();
            station->IsCenterPosition = m == 0;
            station->Bearing = 90.0 * m;
            station->Distance = m == 0 ? 0 : 2;
            station->PositionTimeStart = Start;
            station->PositionTimeStop = Formations::OpenEnd;
            member->Positions.push_back(station);
            formation->Members.push_back(member);
        }
        content.Formations.push_back(formation);
    }
    for (int b = 0; b < Bearings; ++b) {
        auto bearing = std::make_shared<Game::PassiveBearings::CBearing>();
        const Game::UnitPtr& observer = content.Units.at(std::size_t(300 + b));
        bearing->Observer = observer;
        bearing->Emitter = content.Units.at(std::size_t(600 + b));
        bearing->Type = QStringLiteral("ES");
        bearing->PositionTimeStart = Start;
        bearing->PositionTimeEnd = Start.AddYears(10);
        observer->BearingArray.push_back(bearing);
    }
    return content;
}

inline Game::MapReading Europe()
{
    const QByteArray text = Shell::ReadWholeFile(QStringLiteral(KORVANE_MAPS_DIR "/europe_10m.json"));
    return Game::Map::MercatorPolygon::ReadMapData(Shell::Json::Parse(text.left(text.indexOf('\n'))));
}

// Installs the scene, as a load installs a scenario.
inline void Install(int turns, bool withMap)
{
    if (Game::Unit::AirTypes.isEmpty())
        Game::Unit::InitAllTypes();
    Game::ScenarioContent content = Content(turns);
    if (withMap) {
        content.Map = Europe();
        content.MapFileName = QStringLiteral("europe_10m.json");
    }
    Game::InstallScenario(std::move(content));
}

} // namespace Bench::ReplayScene
