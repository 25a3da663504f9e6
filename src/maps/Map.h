// The own maps (raster and polygon): the module state of Game::Map, its feature records, the reset
// and the painting frame. The layered map of the sibling map tool lives in NewMap.
#pragma once

#include "maps/MapFeatures.h"
#include "view/MapKind.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace Game::Map {

// A map's extent in world miles: Left the western edge, Top the northern one; Width runs east, Height south.
struct MapRect {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    friend bool operator==(const MapRect&, const MapRect&) = default;
};

struct CCity {
    QPointF Location;
    QString Name;
    QString Position; // "AR", "BR", "AL" or "BL"
};

struct CCountry {
    QPointF Location;
    QString Name;
};

struct CWater {
    QPointF Location;
    QString Name;
    bool IsMajor = false;
};

// Vertex lists are flat: x0, y0, x1, y1, ... in world miles.
struct CLandPolygon {
    std::vector<double> Locations;
};

struct CBorderPolyline {
    std::vector<double> Locations;
};

struct CDepthPolygon {
    std::vector<double> Locations;
    QString Id; // "Depth1" to "Depth5"
};

// The depth band names a map file gives, by band: a band the file does not name keeps its name.
using DepthNames = std::array<std::optional<QString>, 5>;

using MapFeatures = Maps::FeatureLists<CLandPolygon, CBorderPolyline, CDepthPolygon, CCountry, CCity, CWater>;

// Picture of the canvas's size the polygon map is rendered into, names included; its pixel (x, y) is the
// canvas's pixel (x, y). Made only for a polygon map, at the size the canvas gave (ResizePicture): null before
// a polygon map is loaded and painted, and again after a reset.
inline QImage MapPicture;
inline MapRect MapBoundary;
inline double MapScale = 1.0;
inline QImage BaseMapPicture; // the raster map's image; null when none
inline bool IsMapInGameFolder = false;

// The features of the own map; each list is also known by its own name.
inline MapFeatures Features;
inline std::vector<CLandPolygon>& LandPolygons = Features.LandPolygons;
inline std::vector<CBorderPolyline>& BorderPolylines = Features.BorderPolylines;
inline std::vector<CDepthPolygon>& DepthPolygons = Features.DepthPolygons;
inline std::vector<CCountry>& Countries = Features.Countries;
inline std::vector<CCity>& Cities = Features.Cities;
inline std::vector<CWater>& Waters = Features.Waters;

// Empties the map, drops the images and the picture (the canvas sizes a new one); kind 0.
void Reset();
// Centred on the world origin, width / scale miles wide; throws for a scale not above 0 or a size no rectangle
// can hold.
MapRect PolygonBoundary(std::int64_t width, std::int64_t height, double scale);
// The polygon map's boundary from its size in map units and MapScale (which the reader checked is above 0).
void CalcBoundary(std::int64_t width, std::int64_t height);
// The canvas's size for the off-screen picture: while a polygon map is loaded, a transparent picture of that size
// replaces the old one; else the picture is dropped and made at the first paint of a polygon map. The canvas
// calls it when the size it gave last (PictureSize) is not its own: after a reset, a resize, a new scenario.
void ResizePicture(int width, int height);
// The size the canvas last gave; empty after a reset.
QSize PictureSize();
// The colour of the picture's pixel as the areas paint it, without the names over them: what the cursor's depth
// readout compares with the depth colours. Transparent for a map of another kind; nothing for a pixel off the
// picture's size.
std::optional<QColor> PictureColorAt(QPoint pixel);

// The frame: what a paint of the map canvas shows of a raster or polygon map.
void Draw(QPainter& g);
void DrawMapBoundary(QPainter& g);
void DrawBasemap(QPainter& g);

void DrawCountries(QPainter& g);
void DrawCities(QPainter& g);
void DrawWaters(QPainter& g);

void DrawDepthPolys(QPainter& g);
void DrawLandPolys(QPainter& g);
void DrawBorderPolys(QPainter& g);

// Counts changes of the map data; the picture caches compare it. Readers and resets bump it.
std::uint64_t DataGeneration();
void DataChanged();

} // namespace Game::Map
