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
QSize pictureSize; // the canvas's, as it last sized the picture

// While depths are shown the picture is opaque (background and depth areas); otherwise it is emptied, so the
// background image shows through wherever no land lies and no earlier view is left behind. `area` is the
// device's pixels in the painter's coordinates.
void PaintPicture(QPainter& p, const QRect& area)
{
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(area, Game::Display::ShowDepths ? Game::Display::Colors::BackgroundColor.ToQColor()
                                               : QColor(Qt::transparent));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (Game::Display::ShowDepths)
        DrawDepthPolys(p);
    DrawLandPolys(p);
}

void RenderPicture()
{
    if (MapPicture.size() != pictureSize)
        MapPicture = Maps::NewMapPicture(pictureSize.width(), pictureSize.height());
    if (MapPicture.isNull())
        return;
    Maps::PictureKey key = Maps::ViewKey();
    key.generation = Game::Map::DataGeneration();
    key.lists = {std::uintptr_t(LandPolygons.data()), LandPolygons.size(), std::uintptr_t(DepthPolygons.data()),
                 DepthPolygons.size()};
    if (pictureCache.IsCurrent(key, MapPicture))
        return;
    {
        QPainter p(&MapPicture);
        PaintPicture(p, MapPicture.rect());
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
        pictureSize = QSize();
        Game::Map::DataChanged();
    });
}

void ResizePicture(int width, int height)
{
    Shell::Guarded("NewMap.ResizePicture", [&] {
        pictureSize = Maps::PictureSizeFor(width, height);
        MapPicture = Game::Map::TypeOfMap == Game::Map::LayeredMap ? Maps::NewMapPicture(width, height) : QImage();
    });
}

QSize PictureSize()
{
    return pictureSize;
}

std::optional<QColor> PictureColorAt(QPoint pixel)
{
    if (!QRect(QPoint(0, 0), pictureSize).contains(pixel))
        return std::nullopt;
    if (Game::Map::TypeOfMap != Game::Map::LayeredMap)
        return QColor(Qt::transparent);
    return Maps::ColorPaintedAt(pixel, PaintPicture);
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
