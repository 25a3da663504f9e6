// The polygon map reader: the program's own JSON map (scale, size, names, land, borders, depth areas, depth
// band names). ReadMapData runs on any thread and touches no map state; LoadMapData reads and installs.
#pragma once

#include "maps/MapContent.h"
#include "shell/Json.h"

#include <QStringList>

namespace Game::Map::MercatorPolygon {

// "The map file failed to load." and its reason, shown to the user for a map of no size.
QString BadSizeMessage();

// Reads a parsed polygon map document.
OwnMapContent ReadMapData(const Shell::Json::Value& document);
// Reads and installs (UI thread); the caller shows the result's message with ShowLoadProblem.
LoadResult LoadMapData(const Shell::Json::Value& document);

// The sections, each appending its records; a bad element is skipped with the section's log line.
void LoadCountries(const Shell::Json::Value& section, std::vector<CCountry>& into);
void LoadCities(const Shell::Json::Value& section, std::vector<CCity>& into);
void LoadWaters(const Shell::Json::Value& section, std::vector<CWater>& into);
void LoadLandPolys(const Shell::Json::Value& section, std::vector<CLandPolygon>& into);
void LoadBorderPolys(const Shell::Json::Value& section, std::vector<CBorderPolyline>& into);
void LoadDepthPolys(const Shell::Json::Value& section, std::vector<CDepthPolygon>& into);
void LoadDepthLabels(const Shell::Json::Value& section, DepthNames& names);

} // namespace Game::Map::MercatorPolygon
