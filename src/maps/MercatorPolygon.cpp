// Polygon map documents: one JSON object whose world coordinates are stored as they stand.
#include "maps/MercatorPolygon.h"

#include "maps/MapJson.h"

namespace Game::Map::MercatorPolygon {
namespace {

using Shell::Json::Node;
using namespace Maps::Json;

constexpr const char* Where = "Game.Map.MercatorPolygon.LoadMapData";

// Both coordinates are read without a fallback value, unlike optional keys such as a depth area's
// Id.
QPointF PlaceOf(Node element)
{
    const double x = Shell::Json::GetDouble(element, "KorvaneX");
    return QPointF(x, Shell::Json::GetDouble(element, "KorvaneY"));
}

// Each section is optional: an absent one leaves its part of the map as constructed. The sections
// fill separate members, so their order here carries no meaning. The key "Depth Labels" is spelled
// with a space.
void ReadSections(Node document, OwnMapContent& map)
{
    if (const std::optional<Node> v = Shell::Json::Find(document, "Countries"))
        LoadCountries(*v, map.Countries);
    if (const std::optional<Node> v = Shell::Json::Find(document, "Cities"))
        LoadCities(*v, map.Cities);
    if (const std::optional<Node> v = Shell::Json::Find(document, "Waters"))
        LoadWaters(*v, map.Waters);
    if (const std::optional<Node> v = Shell::Json::Find(document, "Land"))
        LoadLandPolys(*v, map.LandPolygons);
    if (const std::optional<Node> v = Shell::Json::Find(document, "Borders"))
        LoadBorderPolys(*v, map.BorderPolylines);
    if (const std::optional<Node> v = Shell::Json::Find(document, "Depths"))
        LoadDepthPolys(*v, map.DepthPolygons);
    if (const std::optional<Node> v = Shell::Json::Find(document, "Depth Labels"))
        LoadDepthLabels(*v, map.DepthLabels);
}

} // namespace

QString BadSizeMessage()
{
    return QStringLiteral("The map file failed to load.\nEither the width or the height values are incorrect.");
}

// The outcome travels in the returned map's Result. Exceptions end in the catch below, so a caller
// must look at Result.Loaded rather than expect a throw.
OwnMapContent ReadMapData(Node document)
{
    OwnMapContent map;
    map.Kind = PolygonMap;
    try {
        const double scale = Shell::Json::GetDouble(document, "Scale");
        // Written as "scale > 0" so that a NaN fails too. This has to come before PolygonBoundary,
        // which is given the scale.
        Shell::Check(scale > 0, "map scale not above 0");
        const std::int64_t width = Shell::Json::GetInt(document, "Width");
        const std::int64_t height = Shell::Json::GetInt(document, "Height");
        // A bad size is the one refusal here that sets a message for the user; a bad scale only
        // reaches the log. Returning now leaves scale, boundary and all sections unread.
        if (width <= 0 || height <= 0) {
            map.Result.Message = BadSizeMessage();
            return map;
        }
        map.MapScale = scale;
        map.MapBoundary = PolygonBoundary(width, height, scale);
        ReadSections(document, map);
        // Set last, so an exception anywhere above leaves the map not marked as loaded, even if
        // some sections were already filled.
        map.Result.Loaded = true;
    } catch (...) {
        Shell::LogException(QString::fromLatin1(Where));
    }
    return map;
}

LoadResult LoadMapData(Node document)
{
    OwnMapContent map = ReadMapData(document);
    // The result is copied out before the map is moved into Apply. Apply is called for a refused
    // map as well, so it receives maps whose Loaded was never set.
    const LoadResult result = map.Result;
    Apply(std::move(map));
    return result;
}

void LoadCountries(Node section, std::vector<CCountry>& into)
{
    // The lambda fills one record from one element; ReadElements does the looping, the appending
    // and the skipping under the given log name. The other record sections work the same way.
    ReadElements(section, "Game.Map.MercatorPolygon.LoadCountries", into, [](Node e, CCountry& r) {
        r.Name = Shell::Json::GetString(e, "Name");
        r.Location = PlaceOf(e);
    });
}

void LoadCities(Node section, std::vector<CCity>& into)
{
    ReadElements(section, "Game.Map.MercatorPolygon.LoadCities", into, [](Node e, CCity& r) {
        r.Name = Shell::Json::GetString(e, "Name");
        r.Location = PlaceOf(e);
        r.Position = Shell::Json::GetString(e, "Position");
    });
}

void LoadWaters(Node section, std::vector<CWater>& into)
{
    ReadElements(section, "Game.Map.MercatorPolygon.LoadWaters", into, [](Node e, CWater& r) {
        r.Name = Shell::Json::GetString(e, "Name");
        r.Location = PlaceOf(e);
        r.IsMajor = Shell::Json::GetBool(e, "IsMajor");
    });
}

void LoadLandPolys(Node section, std::vector<CLandPolygon>& into)
{
    // "Path" is a flat run of numbers, two to a vertex. The count is not examined here;
    // Maps::ScreenPolygon, which takes such lists, throws on an odd one.
    ReadElements(section, "Game.Map.MercatorPolygon.LoadLandPolys", into,
                 [](Node e, CLandPolygon& r) { r.Locations = Numbers(Shell::Json::At(e, "Path")); });
}

void LoadBorderPolys(Node section, std::vector<CBorderPolyline>& into)
{
    ReadElements(section, "Game.Map.MercatorPolygon.LoadBorderPolys", into,
                 [](Node e, CBorderPolyline& r) { r.Locations = Numbers(Shell::Json::At(e, "Path")); });
}

void LoadDepthPolys(Node section, std::vector<CDepthPolygon>& into)
{
    ReadElements(section, "Game.Map.MercatorPolygon.LoadDepthPolys", into, [](Node e, CDepthPolygon& r) {
        r.Locations = Numbers(Shell::Json::At(e, "Path"));
        // An area without an Id is put in "Depth4" instead of being dropped.
        r.Id = Shell::Json::GetString(e, "Id", QStringLiteral("Depth4"));
    });
}

// Unlike the other sections, this one fills a single DepthNames object rather than appending
// records to a list.
void LoadDepthLabels(Node section, DepthNames& names)
{
    ReadDepthLabels(section, "Game.Map.MercatorPolygon.LoadDepthLabels", names);
}

} // namespace Game::Map::MercatorPolygon
