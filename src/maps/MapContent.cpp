// Installing a reading into the map modules, on the user-interface thread.
#include "maps/MapContent.h"

#include "shell/Failure.h"
#include "shell/ShownText.h"
#include "shell/WindowMainLink.h"
#include "view/DisplaySettings.h"

namespace {

// The bands a map names take its names in `labels`; the list keeps its length. The names are only ever shown
// (the depth key, the cursor's readout), so each is kept at a length a screen can hold.
void PutDepthLabels(const Game::Map::DepthNames& names, QStringList& labels)
{
    for (std::size_t i = 0; i < names.size() && qsizetype(i) < labels.size(); ++i)
        if (names[i])
            labels[qsizetype(i)] = Shell::ShownText(*names[i]);
}

} // namespace

namespace Game::Map {

void ClearMapData()
{
    ClearOwnMap();
    NewMap::ClearMapData();
    DataChanged();
}

void Apply(OwnMapContent content)
{
    Shell::Guarded("Game.Map.Apply", [&] {
        ClearMapData();
        if (!content.Result.Loaded) {
            TypeOfMap = NoMap;
            return;
        }
        MapScale = content.MapScale;
        MapBoundary = content.MapBoundary;
        BaseMapPicture = std::move(content.BaseMapPicture);
        Features.Install(std::move(content));
        PutDepthLabels(content.DepthLabels, Display::DepthLabels);
        TypeOfMap = content.Kind;
        DataChanged();
    });
}

void ShowLoadProblem(const LoadResult& result)
{
    if (!result.Message.isEmpty())
        Shell::WindowMain().ShowMessage(result.Message);
}

} // namespace Game::Map

namespace NewMap {

void ClearMapData()
{
    Features.Clear();
    MiscShapes::Clear();
    BackgroundFileName.clear();
    BackgroundPicture = QImage();
    MapScale = 1.0;
    MapBoundary = Game::Map::MapRect{};
    DepthLabels = Game::Display::DefaultDepthLabels();
}

void Apply(Content content)
{
    Shell::Guarded("NewMap.Apply", [&] {
        Game::Map::ClearMapData();
        if (!content.Result.Loaded) {
            Game::Map::TypeOfMap = Game::Map::NoMap;
            return;
        }
        MapScale = content.MapScale;
        MapBoundary = content.MapBoundary;
        BackgroundFileName = content.BackgroundFileName;
        if (content.HasBackgroundImage)
            HasBackgroundImage = *content.HasBackgroundImage;
        BackgroundPicture = std::move(content.BackgroundPicture);
        Features.Install(std::move(content));
        MiscOval::Ovals = std::move(content.Overlays.Ovals);
        MiscBox::Boxes = std::move(content.Overlays.Boxes);
        MiscLabel::Labels = std::move(content.Overlays.Labels);
        MiscLine::Lines = std::move(content.Overlays.Lines);
        MiscPolygon::Polygons = std::move(content.Overlays.Polygons);
        PutDepthLabels(content.DepthLabels, DepthLabels);
        PutDepthLabels(content.DepthLabels, Game::Display::DepthLabels);
        Game::Map::TypeOfMap = Game::Map::LayeredMap;
        Game::Map::DataChanged();
    });
}

} // namespace NewMap
