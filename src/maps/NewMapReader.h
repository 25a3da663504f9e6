// The layered map reader: the sibling map tool's JSON document (fixed-point numbers, background image, names,
// areas, depth band names and overlay shapes). ReadMapData runs on any thread; LoadMapData reads and installs.
#pragma once

#include "maps/MapContent.h"
#include "shell/Json.h"

namespace NewMap {

// Reads a parsed layered map; the background image is looked for, by bare name, in `mapFolder`.
Content ReadMapData(Shell::Json::Node document, const QString& mapFolder);
Game::Map::LoadResult LoadMapData(Shell::Json::Node document, const QString& mapFolder);

void LoadBoundaryRect(Shell::Json::Node rect, Content& map);
void LoadCountries(Shell::Json::Node section, std::vector<cCountry>& into);
void LoadCities(Shell::Json::Node section, std::vector<cCity>& into);
void LoadWaters(Shell::Json::Node section, std::vector<cWater>& into);
void LoadLandPolys(Shell::Json::Node section, std::vector<cLandPolygon>& into);
void LoadBorderPolys(Shell::Json::Node section, std::vector<cBorderPolyline>& into);
void LoadDepthPolys(Shell::Json::Node section, std::vector<cDepthPolygon>& into);
void LoadDepthLabels(Shell::Json::Node section, Game::Map::DepthNames& names);

} // namespace NewMap
