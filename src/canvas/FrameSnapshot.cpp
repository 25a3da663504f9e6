/*
 * Copies the display globals into one value when a paint starts and condenses them into two keys
 * that are quick to compare. Take fills the plain fields first, then the map key, then the unit
 * key, because each step reads what an earlier one stored. The key builders also read switches and
 * colours straight from the globals, so these must not change while Take runs.
 */
#include "canvas/FrameSnapshot.h"

#include "maps/Map.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QHashFunctions>
#include <initializer_list>

namespace Game::Display {
namespace {

// The first flag becomes bit 0 and the next bit 1, so {true, false, true} packs to 1 + 4 = 5. Bits
// must be unsigned and have at least one bit per flag; the longest list here has 26.
template <class Bits> Bits Pack(std::initializer_list<bool> flags)
{
    Bits bits = 0, bit = 1;
    for (bool on : flags) {
        if (on)
            bits |= bit;
        bit <<= 1;
    }
    return bits;
}

// Each colour is mixed into the seed left by the one before, so the order counts as well as the
// values. A colour left off this list could change without making either key differ.
std::size_t HashColors()
{
    namespace C = Colors;
    std::size_t seed = 0;
    for (const C::Color* c :
         {&C::BackgroundColor, &C::BlueForColor, &C::BlueWaypointColor, &C::CityColor, &C::CountryColor,
          &C::CursorColor, &C::GridColor, &C::MapCoastColor, &C::MapLandColor, &C::MapBorderColor,
          &C::MapOceanColor, &C::NeutralForColor, &C::NeutralWaypointColor, &C::Overlay1Color, &C::Overlay2Color,
          &C::Overlay3Color, &C::Overlay4Color, &C::RedForColor, &C::RedWaypointColor, &C::SelectionRectColor,
          &C::SpeedLeaderColor, &C::TextTagColor, &C::UnknownForColor, &C::Depth1Color, &C::Depth2Color,
          &C::Depth3Color, &C::Depth4Color, &C::Depth5Color, &C::WaterLabelColor})
        seed = qHashMulti(seed, c->Value);
    return seed;
}

MapLayersKey MapKeyOf(const FrameSnapshot& f)
{
    MapLayersKey key;
    key.Canvas = f.Canvas;
    key.PixelRatio = f.PixelRatio;
    key.View = f.View;
    key.TypeOfMap = f.TypeOfMap;
    key.UseNewMap = f.UseNewMap;
    key.MapGeneration = Game::Map::DataGeneration();
    key.Switches = Pack<std::uint32_t>(
        {ShowGrid, ShowDepths, ShowCities, ShowCountries, ShowWaters, ShowOverlays, ShowLabelBackground});
    key.SymbolScale = f.SymbolScale;
    key.SymbolThickness = f.SymbolThickness;
    key.ColorsHash = HashColors();
    return key;
}

UnitLayersKey UnitKeyOf(const FrameSnapshot& f)
{
    UnitLayersKey key;
    // With the map key inside, whatever makes the map pictures stale makes the unit picture stale
    // too.
    key.Map = f.MapKey;
    key.Switches = Pack<std::uint64_t>(
        {ShowCities, ShowCountries, ShowWaters, ShowDepths, ShowOverlays, ShowGrid, ShowScaleBar, ShowDepthKey,
         ShowCursor, ShowBrgRng, ShowEs, ShowSonar, ShowSensors, ShowWeapons, ShowLabels, ShowLabelBackground,
         ShowWaypoints, ShowSpeedLeaders, ShowTextTags, ShowTracks, ShowTrackTimes, ShowTurnTrackTimes,
         ShowFormations, ShowMeasurements, UseFriendSymbols, f.AddingWaypoint});
    key.ShowSide = ShowSide;
    key.SymbolSet = Game::CurrentSymbolSet;
    key.SymbolSize = f.SymbolSize;
    key.Clock = Status::CurrentPositionTime.Seconds();
    // The address only tells one unit from another; the key does not keep the unit alive.
    key.Selected = f.SelectedUnit.get();
    key.ReplayMode = f.ReplayMode;
    return key;
}

} // namespace

FrameSnapshot FrameSnapshot::Take(QSize canvas, QRect exposed, double pixelRatio)
{
    FrameSnapshot f;
    f.Canvas = canvas;
    f.PixelRatio = pixelRatio > 0 ? pixelRatio : 1;
    // On a canvas of 800 by 600, a request for 200 by 200 at (700, 500) is cut to 100 by 100.
    f.Exposed = exposed.intersected(QRect(QPoint(0, 0), canvas));
    f.View = {EffectiveZoom(), OffsetX, OffsetY, GridLineIndex};

    f.ScenarioLoaded = Status::IsScenarioLoaded;
    f.TypeOfMap = Game::Map::TypeOfMap;
    f.UseNewMap = Status::UseNewMap;

    // The Display qualifier is needed: inside this member function a bare ShowGrid would name the
    // snapshot's own field.
    f.ShowGrid = Display::ShowGrid;
    f.ShowEs = Display::ShowEs;
    f.ShowSonar = Display::ShowSonar;
    f.ShowSensors = Display::ShowSensors;
    f.ShowWeapons = Display::ShowWeapons;
    f.ShowWaypoints = Display::ShowWaypoints;
    f.ShowLabels = Display::ShowLabels;
    f.ShowCursor = Display::ShowCursor;
    f.ShowBrgRng = Display::ShowBrgRng;
    f.ShowMeasurements = Display::ShowMeasurements;

    f.ReplayMode = Status::IsReplayMode;
    f.AddingWaypoint = Status::IsAddingWaypoint;
    f.CopyMode = Status::IsCopyMode;
    f.SelectedUnit = Status::SelectedUnit;
    f.CopiedUnit = Game::CopiedUnit;

    f.SymbolSize = Display::SymbolSize;
    f.SymbolScale = Display::SymbolScale;
    f.SymbolThickness = Display::SymbolThickness;
    f.BackgroundColor = Colors::BackgroundColor;
    f.SelectionRectColor = Colors::SelectionRectColor;
    f.TextTagColor = Colors::TextTagColor;

    f.MapKey = MapKeyOf(f);
    f.UnitKey = UnitKeyOf(f);
    return f;
}

bool FrameSnapshot::SelectedIsMovable() const
{
    // With nothing selected, the cast of a null pointer gives null and the answer is false.
    return dynamic_cast<const Unit::CMovableUnit*>(SelectedUnit.get()) != nullptr;
}

} // namespace Game::Display
