// What a map reader made of one file, built off the module state so that a worker thread can read while the
// canvas paints, then installed whole on the user-interface thread. A refused file installs nothing: the maps
// are emptied and the kind is 0, so no half-made map is ever shown.
#pragma once

#include "maps/Map.h"
#include "maps/MiscShapes.h"
#include "maps/NewMap.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace Game::Map {

// The outcome of one reading. Message is for the user (a message box shown by a caller on the UI thread);
// the log lines are written by the reader itself.
struct LoadResult {
    bool Loaded = false;
    QString Message;
};

// A raster or polygon map as read: its feature lists and what else the map file gives.
struct OwnMapContent : MapFeatures {
    int Kind = NoMap;
    double MapScale = 1.0;
    MapRect MapBoundary;
    QImage BaseMapPicture;
    QString ImageProblem; // why the image "MAP" names was not opened, for the user; empty when it was or none is named
    DepthNames DepthLabels;
    LoadResult Result;
};

// Empties the own map's lists, drops its base image and puts its scale and boundary back.
void ClearOwnMap();
// Empties the data of both map modules and their overlays, leaving the kind, the pictures and where the map
// was found; every reading starts from here, so reading a map again never doubles its features.
void ClearMapData();

// Installs a reading (UI thread): the maps are emptied first; a loaded map becomes the map in use, a refused
// one leaves kind 0.
void Apply(OwnMapContent content);

// Shows the reading's message for the user, if any (UI thread only).
void ShowLoadProblem(const LoadResult& result);

} // namespace Game::Map

namespace NewMap {

// A layered map as read: its feature lists and what else the map file gives.
struct Content : MapFeatures {
    double MapScale = 1.0;
    Game::Map::MapRect MapBoundary;
    QString BackgroundFileName;
    std::optional<bool> HasBackgroundImage; // kept as it was when the file does not say
    QImage BackgroundPicture;
    Game::Map::DepthNames DepthLabels;
    MiscShapes::Content Overlays;
    Game::Map::LoadResult Result;
};

// Empties the layered map's data and overlays (not its picture or HasBackgroundImage).
void ClearMapData();
// Installs a reading (UI thread), as Game::Map::Apply does.
void Apply(Content content);

} // namespace NewMap
