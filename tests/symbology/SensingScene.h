// The bearings and arcs scene of the sensing benchmark, shared with the test that holds its renders to the
// reference pictures: 100 Blue units each holding an ES and a Sonar bearing on a Red unit (200 wedges, 100 nmi
// long), and one sensor arc on each of the 200 units (circles and sectors of 20 to 40 nmi, one in four filled),
// every arc and bearing labelled, on a 1920 x 1080 canvas. The zoom sets how many pixels the translucent fills
// cover.
#pragma once

#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "sensing/Arc.h"
#include "sensing/Bearing.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QPointF>
#include <QSize>
#include <QString>
#include <memory>

namespace Testing::SensingScene {

inline constexpr int Pairs = 100;
inline const QSize Canvas(1920, 1080);

// Fills Game::UnitArray and sets the clock and display settings of the scene; starts from the model's and the
// display's resets, which the caller has made.
inline void Build(int zoom)
{
    const auto clock = Shell::GameTime::ParseSql(QStringLiteral("2024-05-06 12:00:00"));
    Game::Status::CurrentPositionTime = clock;
    Game::Display::ShowEs = Game::Display::ShowSonar = Game::Display::ShowSensors = true;
    Game::Display::ShowLabels = Game::Display::ShowLabelBackground = true;
    Game::Display::ZoomScale = zoom;
    Game::Display::CanvasSize = Canvas;
    Game::Display::OffsetX = Canvas.width() / 2;
    Game::Display::OffsetY = Canvas.height() / 2;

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

} // namespace Testing::SensingScene
