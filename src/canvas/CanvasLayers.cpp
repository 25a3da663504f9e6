/*
 * Paints the canvas from a table of layers, going through it at most three times a frame, each
 * time for one kind of cache. PaintFrame chooses whether the unit picture is copied, built anew on
 * the map picture, or passed over by drawing straight onto the canvas; the keys in the snapshot
 * tell it whether a picture still holds. The uncached layers follow on top. Each layer runs in its
 * own guard with the painter's state saved, so a failing one does not upset those after it.
 */
#include "canvas/CanvasLayers.h"

#include "canvas/CanvasMarks.h"
#include "maps/Map.h"
#include "maps/NewMap.h"
#include "shell/RepeatingFailures.h"
#include "symbology/ArcDrawing.h"
#include "symbology/BearingDrawing.h"
#include "symbology/RoutePainter.h"
#include "symbology/SymbolGenerator.h"
#include "view/Cursor.h"
#include "view/Grid.h"
#include "view/LabelOverlap.h"
#include "view/MapText.h"
#include "view/Measurement.h"
#include "view/PixelBatch.h"
#include "view/PixelTarget.h"
#include "view/RangeBearingLabels.h"

#include <QPainter>

namespace Game::Display {
namespace {

using F = const FrameSnapshot&;

// The canvas's own steps log under the paint handler's name.
constexpr const char* PaintHandler = "WindowMain.CanvasMap.Paint";

// Order counts within one cache kind only: PaintLayers filters by kind, so an uncached layer
// listed among the unit layers would still be painted above them all. A cached layer may depend
// only on what its picture's key holds, or on data whose changes are reported through UnitsChanged
// or Forget; otherwise the old picture goes on being shown.
const std::vector<CanvasLayer> Layers = {
    {"Game.Map.Draw", [](F f) { return f.TypeOfMap == Game::Map::RasterMap || f.TypeOfMap == Game::Map::PolygonMap; },
     [](QPainter& g, F) { Game::Map::Draw(g); }, LayerCache::MapPicture},
    {"NewMap.Draw", [](F f) { return f.TypeOfMap == Game::Map::LayeredMap; }, [](QPainter& g, F) { NewMap::Draw(g); },
     LayerCache::MapPicture},
    {"Game.Display.DrawGrid", [](F f) { return f.ShowGrid; }, [](QPainter& g, F f) { DrawGrid(g, f.Canvas); },
     LayerCache::MapPicture},
    {"Game.PassiveBearings.DrawBearings", [](F f) { return f.ShowEs; },
     [](QPainter& g, F) { PassiveBearings::DrawBearings(g, QStringLiteral("ES")); }, LayerCache::UnitPicture},
    {"Game.PassiveBearings.DrawBearings", [](F f) { return f.ShowSonar; },
     [](QPainter& g, F) { PassiveBearings::DrawBearings(g, QStringLiteral("Sonar")); }, LayerCache::UnitPicture},
    {"Game.RangeGraphics.DrawSensors", [](F f) { return f.ShowSensors; },
     [](QPainter& g, F) { RangeGraphics::DrawSensors(g); }, LayerCache::UnitPicture},
    {"Game.RangeGraphics.DrawWeapons", [](F f) { return f.ShowWeapons; },
     [](QPainter& g, F) { RangeGraphics::DrawWeapons(g); }, LayerCache::UnitPicture},
    {"Game.WayPoint.DrawAll", [](F f) { return f.ShowWaypoints && !f.ReplayMode; },
     [](QPainter& g, F) { WayPoint::DrawAll(g); }, LayerCache::UnitPicture},
    {"Game.SymbolGenerator.Draw", [](F) { return true; }, [](QPainter& g, F) { Game::SymbolGenerator::Draw(g); },
     LayerCache::UnitPicture, true},
    // The selected unit's route shows whatever ShowWaypoints says.
    {"Game.WayPoint.DrawSelectedUnitWp", [](F f) { return f.SelectedIsMovable() && !f.ReplayMode; },
     [](QPainter& g, F) { WayPoint::DrawSelectedUnitWp(g); }, LayerCache::None},
    {"Game.WayPoint.DrawNewWp", [](F f) { return f.AddingWaypoint; }, [](QPainter& g, F) { WayPoint::DrawNewWp(g); },
     LayerCache::None},
    // Labels are placed again in every frame, each avoiding those placed before it in the same frame.
    {PaintHandler, [](F f) { return f.ShowLabels; }, [](QPainter&, F) { LabelRects.clear(); }, LayerCache::None},
    {"Game.PassiveBearings.DrawLabels", [](F f) { return f.ShowLabels && f.ShowEs; },
     [](QPainter& g, F) { PassiveBearings::DrawLabels(g, QStringLiteral("ES")); }, LayerCache::None},
    {"Game.PassiveBearings.DrawLabels", [](F f) { return f.ShowLabels && f.ShowSonar; },
     [](QPainter& g, F) { PassiveBearings::DrawLabels(g, QStringLiteral("Sonar")); }, LayerCache::None},
    {"Game.RangeGraphics.DrawSensorLabels", [](F f) { return f.ShowLabels && f.ShowSensors; },
     [](QPainter& g, F) { RangeGraphics::DrawSensorLabels(g); }, LayerCache::None},
    {"Game.RangeGraphics.DrawWeaponLabels", [](F f) { return f.ShowLabels && f.ShowWeapons; },
     [](QPainter& g, F) { RangeGraphics::DrawWeaponLabels(g); }, LayerCache::None},
    {PaintHandler, [](F f) { return f.SelectedUnit != nullptr; }, DrawSelectionSquare, LayerCache::None},
    {"Game.Display.Cursor.Draw", [](F f) { return f.ShowCursor; }, [](QPainter& g, F) { Cursor::Draw(g); },
     LayerCache::None},
    {"Game.Display.DrawRangeBearing", [](F f) { return f.ShowBrgRng && f.SelectedUnit != nullptr; },
     [](QPainter& g, F) { DrawRangeBearing(g); }, LayerCache::None},
    {PaintHandler, [](F f) { return f.CopyMode; }, DrawCopyBanner, LayerCache::None},
    {PaintHandler, [](F f) { return f.ShowMeasurements; }, [](QPainter& g, F) { Measurement::Draw(g); },
     LayerCache::None},
};

void PaintLayers(QPainter& g, const FrameSnapshot& frame, LayerCache cache)
{
    for (const CanvasLayer& layer : Layers) {
        if (layer.Cache != cache)
            continue;
        // The Shown test runs inside the guard as well, so a condition that throws counts as that
        // layer's failure.
        Shell::PaintFailures().Guard(layer.Name, [&] {
            if (!layer.Shown(frame))
                return;
            if (!layer.Batched)
                SymbolGenerator::PixelBatch::FlushOpen(); // it draws over what the batch holds
            const SavedPainter saved(g); // also when the layer fails
            layer.Paint(g, frame);
        });
    }
}

// Makes the picture the canvas's size at its pixel density and paints it anew with the painter handed to `draw`,
// which works in canvas pixels.
template <class Draw> void Render(QImage& picture, const FrameSnapshot& frame, Draw&& draw)
{
    // The size is rounded to whole device pixels: a canvas of 801 by 601 at ratio 1.25 gives 1001
    // by 751.
    const QSize device = (QSizeF(frame.Canvas) * frame.PixelRatio).toSize();
    // An image of the right size is used again with its old pixels still in it, so `draw` must
    // begin by covering the whole picture.
    if (picture.size() != device)
        picture = QImage(device, QImage::Format_ARGB32_Premultiplied);
    // Set on a reused image too, since two slightly different ratios can round to the same size.
    // It lets the painter below work in canvas pixels.
    picture.setDevicePixelRatio(frame.PixelRatio);
    QPainter p(&picture);
    // Source mode replaces the old pixels, alpha included, where blending would let them show
    // through. `draw` must switch to SourceOver once its base is laid.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    draw(p);
}

} // namespace

void Blit(QPainter& g, const QImage& picture, const QRect& exposed)
{
    // When the batch takes the copy there is nothing left to draw. Otherwise what it holds is
    // flushed first, so that the image drawn by the painter lands on top of it.
    if (const auto target = SymbolGenerator::PixelTarget::Of(g);
        target && SymbolGenerator::PixelBatch::Copy(*target, picture, exposed))
        return;
    SymbolGenerator::PixelBatch::FlushOpen();
    const double r = picture.devicePixelRatio();
    g.save();
    g.setCompositionMode(QPainter::CompositionMode_Source);
    // The target is in canvas pixels, the source in device pixels: at ratio 2 an exposed rectangle
    // at 10, 20 of 30 by 40 is read from 20, 40 with 60 by 80.
    g.drawImage(QRectF(exposed), picture, QRectF(exposed.x() * r, exposed.y() * r, exposed.width() * r, exposed.height() * r));
    g.restore();
}

const std::vector<CanvasLayer>& CanvasLayers()
{
    return Layers;
}

void PaintFrame(QPainter& g, const FrameSnapshot& frame, CanvasCaches& caches)
{
    const QColor background = frame.BackgroundColor.ToQColor();
    // This way out leaves both cached pictures and their keys as they are.
    if (!frame.ScenarioLoaded || frame.Canvas.isEmpty()) {
        g.fillRect(QRect(QPoint(0, 0), frame.Canvas), background);
        return;
    }
    // The map picture laid down and the units over it are set together, band by band, each band's rows in the
    // cache while the units are set on them.
    const SymbolGenerator::PixelBatch batch(SymbolGenerator::PixelTarget::Of(g));
    auto& map = caches.map_;
    auto& units = caches.units_;
    const auto renderMap = [&] {
        Render(map.image, frame, [&](QPainter& p) {
            p.fillRect(QRect(QPoint(0, 0), frame.Canvas), background);
            // The background has replaced the old content; from here on layers must blend, or the
            // transparent edge of a smooth line would wipe out what lies beneath it.
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            PaintLayers(p, frame, LayerCache::MapPicture);
        });
        map.Kept(frame.MapKey);
    };

    // With an unchanged key and no call of UnitsChanged or Forget, the first frame draws directly,
    // the second finds AskedTwice true and fills the picture, and the third only copies it.
    if (units.Current(frame.UnitKey)) {
        Blit(g, units.image, frame.Exposed);
    } else if (units.AskedTwice(frame.UnitKey)) {
        // The unit picture is built on the map picture, so the map is rendered here even if its
        // own key has not been asked for twice.
        if (!map.Current(frame.MapKey))
            renderMap();
        Render(units.image, frame, [&](QPainter& p) {
            // Still in Source mode, the map picture covers every old pixel, so no background fill
            // is needed.
            p.drawImage(0, 0, map.image);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            PaintLayers(p, frame, LayerCache::UnitPicture);
        });
        units.Kept(frame.UnitKey);
        Blit(g, units.image, frame.Exposed);
    } else {
        // Units that change in every frame over a still map end up here: from the third frame on
        // the map is a copy and only the unit layers are drawn again.
        if (map.Current(frame.MapKey)) {
            Blit(g, map.image, frame.Exposed);
        } else if (map.AskedTwice(frame.MapKey)) {
            renderMap();
            Blit(g, map.image, frame.Exposed);
        } else {
            SymbolGenerator::PixelBatch::FlushOpen();
            g.save();
            g.setCompositionMode(QPainter::CompositionMode_Source);
            // Source mode makes the exposed part exactly the background colour, whatever the
            // canvas held and even if the colour is half transparent.
            g.fillRect(frame.Exposed, background);
            g.restore();
            PaintLayers(g, frame, LayerCache::MapPicture);
            // This also gives up a picture kept for another view. If view A is kept and one frame
            // shows B, a return to A starts again with a direct drawing.
            map.DrawnDirect(frame.MapKey);
        }
        PaintLayers(g, frame, LayerCache::UnitPicture);
        // The two pictures count their requests separately: the units are noted as drawn directly
        // even when the map beneath them came from its picture.
        units.DrawnDirect(frame.UnitKey);
    }
    // These layers go onto the canvas in each of the three cases and never into a picture, so a
    // moved cursor or ruler leaves the caches valid.
    PaintLayers(g, frame, LayerCache::None);
}

} // namespace Game::Display
