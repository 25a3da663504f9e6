// The own maps' state, reset and painting frame. The polygon map is rendered into its off-screen picture only
// when something the picture shows has changed; an unchanged repaint is one blit.
#include "maps/Map.h"

#include "maps/MapContent.h"
#include "maps/MapPaint.h"
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"

#include <QPainter>
#include <atomic>
#include <cmath>

namespace Game::Map {
namespace {

std::atomic<std::uint64_t> generation{1};
Maps::PictureCache pictureCache;

// The picture with the names over it, as the canvas shows it; what an unchanged repaint lays down.
QImage framePicture;
Maps::PictureCache frameCache;

Maps::PictureKey PolygonPictureKey()
{
    Maps::PictureKey key = Maps::ViewKey();
    key.generation = generation;
    key.lists = {std::uintptr_t(LandPolygons.data()),    LandPolygons.size(),
                 std::uintptr_t(BorderPolylines.data()), BorderPolylines.size(),
                 std::uintptr_t(DepthPolygons.data()),   DepthPolygons.size()};
    key.boundary = {MapBoundary.Left, MapBoundary.Top, MapBoundary.Width, MapBoundary.Height};
    return key;
}

// Depth areas under land, land under borders, borders under the boundary, on the background colour.
void RenderPolygonPicture()
{
    if (MapPicture.isNull())
        return;
    const Maps::PictureKey key = PolygonPictureKey();
    if (pictureCache.IsCurrent(key, MapPicture))
        return;
    {
        QPainter p(&MapPicture);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(MapPicture.rect(), Display::Colors::BackgroundColor.ToQColor());
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (Display::ShowDepths)
            DrawDepthPolys(p);
        DrawLandPolys(p);
        DrawBorderPolys(p);
        DrawMapBoundary(p);
    }
    pictureCache.Store(key, MapPicture);
}

void DrawNames(QPainter& g)
{
    if (Display::ShowCountries)
        DrawCountries(g);
    if (Display::ShowCities)
        DrawCities(g);
    if (Display::ShowWaters)
        DrawWaters(g);
}

// Everything the names depend on besides the view: their lists, sizes, colours, flags and the canvas font.
Maps::PictureKey FrameKey(const QPainter& g)
{
    namespace C = Display::Colors;
    Maps::PictureKey key = PolygonPictureKey();
    key.lists = {std::uintptr_t(Countries.data()), Countries.size(), std::uintptr_t(Cities.data()),
                 Cities.size(), std::uintptr_t(Waters.data()), Waters.size()};
    key.source = MapPicture.cacheKey();
    key.font = qHash(g.font().key());
    key.nameScale = Maps::NameScale();
    key.flags = Display::ShowCountries + 2 * Display::ShowCities + 4 * Display::ShowWaters;
    key.colors[0] = C::CityColor.Value;
    key.colors[1] = C::CountryColor.Value;
    key.colors[2] = C::WaterLabelColor.Value;
    key.colors[3] = C::BackgroundColor.Value;
    return key;
}

// The polygon map as the canvas shows it: the picture, rendered again only when what it shows changed, and the
// names over it, kept in a second picture so that an unchanged repaint is one copy onto the canvas.
// Whether any name would be painted; without names the picture itself is what the canvas shows.
bool HasNames()
{
    return (Display::ShowCountries && !Countries.empty()) || (Display::ShowCities && !Cities.empty()) ||
           (Display::ShowWaters && !Waters.empty());
}

// The picture with the names over it, made again only when either changed.
const QImage& Frame(const QPainter& g)
{
    const Maps::PictureKey key = FrameKey(g);
    if (framePicture.size() != MapPicture.size()) {
        framePicture = QImage(MapPicture.size(), QImage::Format_ARGB32_Premultiplied);
        frameCache.Forget();
    }
    if (!frameCache.IsCurrent(key, framePicture)) {
        {
            QPainter f(&framePicture);
            f.setCompositionMode(QPainter::CompositionMode_Source);
            f.drawImage(0, 0, MapPicture);
            f.setCompositionMode(QPainter::CompositionMode_SourceOver);
            f.setFont(g.font());
            DrawNames(f);
        }
        frameCache.Store(key, framePicture);
    }
    return framePicture;
}

void DrawPolygonMap(QPainter& g)
{
    RenderPolygonPicture();
    if (MapPicture.isNull())
        return;
    const QImage& shown = HasNames() ? Frame(g) : MapPicture;
    g.save();
    // The picture is opaque wherever the background colour is, so it is copied, not blended.
    if (Display::Colors::BackgroundColor.ToQColor().alpha() == 255)
        g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(0, 0, shown);
    g.restore();
}

} // namespace

std::uint64_t DataGeneration()
{
    return generation;
}

void DataChanged()
{
    ++generation;
}

void Reset()
{
    Shell::Guarded("Game.Map.Reset", [] {
        ClearOwnMap();
        IsMapInGameFolder = false;
        MapPicture = QImage();
        framePicture = QImage();
        TypeOfMap = NoMap;
        DataChanged();
    });
}

void ClearOwnMap()
{
    Features.Clear();
    MapScale = 1.0;
    BaseMapPicture = QImage();
    MapBoundary = MapRect{};
}

MapRect PolygonBoundary(std::int64_t width, std::int64_t height, double scale)
{
    Shell::Check(scale > 0 && std::isfinite(scale), "map scale not above 0");
    const MapRect rect{-(double(width) / 2) / scale, (double(height) / 2) / scale, double(width) / scale,
                       double(height) / scale};
    Shell::Check(std::isfinite(rect.Width) && std::isfinite(rect.Height), "map size out of range");
    return rect;
}

void CalcBoundary(std::int64_t width, std::int64_t height)
{
    Shell::Guarded("Game.Map.CalcBoundary", [&] {
        MapBoundary = PolygonBoundary(width, height, MapScale);
        DataChanged();
    });
}

void ResizePicture(int width, int height)
{
    Shell::Guarded("Game.Map.ResizePicture", [&] { MapPicture = Maps::NewMapPicture(width, height); });
}

void Draw(QPainter& g)
{
    Shell::PaintFailures().Guard("Game.Map.Draw", [&] {
        switch (TypeOfMap) {
        case RasterMap:
            if (!BaseMapPicture.isNull())
                DrawBasemap(g);
            DrawNames(g);
            break;
        case PolygonMap:
            DrawPolygonMap(g);
            break;
        default:
            break;
        }
    });
}

void DrawMapBoundary(QPainter& g)
{
    Shell::PaintFailures().Guard("Game.Map.DrawMapBoundary", [&] {
        Maps::OutlineBoundary(g, MapBoundary.Left, MapBoundary.Top, MapBoundary.Width, MapBoundary.Height);
    });
}

} // namespace Game::Map
