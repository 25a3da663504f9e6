// A scenario as play leaves it after ten turns (or as many as asked), for the save and load benchmarks and for
// the test that holds the bytes its save writes: units of every kind, each movable one with a past waypoint per
// turn and a route ahead, every unit perceptions of both sides and an arc. It names the Europe map as a real
// scenario does.
#pragma once

#include "model/Game.h"
#include "model/Perception.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "scenario/GameReset.h"
#include "sensing/Arc.h"
#include "shell/GameFolders.h"
#include "shell/GameTime.h"
#include "view/MapKind.h"

#include <QPointF>
#include <QString>
#include <memory>

namespace Testing::Played {

inline constexpr int Turns = 10;
inline const Shell::GameTime Start = Shell::GameTime::FromFields(1985, 3, 5, 9, 30, 0).value();
inline const QString MapName = QStringLiteral("europe_10m.json");

inline std::shared_ptr<Game::WayPoint::CWayPoint> Point(QPointF at, int index, Shell::GameTime time)
{
    auto point = std::make_shared<Game::WayPoint::CWayPoint>(time);
    point->Location = at;
    point->Course = (index * 37) % 360 + 0.25;
    point->Speed = 12.5 + index % 10;
    point->Name = QStringLiteral("WP %1").arg(index);
    return point;
}

// Resets the program and fills the model (unit types must be read first: Game::Unit::InitAllTypes), with a past
// waypoint per turn for each movable unit.
inline void BuildScenario(int units, int turns = Turns)
{
    using namespace Game;
    Game::Reset();
    Status::ScenarioName = QStringLiteral("Benchmark");
    Map::TypeOfMap = Map::PolygonMap;
    File::MapFileName = MapName;
    Status::CurrentTurnTime = Status::CurrentPositionTime = Start.AddSeconds(180 * (turns - 1));
    Status::CurrentTurnInterval = {3, 0};
    for (int turn = 0; turn < turns; ++turn)
        TurnArray.push_back(Turn::CTurn{Start.AddSeconds(180 * turn), {3, 0}});
    const auto& kinds = Unit::Kinds();
    for (int i = 0; i < units; ++i) {
        UnitPtr unit = Unit::MakeUnit(kinds.at(std::size_t(i) % kinds.size()).kind);
        unit->Side = i % 2 ? QStringLiteral("Blue") : QStringLiteral("Red");
        unit->Name = QStringLiteral("Unit %1").arg(i);
        unit->UnitClass = QStringLiteral("Class %1").arg(i % 17);
        unit->Location = QPointF(i % 40 * 2.125, i / 40 * 1.375);
        for (const char* side : {"Blue", "Red"})
            unit->PerceptionArray.push_back(
                std::make_shared<Perception::CPerception>(QString::fromLatin1(side), Start));
        auto arc = std::make_shared<RangeGraphics::CArc>();
        arc->MaxRange = 20 + i % 30;
        unit->SensorArray.push_back(arc);
        if (auto movable = std::dynamic_pointer_cast<Unit::CMovableUnit>(unit)) {
            movable->Speed = 10 + i % 20;
            movable->Course = (i * 13) % 360;
            for (int turn = 0; turn < turns; ++turn)
                movable->PastWaypoints.push_back(
                    Point(unit->Location - QPointF(turn * 0.5, turn * 0.25), turn, Start.AddSeconds(180 * turn)));
            for (int leg = 1; leg <= 3; ++leg)
                movable->FutureWaypoints.push_back(Point(unit->Location + QPointF(leg, leg * 0.5), leg,
                                                         Status::CurrentPositionTime.AddSeconds(600 * leg)));
        }
        UnitArray.push_back(unit);
    }
}

} // namespace Testing::Played
