// The raster map reader: a text file naming a base image, its scale and the country and city names.
// ReadMapData runs on any thread; the image is sought, by bare name, in the folder the caller gives.
#pragma once

#include "maps/MapContent.h"

#include <QString>
#include <QStringList>

namespace Game::Map::MercatorRaster {

// Reads the whole text of a description file; the base image is looked for in `imageFolder`.
OwnMapContent ReadMapData(const QString& text, const QString& imageFolder);
// Reads and installs (UI thread).
LoadResult LoadMapData(const QString& text, const QString& imageFolder);

// The passes over the file's lines.
void GetMap(const QStringList& lines, const QString& imageFolder, OwnMapContent& map);
void GetMapScale(const QStringList& lines, OwnMapContent& map);
void GetCountryNames(const QStringList& lines, OwnMapContent& map);
void GetCityNames(const QStringList& lines, OwnMapContent& map);
void GetWaterNames(const QStringList& lines, OwnMapContent& map);

// A decimal number written with "." or "," whatever the user's locale; 0 (logged) when it is none.
double ConvertDouble(const QString& text);

} // namespace Game::Map::MercatorRaster
