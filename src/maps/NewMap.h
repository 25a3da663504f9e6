// The layered map made by the sibling map tool: its module state, feature records, reset and painting frame.
// Its overlay shapes live in MiscShapes.h; its reader in NewMapReader.h.
#pragma once

#include "maps/Map.h"
#include "view/DisplaySettings.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QPainter;

namespace NewMap {

struct cLandPolygon {
    std::vector<double> Locations;
    QString Name = QStringLiteral("Land");
    bool IsVisible = true;
    bool IsFilled = false;
};

struct cBorderPolyline {
    std::vector<double> Locations;
    bool IsVisible = true;
    QString Name = QStringLiteral("New Border");
};

struct cDepthPolygon {
    std::vector<double> Locations;
    std::int64_t DepthLevelIndex = 1; // band 1 to 5
    QString Name = QStringLiteral("Depth");
    bool IsVisible = true;
    bool IsFilled = false;
};

struct cCountry {
    QPointF Location;
    QString Name = QStringLiteral("New Country");
    bool IsVisible = true;
    std::int64_t Rotation = 0; // degrees, clockwise on screen
};

struct cCity {
    QPointF Location;
    QString Name = QStringLiteral("New City");
    QString Position = QStringLiteral("Above Right"); // or "Below Right", "Above Left", "Below Left"
    bool IsVisible = true;
};

struct cWater {
    QPointF Location;
    QString Name = QStringLiteral("New Water");
    bool IsMajor = true;
    bool IsVisible = true;
    std::int64_t Rotation = 0;
};

using MapFeatures = Maps::FeatureLists<cLandPolygon, cBorderPolyline, cDepthPolygon, cCountry, cCity, cWater>;

// Picture of the canvas's size holding the depth areas and land; its pixel (x, y) is the canvas's pixel (x, y).
// Made only for a layered map, as Game::Map::MapPicture is for a polygon map.
inline QImage MapPicture;
inline Game::Map::MapRect MapBoundary;
inline double MapScale = 1.0; // background image pixels per nautical mile
inline QString BackgroundFileName;
inline QImage BackgroundPicture; // null when none
inline bool HasBackgroundImage = false;

// The features of the layered map; each list is also known by its own name.
inline MapFeatures Features;
inline std::vector<cLandPolygon>& LandPolygons = Features.LandPolygons;
inline std::vector<cBorderPolyline>& BorderPolylines = Features.BorderPolylines;
inline std::vector<cDepthPolygon>& DepthPolygons = Features.DepthPolygons;
inline std::vector<cCountry>& Countries = Features.Countries;
inline std::vector<cCity>& Cities = Features.Cities;
inline std::vector<cWater>& Waters = Features.Waters;
inline QStringList DepthLabels = Game::Display::DefaultDepthLabels();

// Empties the map and its overlays, drops the picture (the canvas sizes a new one), depth names back to
// "Depth1" to "Depth5". HasBackgroundImage is kept.
void Reset();
// As Game::Map::ResizePicture, PictureSize and PictureColorAt, for a layered map.
void ResizePicture(int width, int height);
QSize PictureSize();
std::optional<QColor> PictureColorAt(QPoint pixel);

void Draw(QPainter& g);
void DrawBasemap(QPainter& g);
void DrawMapBoundary(QPainter& g);

void DrawCountries(QPainter& g);
void DrawCities(QPainter& g);
void DrawWaters(QPainter& g);

void DrawDepthPolys(QPainter& g);
void DrawLandPolys(QPainter& g);
void DrawBorderPolys(QPainter& g);

} // namespace NewMap
