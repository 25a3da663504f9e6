// One frame of the map canvas as its layers see it: the canvas, the part to repaint, the view, the switches,
// the modes, the selection and the colours, read once when the paint begins. The layer table decides from it
// what is shown, and the cached pictures compare its keys to tell whether they still show what it says.
#pragma once

#include "view/Colors.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>

namespace Game::Unit {
class CUnit;
}

namespace Game::Display {

// The view: zoom, offsets and grid row.
struct FrameView {
    int Zoom = 1;
    int OffsetX = 0, OffsetY = 0;
    int GridLineIndex = 0;
    friend bool operator==(const FrameView&, const FrameView&) = default;
};

// What the pictures beneath the units show: the map and the grid. Equal keys paint equal pictures, as long as
// the map data is unchanged (its generation) and the canvas was not told otherwise.
struct MapLayersKey {
    QSize Canvas;
    double PixelRatio = 1;
    FrameView View;
    int TypeOfMap = 0;
    bool UseNewMap = false;
    std::uint64_t MapGeneration = 0;
    std::uint32_t Switches = 0; // grid, depths, names, overlays, label backgrounds
    double SymbolScale = 1;
    int SymbolThickness = 1;
    std::size_t ColorsHash = 0; // all 29 colours
    friend bool operator==(const MapLayersKey&, const MapLayersKey&) = default;
};

// What the picture up to and with the units shows besides the map: the units drawn the way the switches, the
// side shown, the symbol set, the selection and the clock say.
struct UnitLayersKey {
    MapLayersKey Map;
    std::uint64_t Switches = 0; // every display switch
    QString ShowSide;
    std::int64_t SymbolSet = 0;
    int SymbolSize = 0;
    std::int64_t Clock = 0;
    const void* Selected = nullptr;
    bool ReplayMode = false;
    friend bool operator==(const UnitLayersKey&, const UnitLayersKey&) = default;
};

struct FrameSnapshot {
    QSize Canvas;
    QRect Exposed; // the part of the canvas to repaint
    double PixelRatio = 1; // device pixels per canvas pixel: the cached pictures are made at the screen's density
    FrameView View;

    bool ScenarioLoaded = false;
    int TypeOfMap = 0;
    bool UseNewMap = false;

    bool ShowGrid = false, ShowEs = false, ShowSonar = false, ShowSensors = false, ShowWeapons = false,
         ShowWaypoints = false, ShowLabels = false, ShowCursor = false, ShowBrgRng = false, ShowMeasurements = false;

    bool ReplayMode = false, AddingWaypoint = false, CopyMode = false;
    std::shared_ptr<Unit::CUnit> SelectedUnit;
    std::shared_ptr<Unit::CUnit> CopiedUnit;

    int SymbolSize = 24;
    double SymbolScale = 1;
    int SymbolThickness = 1;
    Colors::Color BackgroundColor, SelectionRectColor, TextTagColor;

    MapLayersKey MapKey;
    UnitLayersKey UnitKey;

    // The frame of the program's state now, on a canvas of that size, repainting that part of it.
    static FrameSnapshot Take(QSize canvas, QRect exposed, double pixelRatio = 1);
    static FrameSnapshot Take(QSize canvas) { return Take(canvas, QRect(QPoint(0, 0), canvas)); }

    // Whether the selected unit moves along waypoints (and so has a route to show).
    bool SelectedIsMovable() const;
};

} // namespace Game::Display
