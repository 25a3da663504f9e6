// Layered map documents of the sibling map tool: coordinates are whole ten-thousandths of a mile, the scale a
// whole thousandth. A failure of the document's own keys refuses the whole map; a bad element is skipped.
#include "maps/NewMapReader.h"

#include "maps/MapJson.h"
#include "shell/App.h"
#include "shell/FolderLookup.h"
#include "shell/SameText.h"

#include <QImageReader>

namespace NewMap {
namespace {

using Shell::Json::Value;
using namespace Maps::Json;

QPointF PlaceOf(const Value& element)
{
    return QPointF(Fixed(element, "X"), Fixed(element, "Y"));
}

// The background image by its bare name in the map's folder; a missing or unreadable image is logged and the
// map goes on without it.
QImage LoadBackground(const QString& name, const QString& mapFolder)
{
    const QString path = Shell::FindInFolder(mapFolder, name);
    if (path.isEmpty()) {
        App::SaveErrorLog(QStringLiteral("Could not find a matching background image file for this map."));
        return QImage();
    }
    QImage image = QImageReader(path).read();
    if (image.isNull())
        App::SaveErrorLog(QStringLiteral("Could not open the background image file for this map."));
    return image;
}

void ReadBackground(const Value& document, const QString& mapFolder, Content& map)
{
    const Value* name = Shell::Json::Find(document, "BackgroundFileName");
    if (!name)
        return;
    map.BackgroundFileName = Shell::Json::ToString(*name);
    const bool wanted = Shell::Json::GetBool(document, "FinalMapHasBackgroundImage", false);
    map.HasBackgroundImage = wanted;
    if (wanted && !Shell::SameText(map.BackgroundFileName, QStringLiteral("None")))
        map.BackgroundPicture = LoadBackground(map.BackgroundFileName, mapFolder);
}

// The value of an array key; a text, number or flag there is a fault of the document itself.
const Value* Section(const Value& document, std::string_view key)
{
    const Value* value = Shell::Json::Find(document, key);
    if (value && !value->is_array() && !value->is_object())
        throw Shell::Json::Error("not a list under " + std::string(key));
    return value;
}

void ReadSections(const Value& document, Content& map)
{
    if (const Value* v = Section(document, "Country Labels"))
        LoadCountries(*v, map.Countries);
    if (const Value* v = Section(document, "City Labels"))
        LoadCities(*v, map.Cities);
    if (const Value* v = Section(document, "Water Labels"))
        LoadWaters(*v, map.Waters);
    if (const Value* v = Section(document, "Land Polygons"))
        LoadLandPolys(*v, map.LandPolygons);
    if (const Value* v = Section(document, "Border Polygons"))
        LoadBorderPolys(*v, map.BorderPolylines);
    if (const Value* v = Section(document, "Depth Polygons"))
        LoadDepthPolys(*v, map.DepthPolygons);
    if (const Value* v = Section(document, "Depth Labels"))
        LoadDepthLabels(*v, map.DepthLabels);
}

void ReadOverlays(const Value& document, MiscShapes::Content& overlays)
{
    if (const Value* v = Section(document, "Misc Polygons"))
        MiscShapes::ReadPolygons(*v, overlays.Polygons);
    if (const Value* v = Section(document, "Misc Lines"))
        MiscShapes::ReadLines(*v, overlays.Lines);
    if (const Value* v = Section(document, "Misc Labels"))
        MiscShapes::ReadLabels(*v, overlays.Labels);
    if (const Value* v = Section(document, "Misc Rectangles"))
        MiscShapes::ReadBoxes(*v, overlays.Boxes);
    if (const Value* v = Section(document, "Misc Ovals"))
        MiscShapes::ReadOvals(*v, overlays.Ovals);
}

} // namespace

Content ReadMapData(const Value& document, const QString& mapFolder)
{
    Content map;
    try {
        ReadBackground(document, mapFolder, map);
        map.MapScale = double(Shell::Json::GetInt(document, "Scale")) / 1000.0;
        // The background and every oval and box are sized by the scale: none of them can be drawn at 0.
        Shell::Check(map.MapScale > 0, "map scale not above 0");
        if (const Value* rect = Shell::Json::Find(document, "BoundaryRect"))
            LoadBoundaryRect(*rect, map);
        ReadSections(document, map);
        ReadOverlays(document, map.Overlays);
        map.Result.Loaded = true;
    } catch (...) {
        Shell::LogException(QStringLiteral("NewMap.LoadMapData"));
    }
    return map;
}

Game::Map::LoadResult LoadMapData(const Value& document, const QString& mapFolder)
{
    Content map = ReadMapData(document, mapFolder);
    const Game::Map::LoadResult result = map.Result;
    Apply(std::move(map));
    return result;
}

void LoadBoundaryRect(const Value& rect, Content& map)
{
    Shell::Json::ToObject(rect);
    map.MapBoundary = Game::Map::MapRect{Fixed(rect, "Left"), Fixed(rect, "Top"), Fixed(rect, "Width"),
                                         Fixed(rect, "Height")};
}

void LoadCountries(const Value& section, std::vector<cCountry>& into)
{
    ReadElements(section, "NewMap.LoadCountries", into, [](const Value& e, cCountry& r) {
        r.Name = Shell::Json::GetString(e, "Name", QStringLiteral("Country"));
        r.Location = PlaceOf(e);
        r.Rotation = Shell::Json::GetInt(e, "Rotation", 0);
    });
}

void LoadCities(const Value& section, std::vector<cCity>& into)
{
    ReadElements(section, "NewMap.LoadCities", into, [](const Value& e, cCity& r) {
        r.Name = Shell::Json::GetString(e, "Name", QStringLiteral("City"));
        r.Location = PlaceOf(e);
        r.Position = Shell::Json::GetString(e, "Position", QStringLiteral("Above Right"));
    });
}

void LoadWaters(const Value& section, std::vector<cWater>& into)
{
    ReadElements(section, "NewMap.LoadWaters", into, [](const Value& e, cWater& r) {
        r.Name = Shell::Json::GetString(e, "Name");
        r.Location = PlaceOf(e);
        r.IsMajor = Shell::Json::GetBool(e, "IsMajor");
        r.Rotation = Shell::Json::GetInt(e, "Rotation", 0);
    });
}

void LoadLandPolys(const Value& section, std::vector<cLandPolygon>& into)
{
    ReadElements(section, "NewMap.LoadLandPolys", into, [](const Value& e, cLandPolygon& r) {
        r.Name = Shell::Json::GetString(e, "Name", QStringLiteral("Land"));
        r.Locations = FixedNumbers(Shell::Json::At(e, "Path"));
        r.IsFilled = true;
    });
}

void LoadBorderPolys(const Value& section, std::vector<cBorderPolyline>& into)
{
    ReadElements(section, "NewMap.LoadBorderPolys", into, [](const Value& e, cBorderPolyline& r) {
        r.Name = Shell::Json::GetString(e, "Name", QStringLiteral("Border"));
        r.Locations = FixedNumbers(Shell::Json::At(e, "Path"));
    });
}

void LoadDepthPolys(const Value& section, std::vector<cDepthPolygon>& into)
{
    ReadElements(section, "NewMap.LoadDepthPolys", into, [](const Value& e, cDepthPolygon& r) {
        r.Name = Shell::Json::GetString(e, "Name", QStringLiteral("Depth1"));
        r.DepthLevelIndex = Shell::Json::GetInt(e, "DepthLevelIndex", 1);
        r.Locations = FixedNumbers(Shell::Json::At(e, "Path"));
        r.IsFilled = true;
    });
}

void LoadDepthLabels(const Value& section, Game::Map::DepthNames& names)
{
    ReadDepthLabels(section, "NewMap.LoadDepthLabels", names);
}

} // namespace NewMap
