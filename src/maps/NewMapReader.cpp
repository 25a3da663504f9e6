// Layered map documents of the sibling map tool: coordinates are whole ten-thousandths of a mile, the scale a
// whole thousandth. A failure of the document's own keys refuses the whole map; a bad element is skipped.
#include "maps/NewMapReader.h"

#include "maps/MapJson.h"
#include "maps/MapPicture.h"
#include "shell/App.h"
#include "shell/FolderLookup.h"
#include "shell/SameText.h"

namespace NewMap {
namespace {

using Shell::Json::Node;
using namespace Maps::Json;

QPointF PlaceOf(Node element)
{
    return QPointF(Fixed(element, "X"), Fixed(element, "Y"));
}

// The background image by its bare name in the map's folder; a missing or unreadable image is logged and the
// map goes on without it.
QImage LoadBackground(const QString& name, const QString& mapFolder)
{
    // Both failures below end in a null image rather than an exception, so a lost picture never
    // refuses the map; NewMap::Draw tests for null and leaves the basemap out.
    const QString path = Shell::FindInFolder(mapFolder, name);
    if (path.isEmpty()) {
        App::SaveErrorLog(QStringLiteral("Could not find a matching background image file for this map."));
        return QImage();
    }
    QImage image = Game::Map::ReadPicture(path).Picture;
    if (image.isNull())
        App::SaveErrorLog(QStringLiteral("Could not open the background image file for this map."));
    return image;
}

// Without the name key, all three background fields stay as Content made them. The flag records
// what the document asks for, not what was found: it stays true when the file is missing or the
// name is "None", so code that draws must test the picture for null instead.
void ReadBackground(Node document, const QString& mapFolder, Content& map)
{
    const std::optional<Node> name = Shell::Json::Find(document, "BackgroundFileName");
    if (!name)
        return;
    map.BackgroundFileName = Shell::Json::ToString(*name);
    const bool wanted = Shell::Json::GetBool(document, "FinalMapHasBackgroundImage", false);
    map.HasBackgroundImage = wanted;
    if (wanted && !Shell::SameText(map.BackgroundFileName, QStringLiteral("None")))
        map.BackgroundPicture = LoadBackground(map.BackgroundFileName, mapFolder);
}

// The value of an array key; a text, number or flag there is a fault of the document itself.
std::optional<Node> Section(Node document, std::string_view key)
{
    // An absent key gives an empty optional and its list is left alone. The error thrown for a
    // wrong type is caught in ReadMapData, so a single text in place of a list refuses the whole
    // map, while a bad element inside a list costs only itself.
    const std::optional<Node> value = Shell::Json::Find(document, key);
    if (value && !value->IsArray() && !value->IsObject())
        throw Shell::Json::Error("not a list under " + std::string(key));
    return value;
}

// The lists are filled in place, one after another, and a fault of one key ends the rest: a number
// under "Land Polygons" leaves countries, cities and waters filled, and borders, depths and labels
// unread.
void ReadSections(Node document, Content& map)
{
    if (const std::optional<Node> v = Section(document, "Country Labels"))
        LoadCountries(*v, map.Countries);
    if (const std::optional<Node> v = Section(document, "City Labels"))
        LoadCities(*v, map.Cities);
    if (const std::optional<Node> v = Section(document, "Water Labels"))
        LoadWaters(*v, map.Waters);
    if (const std::optional<Node> v = Section(document, "Land Polygons"))
        LoadLandPolys(*v, map.LandPolygons);
    if (const std::optional<Node> v = Section(document, "Border Polygons"))
        LoadBorderPolys(*v, map.BorderPolylines);
    if (const std::optional<Node> v = Section(document, "Depth Polygons"))
        LoadDepthPolys(*v, map.DepthPolygons);
    if (const std::optional<Node> v = Section(document, "Depth Labels"))
        LoadDepthLabels(*v, map.DepthLabels);
}

void ReadOverlays(Node document, MiscShapes::Content& overlays)
{
    if (const std::optional<Node> v = Section(document, "Misc Polygons"))
        MiscShapes::ReadPolygons(*v, overlays.Polygons);
    if (const std::optional<Node> v = Section(document, "Misc Lines"))
        MiscShapes::ReadLines(*v, overlays.Lines);
    if (const std::optional<Node> v = Section(document, "Misc Labels"))
        MiscShapes::ReadLabels(*v, overlays.Labels);
    if (const std::optional<Node> v = Section(document, "Misc Rectangles"))
        MiscShapes::ReadBoxes(*v, overlays.Boxes);
    if (const std::optional<Node> v = Section(document, "Misc Ovals"))
        MiscShapes::ReadOvals(*v, overlays.Ovals);
}

} // namespace

// Everything is gathered in a local Content and no module state of NewMap is written here, which
// keeps reading apart from installing. A caught failure is told only by Result.Loaded, so callers
// must look at it before using the map.
Content ReadMapData(Node document, const QString& mapFolder)
{
    Content map;
    try {
        ReadBackground(document, mapFolder, map);
        // A Scale of 12500 gives 12.5 image pixels per mile, at which DrawBasemap makes a picture
        // 2500 pixels wide span 200 miles.
        map.MapScale = double(Shell::Json::GetInt(document, "Scale")) / 1000.0;
        // The background and every oval and box are sized by the scale: none of them can be drawn at 0.
        Shell::Check(map.MapScale > 0, "map scale not above 0");
        // The boundary is optional, and DrawMapBoundary draws nothing for one whose width or
        // height is 0.
        if (const std::optional<Node> rect = Shell::Json::Find(document, "BoundaryRect"))
            LoadBoundaryRect(*rect, map);
        ReadSections(document, map);
        ReadOverlays(document, map.Overlays);
        // Set last, after the overlays, so that any exception above leaves it unset.
        map.Result.Loaded = true;
    } catch (...) {
        // The exception stops here; the map still goes back, holding whatever was read before it.
        Shell::LogException(QStringLiteral("NewMap.LoadMapData"));
    }
    return map;
}

Game::Map::LoadResult LoadMapData(Node document, const QString& mapFolder)
{
    Content map = ReadMapData(document, mapFolder);
    // The result is copied first because the move on the next line gives the map away. Apply is
    // called for a refused map as well.
    const Game::Map::LoadResult result = map.Result;
    Apply(std::move(map));
    return result;
}

void LoadBoundaryRect(Node rect, Content& map)
{
    // Called for its type check alone; the value it returns is dropped. The four numbers are then
    // all read before the assignment, so a failure among them leaves MapBoundary as it was.
    Shell::Json::ToObject(rect);
    map.MapBoundary = Game::Map::MapRect{Fixed(rect, "Left"), Fixed(rect, "Top"), Fixed(rect, "Width"),
                                         Fixed(rect, "Height")};
}

void LoadCountries(Node section, std::vector<cCountry>& into)
{
    // ReadElements takes the list, the name for the log and a function that fills one record.
    // Fields the function doesn't set, such as IsVisible here, keep the defaults of the struct.
    ReadElements(section, "NewMap.LoadCountries", into, [](Node e, cCountry& r) {
        r.Name = Shell::Json::GetString(e, "Name", QStringLiteral("Country"));
        r.Location = PlaceOf(e);
        r.Rotation = Shell::Json::GetInt(e, "Rotation", 0);
    });
}

void LoadCities(Node section, std::vector<cCity>& into)
{
    ReadElements(section, "NewMap.LoadCities", into, [](Node e, cCity& r) {
        r.Name = Shell::Json::GetString(e, "Name", QStringLiteral("City"));
        r.Location = PlaceOf(e);
        r.Position = Shell::Json::GetString(e, "Position", QStringLiteral("Above Right"));
    });
}

void LoadWaters(Node section, std::vector<cWater>& into)
{
    ReadElements(section, "NewMap.LoadWaters", into, [](Node e, cWater& r) {
        // Name and IsMajor are asked for without a fallback, unlike Rotation and the names of
        // countries and cities.
        r.Name = Shell::Json::GetString(e, "Name");
        r.Location = PlaceOf(e);
        r.IsMajor = Shell::Json::GetBool(e, "IsMajor");
        r.Rotation = Shell::Json::GetInt(e, "Rotation", 0);
    });
}

void LoadLandPolys(Node section, std::vector<cLandPolygon>& into)
{
    ReadElements(section, "NewMap.LoadLandPolys", into, [](Node e, cLandPolygon& r) {
        r.Name = Shell::Json::GetString(e, "Name", QStringLiteral("Land"));
        r.Locations = FixedNumbers(Shell::Json::At(e, "Path"));
        // Not read from the document: the struct starts unfilled, so land from this reader is
        // filled only because of this line.
        r.IsFilled = true;
    });
}

void LoadBorderPolys(Node section, std::vector<cBorderPolyline>& into)
{
    ReadElements(section, "NewMap.LoadBorderPolys", into, [](Node e, cBorderPolyline& r) {
        r.Name = Shell::Json::GetString(e, "Name", QStringLiteral("Border"));
        r.Locations = FixedNumbers(Shell::Json::At(e, "Path"));
    });
}

void LoadDepthPolys(Node section, std::vector<cDepthPolygon>& into)
{
    ReadElements(section, "NewMap.LoadDepthPolys", into, [](Node e, cDepthPolygon& r) {
        r.Name = Shell::Json::GetString(e, "Name", QStringLiteral("Depth1"));
        // An area with neither name nor index becomes "Depth1" in band 1, so the two fallbacks
        // agree.
        r.DepthLevelIndex = Shell::Json::GetInt(e, "DepthLevelIndex", 1);
        r.Locations = FixedNumbers(Shell::Json::At(e, "Path"));
        r.IsFilled = true;
    });
}

void LoadDepthLabels(Node section, Game::Map::DepthNames& names)
{
    // The band names form one set, not a list of records, so they have their own helper instead of
    // ReadElements.
    ReadDepthLabels(section, "NewMap.LoadDepthLabels", names);
}

} // namespace NewMap
