// The own maps' state, reset and painting frame. The polygon map, names included, is rendered into its
// off-screen picture only when something the picture shows has changed; an unchanged repaint is one blit.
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
#include <tuple>
#include <utility>

namespace Game::Map {
namespace {

std::atomic<std::uint64_t> generation{1};
Maps::PictureCache pictureCache;
QSize pictureSize; // the canvas's, as it last sized the picture

void DrawNames(QPainter& g)
{
    if (Display::ShowCountries)
        DrawCountries(g);
    if (Display::ShowCities)
        DrawCities(g);
    if (Display::ShowWaters)
        DrawWaters(g);
}

// Everything the picture shows besides the view: its lists, boundary, name sizes, colours and flags and the
// canvas's font.
Maps::PictureKey PolygonPictureKey(const QPainter& g)
{
    namespace C = Display::Colors;
    Maps::PictureKey key = Maps::ViewKey();
    key.generation = generation;
    const auto list = [](const auto& records) {
        return std::pair{std::uintptr_t(records.data()), std::uintptr_t(records.size())};
    };
    std::tie(key.lists[0], key.lists[1]) = list(LandPolygons);
    std::tie(key.lists[2], key.lists[3]) = list(BorderPolylines);
    std::tie(key.lists[4], key.lists[5]) = list(DepthPolygons);
    std::tie(key.lists[6], key.lists[7]) = list(Countries);
    std::tie(key.lists[8], key.lists[9]) = list(Cities);
    std::tie(key.lists[10], key.lists[11]) = list(Waters);
    key.boundary = {MapBoundary.Left, MapBoundary.Top, MapBoundary.Width, MapBoundary.Height};
    key.font = qHash(g.font().key());
    key.nameScale = Maps::NameScale();
    key.flags = Display::ShowCountries + 2 * Display::ShowCities + 4 * Display::ShowWaters;
    key.colors[9] = C::CityColor.Value;
    key.colors[10] = C::CountryColor.Value;
    key.colors[11] = C::WaterLabelColor.Value;
    return key;
}

// Depth areas under land, land under borders, borders under the boundary, on the background colour, for the
// canvas pixels of `area` (the device's, in the painter's coordinates). A depth area that covers them all
// leaves nothing of the background to clear.
void PaintAreas(QPainter& p, const QRect& area)
{
    if (!Display::ShowDepths || !Maps::PolygonDepthsCover(area)) {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(area, Display::Colors::BackgroundColor.ToQColor());
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (Display::ShowDepths)
        DrawDepthPolys(p);
    DrawLandPolys(p);
    DrawBorderPolys(p);
    DrawMapBoundary(p);
}

// Whether a frame can be painted straight onto the painter's device and look as the picture laid onto it would:
// a plain picture of the picture's size, drawn on unmoved, and a background the copy would not blend.
bool CanPaintStraight(QPainter& g)
{
    return Maps::DrawsOnPlainPicture(g) && g.transform().isIdentity() &&
           QSize(g.device()->width(), g.device()->height()) == pictureSize &&
           Display::Colors::BackgroundColor.ToQColor().alpha() == 255;
}

// The polygon map as the canvas shows it, names included. A view painted for the first time goes straight onto
// a plain canvas, as a run of changing views (panning) asks, so no copy is made that the next view would not
// use; a view asked for twice in a row is rendered into the picture, and the picture is laid down until what
// it shows changes: an unchanged repaint is one copy.
void DrawPolygonMap(QPainter& g)
{
    static Maps::PictureKey straightKey;
    static bool paintedStraight = false;
    if (pictureSize.isEmpty())
        return;
    const Maps::PictureKey key = PolygonPictureKey(g);
    if (!pictureCache.IsCurrent(key, MapPicture)) {
        if (!(paintedStraight && straightKey == key) && CanPaintStraight(g)) {
            PaintAreas(g, QRect(QPoint(0, 0), pictureSize));
            DrawNames(g);
            straightKey = key;
            paintedStraight = true;
            return;
        }
        if (MapPicture.size() != pictureSize)
            MapPicture = Maps::NewMapPicture(pictureSize.width(), pictureSize.height());
        {
            QPainter p(&MapPicture);
            PaintAreas(p, MapPicture.rect());
            p.setFont(g.font());
            DrawNames(p);
        }
        pictureCache.Store(key, MapPicture);
    }
    paintedStraight = false;
    g.save();
    // The picture is opaque wherever the background colour is, so it is copied, not blended.
    if (Display::Colors::BackgroundColor.ToQColor().alpha() == 255)
        g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(0, 0, MapPicture);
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
        pictureSize = QSize();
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
    Shell::Guarded("Game.Map.ResizePicture", [&] {
        pictureSize = Maps::PictureSizeFor(width, height);
        MapPicture = TypeOfMap == PolygonMap ? Maps::NewMapPicture(width, height) : QImage();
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
    if (TypeOfMap != PolygonMap)
        return QColor(Qt::transparent); // nothing paints the picture of another kind
    return Maps::ColorPaintedAt(pixel, PaintAreas);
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
