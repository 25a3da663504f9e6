// The layered map's state, reset and painting frame: background image on the canvas, the picture of depth
// areas and land over it (rendered again only when what it shows changes), then borders, boundary, overlay
// shapes and names on the canvas.
#include "maps/NewMap.h"

#include "maps/MapContent.h"
#include "maps/MapPaint.h"
#include "maps/MiscShapes.h"
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QPainter>
#include <cmath>

namespace NewMap {
namespace {

Maps::PictureCache pictureCache;

// While depths are shown the picture is opaque (background and depth areas); otherwise it is emptied, so the
// background image shows through wherever no land lies and no earlier view is left behind.
void RenderPicture()
{
    if (MapPicture.isNull())
        return;
    Maps::PictureKey key = Maps::ViewKey();
    key.generation = Game::Map::DataGeneration();
    key.lists = {std::uintptr_t(LandPolygons.data()), LandPolygons.size(), std::uintptr_t(DepthPolygons.data()),
                 DepthPolygons.size()};
    if (pictureCache.IsCurrent(key, MapPicture))
        return;
    if (!Game::Display::ShowDepths)
        MapPicture.fill(Qt::transparent);
    {
        QPainter p(&MapPicture);
        if (Game::Display::ShowDepths) {
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(MapPicture.rect(), Game::Display::Colors::BackgroundColor.ToQColor());
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            DrawDepthPolys(p);
        }
        DrawLandPolys(p);
    }
    pictureCache.Store(key, MapPicture);
}

void DrawOverlays(QPainter& g)
{
    MiscPolygon::Draw(g);
    MiscBox::Draw(g);
    MiscOval::Draw(g);
    MiscLine::Draw(g);
    MiscLabel::Draw(g);
}

void DrawNames(QPainter& g)
{
    if (Game::Display::ShowCountries)
        DrawCountries(g);
    if (Game::Display::ShowCities)
        DrawCities(g);
    if (Game::Display::ShowWaters)
        DrawWaters(g);
}

} // namespace

void Reset()
{
    Shell::Guarded("NewMap.Reset", [] {
        ClearMapData();
        MapPicture = QImage();
        Game::Map::DataChanged();
    });
}

void ResizePicture(int width, int height)
{
    Shell::Guarded("NewMap.ResizePicture", [&] { MapPicture = Maps::NewMapPicture(width, height); });
}

void Draw(QPainter& g)
{
    Shell::PaintFailures().Guard("NewMap.Draw", [&] {
        if (!BackgroundPicture.isNull())
            DrawBasemap(g);
        RenderPicture();
        if (!MapPicture.isNull())
            g.drawImage(0, 0, MapPicture);
        DrawBorderPolys(g);
        DrawMapBoundary(g);
        if (Game::Display::ShowOverlays)
            DrawOverlays(g);
        DrawNames(g);
    });
}

void DrawBasemap(QPainter& g)
{
    Shell::PaintFailures().Guard("NewMap.DrawBasemap", [&] {
        const double s = MapScale, z = Game::Display::EffectiveZoom();
        Shell::Check(!BackgroundPicture.isNull() && s > 0 && std::isfinite(s), "no drawable background");
        const double w = BackgroundPicture.width() / s, h = BackgroundPicture.height() / s;
        const QRectF target(Game::Display::GetScreenX(-(w / 2)), Game::Display::GetScreenY(h / 2), w * z, h * z);
        Maps::DrawScaledPicture(g, BackgroundPicture, target);
    });
}

void DrawMapBoundary(QPainter& g)
{
    Shell::PaintFailures().Guard("NewMap.DrawMapBoundary", [&] {
        if (MapBoundary.Width == 0 || MapBoundary.Height == 0)
            return;
        Maps::OutlineBoundary(g, MapBoundary.Left, MapBoundary.Top, MapBoundary.Width, MapBoundary.Height);
    });
}

} // namespace NewMap
