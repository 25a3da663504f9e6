// The units scene of the symbology benchmark, shared with the test that holds its renders to the reference
// pictures and (spread out for its lower zoom) with the canvas frame benchmark: 1,000 units of mixed kinds and
// sides, each with a four-line tag, ten turns of track and its leaders, viewed as Blue (so half the units are seen
// through records), on a 1920 x 1080 canvas.
#pragma once

#include "formations/Formation.h"
#include "model/Game.h"
#include "model/Perception.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "movement/WayPoint.h"
#include "view/DisplaySettings.h"

#include <QPointF>
#include <QSize>
#include <cmath>
#include <QString>
#include <memory>

namespace Testing::UnitsScene {

inline constexpr int Units = 1000;
inline constexpr int Turns = 10;
inline const QSize Canvas(1920, 1080);

// Fills Game::UnitArray with the scene's units, their records and past turns up to the clock: a grid of 40 by 25
// around the origin, 11 by 10 apart times `spread`, each track ten turns of 0.6 by 0.3 whatever the spread. More
// units than the scene's are laid closer in a grid of the same extent.
inline void AddUnits(const Shell::GameTime& clock, double spread = 1, int count = Units)
{
    const double denser = std::sqrt(double(count) / Units);
    const int columns = int(std::lround(40 * denser));
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<Game::Unit::CMovableUnit> unit;
        switch (i % 3) {
        case 0: unit = std::make_shared<Game::Unit::CSurfaceUnit>(); unit->UnitType = "Destroyer"; break;
        case 1: unit = std::make_shared<Game::Unit::CAirUnit>(); unit->UnitType = "AC Fighter"; break;
        default: unit = std::make_shared<Game::Unit::CSubsurfaceUnit>(); unit->UnitType = "Submarine"; break;
        }
        unit->Side = i % 2 ? QStringLiteral("Red") : QStringLiteral("Blue");
        unit->Name = QStringLiteral("Unit %1").arg(i);
        unit->TrackNumber = 2001 + i;
        unit->Location = QPointF(-220 + (i % columns) * 11.0 / denser, -120 + (i / columns) * 10.0 / denser) * spread;
        unit->Course = (i * 37) % 360;
        unit->Speed = 12 + i % 20;
        unit->TextTags.Name = unit->TextTags.UnitType = unit->TextTags.CourseSpeed = true;
        if (i % 2) {
            auto record = std::make_shared<Game::Perception::CPerception>(QStringLiteral("Blue"));
            record->ShowAsSide = QStringLiteral("Red");
            record->ShowAsType = unit->UnitType;
            record->ShowCourseSpeed = true;
            record->DetectionTime = clock.AddSeconds(-Turns * 180);
            unit->PerceptionArray.push_back(record);
        }
        for (int turn = Turns; turn >= 1; --turn) {
            auto waypoint = std::make_shared<Game::WayPoint::CWayPoint>();
            waypoint->Location = unit->Location - QPointF(turn * 0.6, turn * 0.3);
            waypoint->PositionTime = clock.AddSeconds(-turn * 180);
            waypoint->IsTurnTime = true;
            unit->PastWaypoints.push_back(waypoint);
        }
        Game::UnitArray.push_back(unit);
    }
}

// Sets the clock and display settings of the scene and adds its units; starts from the model's and the
// display's resets, which the caller has made.
inline void Build(std::int64_t symbolSet)
{
    const auto clock = Shell::GameTime::ParseSql(QStringLiteral("2024-05-06 12:00:00"));
    Game::Status::CurrentPositionTime = clock;
    Game::Status::PlayerSide = QStringLiteral("Referee");
    Game::CurrentSymbolSet = symbolSet;
    Game::Display::ShowSide = QStringLiteral("Blue");
    Game::Display::ShowTracks = true;
    Game::Display::ShowSpeedLeaders = true;
    Game::Display::ShowTextTags = true;
    Game::Display::ZoomScale = 4;
    Game::Display::OffsetX = Canvas.width() / 2;
    Game::Display::OffsetY = Canvas.height() / 2;
    AddUnits(clock);
}

// The built scene with what the plain one leaves out: larger symbols and text, label backgrounds, time marks at
// the turns, units shown sunk (half-strength tracks), active emitters, formations with their names and a selected
// unit.
inline void Dress()
{
    Game::Display::SymbolScale = 1.5;
    Game::Display::ShowLabelBackground = true;
    Game::Display::ShowTrackTimes = true;
    Game::Display::ShowTurnTrackTimes = true;
    const Shell::GameTime clock = Game::Status::CurrentPositionTime;
    for (int i = 0; i < int(Game::UnitArray.size()); ++i) {
        Game::Unit::CUnit& unit = *Game::UnitArray.at(size_t(i));
        if (i % 7 == 3) {
            unit.PositionTimeDeleted = clock.AddSeconds(-60);
            unit.ShowSunk = true;
        }
        unit.IsActiveRadar = i % 5 == 0;
        unit.IsActiveSonar = i % 11 == 0;
    }
    for (int f = 0; f < 4; ++f) {
        auto formation = std::make_shared<Formations::cFormation>();
        formation->Name = QStringLiteral("TF %1").arg(f + 1);
        formation->PositionTimeCreated = clock.AddSeconds(-3600);
        formation->PositionTimeDeleted = clock.AddSeconds(3600);
        for (int m = 0; m < 3; ++m) {
            auto member = std::make_shared<Formations::cFormationMember>();
            member->Unit = Game::UnitArray.at(size_t(100 + 200 * f + 2 * m));
            member->PositionTimeAdded = formation->PositionTimeCreated;
            member->PositionTimeRemoved = formation->PositionTimeDeleted;
            auto station = std::make_shared<Formations::cFormationPosition>();
            station->IsCenterPosition = m == 0;
            member->Positions.push_back(station);
            formation->Members.push_back(member);
        }
        Formations::FormationArray.push_back(formation);
    }
    Game::Status::SelectedUnit = Game::UnitArray.at(501);
}

} // namespace Testing::UnitsScene
