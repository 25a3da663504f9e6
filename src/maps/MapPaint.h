// What the map painters share: vertex lists to screen polygons and their outlines, the map fonts, turned names,
// scaled pictures drawn only where they can be seen, and the key that tells whether an off-screen map picture is
// still current.
#pragma once

#include "view/Colors.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPolygon>
#include <QRect>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <vector>

class QPainter;

namespace Maps {

// The screen polygon of a flat vertex list, each vertex cut to whole pixels and repeats of the pixel before
// dropped; throws on an odd count.
const QPolygon& ScreenPolygon(const std::vector<double>& locations);

// The rectangle of the painter's device in its own coordinates, widened by a margin: where anything drawn may
// show. Empty when the painter is turned, scaled or moved by a fraction and nothing can be left out.
QRect SeenArea(const QPainter& g, int margin);

// The polygon with the vertices left out that lie, with both their neighbours, beyond one side of the rectangle:
// each one left out changes the shape only there, so its fill inside the rectangle is the same, with far fewer
// vertices for the painter when most of a large area lies off the picture.
const QPolygon& FillPolygonWithin(const QPolygon& polygon, const QRect& rect);

// Whether the painter draws unturned, unscaled and unclipped onto a picture whose pixels can be set directly.
bool DrawsOnPlainPicture(QPainter& g);

// Outlines a screen polygon, closed or open, in the pen's colour and width. One-pixel opaque lines onto a plain
// picture are set pixel by pixel, vertex to vertex (the map's coasts and borders are tens of thousands of short
// segments); anything else goes through the painter. Segments wholly beyond one side of the device are left out.
void DrawOutline(QPainter& g, const QPolygon& polygon, bool closed, const QPen& pen);

// Calls visit(x, y) for each pixel of the line from a to b, both ends included: the pixels DrawOutline sets.
template <class Visit> void WalkLine(QPoint a, QPoint b, Visit&& visit)
{
    const int dx = std::abs(b.x() - a.x()), dy = -std::abs(b.y() - a.y());
    const int sx = a.x() < b.x() ? 1 : -1, sy = a.y() < b.y() ? 1 : -1;
    int x = a.x(), y = a.y(), error = dx + dy;
    for (;;) {
        visit(x, y);
        if (x == b.x() && y == b.y())
            return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

// Whether one of the polygon map's depth areas, in an opaque band colour, covers every pixel of the area at the
// current view: the picture under it then needs no clearing.
bool PolygonDepthsCover(const QRect& area);

// The painter's font face at a size in pixels (fractions kept), bold and italic as given.
QFont NameFont(const QPainter& g, double pixels, bool bold, bool italic);
// The symbol scale of the display, within what names can be drawn at.
double NameScale();
// The outline width of the display, within what can be drawn.
int LineWidth();

// Draws a name centred across (x, y), its baseline a third of its height below the point less one pixel,
// turned clockwise by `degrees` about the point.
void DrawName(QPainter& g, const QString& name, const QFont& font, const QColor& color, double x, double y,
              double degrees = 0);

// Outlines a map boundary in the coast colour: the corner at the screen point of (Left, Top), the size its
// width and height times the zoom, cut to whole pixels.
void OutlineBoundary(QPainter& g, double left, double top, double width, double height);

// The size of a map picture for a canvas of that size: empty for a canvas of no size or a damaged size.
QSize PictureSizeFor(int width, int height);
// A transparent picture of the canvas's size (null for a canvas of no size).
QImage NewMapPicture(int width, int height);

// Draws the whole picture into the target rectangle, copying only the part that falls on the device.
void DrawScaledPicture(QPainter& g, const QImage& image, const QRectF& target);

// The colour `paint` gives one canvas pixel, painting only the canvas pixels around it: paint takes the painter
// and the canvas pixels its device covers, as it would a picture of the canvas's size.
QColor ColorPaintedAt(QPoint pixel, void (*paint)(QPainter&, const QRect&));

// Everything an off-screen map picture shows besides its lists: when the key is unchanged, the picture is.
struct PictureKey {
    std::uint64_t generation = 0;
    std::array<std::uintptr_t, 12> lists{};
    std::array<double, 4> boundary{};
    std::array<std::uint32_t, 12> colors{};
    std::int64_t picture = 0; // the picture's own cache key
    std::size_t font = 0;
    double nameScale = 0;
    int flags = 0;
    int zoom = 0, offsetX = 0, offsetY = 0, thickness = 0;
    bool depths = false;
    friend bool operator==(const PictureKey&, const PictureKey&) = default;
};

// The view, display and colour part of a key.
PictureKey ViewKey();

// Remembers the key of the last render; the picture's own cache key is taken after painting.
class PictureCache {
public:
    bool IsCurrent(const PictureKey& key, const QImage& picture) const;
    void Store(const PictureKey& key, const QImage& picture);
    void Forget() { valid_ = false; }

private:
    PictureKey key_;
    bool valid_ = false;
};

} // namespace Maps
