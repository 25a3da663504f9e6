// One repaint of the unit layers: 1,000 units of mixed kinds and sides, each with a four-line tag, ten turns of
// track and its leaders, viewed as Blue (so half the units are seen through records), on a 1920 x 1080 canvas.
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitTypes.h"
#include "movement/WayPoint.h"
#include "shell/Pictures.h"
#include "symbology/SymbolGenerator.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int Units = 1000;
constexpr int Turns = 10;

void BuildScenario(std::int64_t symbolSet)
{
    Game::ClearScenario();
    if (Game::Unit::AirTypes.isEmpty())
        Game::Unit::InitAllTypes();
    Game::Display::Reset();
    Game::Display::Colors::Reset();
    const auto clock = Shell::GameTime::ParseSql(QStringLiteral("2024-05-06 12:00:00"));
    Game::Status::CurrentPositionTime = clock;
    Game::Status::PlayerSide = QStringLiteral("Referee");
    Game::CurrentSymbolSet = symbolSet;
    Game::Display::ShowSide = QStringLiteral("Blue");
    Game::Display::ShowTracks = true;
    Game::Display::ShowSpeedLeaders = true;
    Game::Display::ShowTextTags = true;
    Game::Display::ZoomScale = 4;
    Game::Display::OffsetX = 960;
    Game::Display::OffsetY = 540;

    for (int i = 0; i < Units; ++i) {
        std::shared_ptr<Game::Unit::CMovableUnit> unit;
        switch (i % 3) {
        case 0: unit = std::make_shared<Game::Unit::CSurfaceUnit>(); unit->UnitType = "Destroyer"; break;
        case 1: unit = std::make_shared<Game::Unit::CAirUnit>(); unit->UnitType = "AC Fighter"; break;
        default: unit = std::make_shared<Game::Unit::CSubsurfaceUnit>(); unit->UnitType = "Submarine"; break;
        }
        unit->Side = i % 2 ? QStringLiteral("Red") : QStringLiteral("Blue");
        unit->Name = QStringLiteral("Unit %1").arg(i);
        unit->TrackNumber = 2001 + i;
        unit->Location = QPointF(-220 + (i % 40) * 11.0, -120 + (i / 40) * 10.0);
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

void Paint(benchmark::State& state)
{
    BuildScenario(state.range(0));
    QImage canvas(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The map under the units is another layer's work: only the unit pass is timed.
        state.PauseTiming();
        canvas.fill(QColor(0x46, 0x46, 0x46));
        state.ResumeTiming();
        QPainter painter(&canvas);
        Game::SymbolGenerator::Draw(painter);
    }
    Game::ClearScenario();
}

} // namespace

// The argument is the symbol set: 0 CWS colour filled, 3 NTDS, 4 WW2.
BENCHMARK(Paint)->Arg(0)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);
