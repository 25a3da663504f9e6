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
OwnMapContent ReadMapData(Shell::Json::Node document);
// Reads and installs (UI thread); the caller shows the result's message with ShowLoadProblem.
LoadResult LoadMapData(Shell::Json::Node document);

// The sections, each appending its records; a bad element is skipped with the section's log line.
void LoadCountries(Shell::Json::Node section, std::vector<CCountry>& into);
void LoadCities(Shell::Json::Node section, std::vector<CCity>& into);
void LoadWaters(Shell::Json::Node section, std::vector<CWater>& into);
void LoadLandPolys(Shell::Json::Node section, std::vector<CLandPolygon>& into);
void LoadBorderPolys(Shell::Json::Node section, std::vector<CBorderPolyline>& into);
void LoadDepthPolys(Shell::Json::Node section, std::vector<CDepthPolygon>& into);
void LoadDepthLabels(Shell::Json::Node section, DepthNames& names);

} // namespace Game::Map::MercatorPolygon
