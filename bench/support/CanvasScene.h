// The scene of the canvas frame benchmarks, on a 1920 x 1080 canvas: the Europe polygon map with its names and the
// grid, and 1,000 units with four-line tags, ten turns of track and leaders, viewed as Blue. The units are those of
// the symbology benchmark's scene (tests/symbology/UnitsScene.h), spread out for the lower zoom.
#pragma once

#include "../tests/symbology/UnitsScene.h"

#include "maps/Map.h"
#include "maps/MercatorPolygon.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/UnitTypes.h"
#include "scenario/GameReset.h"
#include "shell/SaveFile.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"
#include "view/Grid.h"
#include "view/ScreenTransform.h"

namespace Bench::CanvasScene {

inline const QSize Canvas = Testing::UnitsScene::Canvas;

inline void LoadEurope()
{
    static bool loaded = false;
    if (loaded)
        return;
    const QByteArray text = Shell::ReadWholeFile(QStringLiteral(KORVANE_MAPS_DIR "/europe_10m.json"));
    Game::Map::MercatorPolygon::LoadMapData(Shell::Json::Parse(text.left(text.indexOf('\n'))));
    loaded = true;
}

inline void Build(int units = Testing::UnitsScene::Units)
{
    namespace D = Game::Display;
    Game::ClearScenario();
    if (Game::Unit::AirTypes.isEmpty())
        Game::Unit::InitAllTypes();
    D::CanvasSize = Canvas;
    D::Reset();
    D::SetGridLines();
    D::Colors::Reset();
    LoadEurope();
    Game::Map::TypeOfMap = Game::Map::PolygonMap;
    Game::Map::ResizePicture(Canvas.width(), Canvas.height());
    const auto clock = Shell::GameTime::ParseSql(QStringLiteral("2024-05-06 12:00:00"));
    Game::Status::CurrentPositionTime = clock;
    Game::Status::IsScenarioLoaded = true;
    Game::Status::PlayerSide = QStringLiteral("Referee");
    D::ShowSide = QStringLiteral("Blue");
    D::ShowTracks = D::ShowSpeedLeaders = D::ShowTextTags = D::ShowGrid = true;
    D::ZoomScale = 2;
    D::OffsetX = Canvas.width() / 2;
    D::OffsetY = Canvas.height() / 2;
    D::GridLineIndex = D::GridIndexForZoom(D::ZoomScale);
    // Twice as far apart at half the zoom: on the canvas the units lie where the symbology benchmark has them.
    Testing::UnitsScene::AddUnits(clock, 2, units);
}

} // namespace Bench::CanvasScene
