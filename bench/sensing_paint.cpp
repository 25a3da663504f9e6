// One repaint of the bearing and arc layers with their labels on a 1920 x 1080 canvas: 100 Blue units
// each holding an ES and a Sonar bearing on a Red unit (200 wedges, 100 nmi long), and one sensor arc on each of
// the 200 units (circles and sectors of 20 to 40 nmi, one in four filled), every arc and bearing labelled. The
// first argument times the whole pass (0), the wedges and arcs alone (1) or the labels alone (2); the second is
// the zoom, which sets how many pixels the translucent fills cover.
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "sensing/SensingLayers.h"
#include "shell/RepeatingFailures.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int Pairs = 100;

void BuildScenario(int zoom)
{
    Game::ClearScenario();
    Game::Display::Reset();
    Game::Display::Colors::Reset();
    const auto clock = Shell::GameTime::ParseSql(QStringLiteral("2024-05-06 12:00:00"));
    Game::Status::CurrentPositionTime = clock;
    Game::Display::ShowEs = Game::Display::ShowSonar = Game::Display::ShowSensors = true;
    Game::Display::ShowLabels = Game::Display::ShowLabelBackground = true;
    Game::Display::ZoomScale = zoom;
    Game::Display::CanvasSize = QSize(1920, 1080);
    Game::Display::OffsetX = 960;
    Game::Display::OffsetY = 540;

    const char* showAs[] = {"Hostile", "Unknown", "Neutral", "Friendly"};
    for (int i = 0; i < Pairs; ++i) {
        auto blue = std::make_shared<Game::Unit::CSurfaceUnit>();
        auto red = std::make_shared<Game::Unit::CSurfaceUnit>();
        blue->Side = QStringLiteral("Blue");
        red->Side = QStringLiteral("Red");
        blue->Location = QPointF(-220 + (i % 10) * 44.0, -120 + (i / 10) * 24.0);
        red->Location = blue->Location + QPointF(30 - (i % 7) * 10.0, 25 - (i % 5) * 12.0);
        blue->Course = red->Course = (i * 37) % 360;
        for (const char* type : {"ES", "Sonar"}) {
            auto bearing = std::make_shared<Game::PassiveBearings::CBearing>();
            bearing->Observer = blue;
            bearing->Emitter = red;
            bearing->Type = QString::fromLatin1(type);
            bearing->Label = QStringLiteral("%1 %2").arg(bearing->Type).arg(i);
            bearing->ShowAsSide = QString::fromLatin1(showAs[i % 4]);
            bearing->BeamWidth = 10 + (i % 3) * 10;
            bearing->BeamLength = 100;
            bearing->PositionTimeStart = clock.AddSeconds(-600);
            bearing->PositionTimeEnd = clock.AddSeconds(3600);
            blue->BearingArray.push_back(bearing);
        }
        for (const auto& unit : {blue, red}) {
            auto arc = std::make_shared<Game::RangeGraphics::CArc>();
            arc->Label = i % 2 ? QStringLiteral("Radar") : QStringLiteral("Sonar %1").arg(i);
            arc->MaxRange = 20 + (i % 5) * 5;
            arc->MinRange = i % 3 == 0 ? 5 : 0;
            arc->StartAngle = 300;
            arc->ArcAngle = i % 2 ? 0 : 120;
            arc->IsFilled = i % 4 == 0;
            arc->IsVisible = true;
            unit->SensorArray.push_back(arc);
        }
        Game::UnitArray.push_back(blue);
        Game::UnitArray.push_back(red);
    }
}

void Paint(benchmark::State& state)
{
    BuildScenario(int(state.range(1)));
    const auto part = state.range(0);
    QImage canvas(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        canvas.fill(QColor(0x46, 0x46, 0x46));
        state.ResumeTiming();
        QPainter painter(&canvas);
        if (part != 2)
            Game::Sensing::DrawBearingsAndArcs(painter);
        if (part == 0 || part == 2)
            Game::Sensing::DrawLabels(painter);
        painter.end();
        Shell::PaintFailures().EndPass();
    }
    Game::ClearScenario();
}

} // namespace

BENCHMARK(Paint)->ArgsProduct({{0, 1, 2}, {1, 2, 4}})->Unit(benchmark::kMillisecond);
