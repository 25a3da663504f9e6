// The layered map reader: the sibling map tool's JSON document (fixed-point numbers, background image, names,
// areas, depth band names and overlay shapes). ReadMapData runs on any thread; LoadMapData reads and installs.
#pragma once

#include "maps/MapContent.h"
#include "shell/Json.h"

namespace NewMap {

// Reads a parsed layered map; the background image is looked for, by bare name, in `mapFolder`.
Content ReadMapData(const Shell::Json::Value& document, const QString& mapFolder);
Game::Map::LoadResult LoadMapData(const Shell::Json::Value& document, const QString& mapFolder);

void LoadBoundaryRect(const Shell::Json::Value& rect, Content& map);
void LoadCountries(const Shell::Json::Value& section, std::vector<cCountry>& into);
void LoadCities(const Shell::Json::Value& section, std::vector<cCity>& into);
void LoadWaters(const Shell::Json::Value& section, std::vector<cWater>& into);
void LoadLandPolys(const Shell::Json::Value& section, std::vector<cLandPolygon>& into);
void LoadBorderPolys(const Shell::Json::Value& section, std::vector<cBorderPolyline>& into);
void LoadDepthPolys(const Shell::Json::Value& section, std::vector<cDepthPolygon>& into);
void LoadDepthLabels(const Shell::Json::Value& section, Game::Map::DepthNames& names);

} // namespace NewMap
