// Display settings: load-time values here, reset values in Reset.
#include "view/DisplaySettings.h"

#include "shell/Failure.h"
#include "view/MapKind.h"
#include "view/ScreenTransform.h"

namespace Game::Display {

QString ShowSide = QStringLiteral("All");

// All layers are off until Reset runs; ResetSwitches then turns on cities, countries, waters,
// speed leaders, text tags, depths and overlays.
bool ShowCities = false, ShowCountries = false, ShowWaters = false, ShowDepths = false, ShowOverlays = false,
     ShowGrid = false, ShowScaleBar = false, ShowDepthKey = false, ShowCursor = false, ShowBrgRng = false,
     ShowEs = false, ShowSonar = false, ShowSensors = false, ShowWeapons = false, ShowLabels = false,
     ShowLabelBackground = false, ShowWaypoints = false, ShowSpeedLeaders = false, ShowTextTags = false,
     ShowTracks = false, ShowTrackTimes = false, ShowTurnTrackTimes = false, ShowFormations = false,
     ShowMeasurements = false;

int SymbolSize = 24;
double SymbolScale = 1.0;
int SymbolThickness = 1;
bool UseFriendSymbols = false;
int CurrentUnitOfDistance = UnitNauticalMiles;

int ZoomScale = 1;
int OffsetX = 0, OffsetY = 0;
int GridLineIndex = 0;

// The two grid tables start empty and Reset does not fill them, so GridLineIndex is a usable row
// number only once they have been filled.
QList<int> GridLines;
QList<double> ScaleBarSegments;
// Empty until Reset or a map names the bands. DepthKeyNow copes with a short list by showing blank
// names, while the cursor's readout checks the size and fails.
QStringList DepthLabels;

namespace {

void ResetSwitches()
{
    ShowCursor = false;
    ShowCities = ShowCountries = ShowWaters = true;
    ShowEs = ShowGrid = ShowSonar = false;
    ShowSpeedLeaders = true;
    ShowFormations = false;
    ShowTextTags = true;
    ShowTracks = ShowTrackTimes = ShowTurnTrackTimes = ShowLabels = ShowScaleBar = false;
    ShowDepths = true;
    ShowDepthKey = ShowBrgRng = ShowLabelBackground = false;
    ShowOverlays = true;
    ShowSensors = ShowWeapons = ShowWaypoints = false;
}

} // namespace

const QStringList& DefaultDepthLabels()
{
    static const QStringList labels{QStringLiteral("Depth1"), QStringLiteral("Depth2"), QStringLiteral("Depth3"),
                                    QStringLiteral("Depth4"), QStringLiteral("Depth5")};
    return labels;
}

void Reset()
{
    Shell::Guarded("Game.Display.Reset", [] {
        ResetCenter();
        Game::Map::TypeOfMap = Game::Map::NoMap;
        // Zoom and grid row belong together and are set as a pair here; LoadView works the row out
        // from the zoom instead.
        ZoomScale = 1;
        GridLineIndex = 0;
        // These three match rows of the options window: scale 1.0 with thickness 1 is "Normal
        // 1.0x" and size 24 is "Default".
        SymbolScale = 1.0;
        SymbolSize = 24;
        SymbolThickness = 1;
        UseFriendSymbols = false;
        // A copy of the list, so later changes to DepthLabels leave the shared defaults intact for
        // the next reset.
        DepthLabels = DefaultDepthLabels();
        ShowSide = QStringLiteral("All");
        ResetSwitches();
    });
}

} // namespace Game::Display
