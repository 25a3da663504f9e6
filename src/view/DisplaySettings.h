// What the map shows and how large: the side shown, the layer switches, symbol size and scale, the distance unit,
// the view (zoom and offsets), the grid tables and the depth band names. Read and written directly by painters,
// toolbar, menus, options and the player settings reader; Reset gives the values of a fresh program.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Game::Display {

// "All", "Blue" or "Red"; the "Show Side" check marks show it. A command that changes it announces
// DisplayChanged (Reset leaves that to the whole-game reset's ScenarioReset).
extern QString ShowSide;

extern bool ShowCities, ShowCountries, ShowWaters, ShowDepths, ShowOverlays, ShowGrid, ShowScaleBar, ShowDepthKey,
    ShowCursor, ShowBrgRng, ShowEs, ShowSonar, ShowSensors, ShowWeapons, ShowLabels, ShowLabelBackground,
    ShowWaypoints, ShowSpeedLeaders, ShowTextTags, ShowTracks, ShowTrackTimes, ShowTurnTrackTimes, ShowFormations,
    ShowMeasurements;

extern int SymbolSize;       // 8 dots, 16 reduced, 24 default, 32 enlarged
extern double SymbolScale;   // 1.0, 1.5 or 2.0
extern int SymbolThickness;  // 1 to 3
extern bool UseFriendSymbols;
extern int CurrentUnitOfDistance; // 0 nautical miles, 1 yards, 2 metres

// The view: pixels per nautical mile (1 to 256), the canvas pixel of the world origin, the grid table row.
extern int ZoomScale;
extern int OffsetX, OffsetY;
extern int GridLineIndex;

extern QList<int> GridLines;           // grid spacing in nautical miles per row
extern QList<double> ScaleBarSegments; // scale-bar segment in nautical miles per row

extern QStringList DepthLabels; // names of the depth bands 1 to 5
// The names of the five depth bands until a map file names them: "Depth1" to "Depth5".
const QStringList& DefaultDepthLabels();

inline constexpr int UnitNauticalMiles = 0, UnitYards = 1, UnitMeters = 2;

// The display reset of the whole-game reset: the view centred at zoom 1, the switches and sizes to their
// defaults, the side shown "All". The menu's check marks follow when the reset announces ScenarioReset.
void Reset();

} // namespace Game::Display
