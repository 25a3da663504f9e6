/*
 * Draws a unit's symbol cell or dot centred on its whole-pixel screen point, by one of two routes.
 * The fast one takes a ready-made sprite from a static cache, through CellSprite or DotSprite, and
 * is open only to the plain case: no dimming, and for cells a pixel ratio of 1. Whatever fails the
 * tests goes through QPainter, after PixelBatch::FlushOpen. The caches have no lock and hand out
 * references that last only until a cache is emptied, so calls must not overlap between threads
 * and a sprite must be used at once.
 */
#include "symbology/SymbolCells.h"

#include "symbology/PaintContext.h"
#include "symbology/SymbolSheetCache.h"
#include "symbology/UnitColor.h"
#include "view/PixelBatch.h"
#include "view/PixelTarget.h"
#include "view/ScreenTransform.h"
#include "view/Sprite.h"

#include <unordered_map>
#include <utility>

namespace Game::SymbolGenerator {
namespace {

// A cell of a scaled sheet as a sprite, cut once per sheet and cell: a thousand symbols are a thousand copies of
// a few dozen cells. Keyed by the sheet's data, so a sheet scaled anew gets cells of its own.
const Sprite& CellSprite(const QImage& scaled, const QRect& source)
{
    using Key = std::pair<qint64, quint64>;
    struct KeyHash {
        size_t operator()(const Key& key) const noexcept { return qHash(key.first) ^ qHash(key.second); }
    };
    static std::unordered_map<Key, Sprite, KeyHash> cells;
    // Four 16-bit fields make one number: the cell at (48, 24), 24 pixels square, has 48 in the
    // lowest field and 24 in the other three. PaintSheetCell keeps out widths and heights that
    // would not fit.
    const quint64 cell = quint64(quint16(source.x())) | quint64(quint16(source.y())) << 16 |
                         quint64(quint16(source.width())) << 32 | quint64(quint16(source.height())) << 48;
    const Key key(scaled.cacheKey(), cell);
    const auto found = cells.find(key);
    if (found != cells.end())
        return found->second;
    if (cells.size() >= 4096)
        cells.clear();
    return cells.emplace(key, Sprite(scaled.copy(source))).first->second;
}

// A dot as the painter fills it, made once per colour, size and rendering hints: every unit's point is a whole
// pixel, so one unit's dot is any other's moved by whole pixels, and a thousand dots are a thousand sprites.
const Sprite& DotSprite(QRgb color, int diameter, QPainter::RenderHints hints, int* centre)
{
    *centre = diameter / 2 + 2;
    using Key = std::pair<quint64, int>;
    struct KeyHash {
        size_t operator()(const Key& key) const noexcept { return qHash(key.first) ^ qHash(key.second); }
    };
    static std::unordered_map<Key, Sprite, KeyHash> dots;
    // The hints are part of the key because the same ellipse filled with and without antialiasing
    // has different edge pixels.
    const Key key(quint64(color) << 32 | quint64(hints.toInt()), diameter);
    const auto found = dots.find(key);
    if (found != dots.end())
        return found->second;
    if (dots.size() >= 256)
        dots.clear();
    // The side leaves a margin around the ellipse: diameter 24 gives centre 14 and a 29-pixel
    // image, with the ellipse from 2 to 26, so soft edges are not cut off.
    QImage image(2 * *centre + 1, 2 * *centre + 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(hints);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(color));
    p.drawEllipse(QRectF(*centre - diameter / 2.0, *centre - diameter / 2.0, diameter, diameter));
    p.end();
    return dots.emplace(key, Sprite(image)).first->second;
}

} // namespace

QPoint ScreenPointOf(const Unit::CUnit& unit)
{
    return QPoint(Display::GetScreenX(unit.Location.x()), Display::GetScreenY(unit.Location.y()));
}

void PaintSheetCell(QPainter& g, const UnitView& view, const QImage& sheet, int left, int top)
{
    const int cell = view.Context().metrics.SymbolPixels();
    const qreal ratio = PixelRatioOf(g);
    const int deviceCell = DeviceCell(cell, ratio);
    const QImage& scaled = ScaledSheet(sheet, cell, ratio);
    // left and top count in 65-pixel cells of the unscaled sheet: left 130 is column 2, which at
    // 24 device pixels a cell starts at 48. Dividing first drops any offset inside a cell.
    const QRect source(left / CellPixels * deviceCell, top / CellPixels * deviceCell, deviceCell, deviceCell);
    const QPoint point = ScreenPointOf(view.unit);
    if (ratio == 1.0 && !IsSunkGhost(view) && source.width() < 65536 && source.height() < 65536 &&
        scaled.rect().contains(source)) {
        CellSprite(scaled, source).Draw(g, QPoint(point.x() - cell / 2, point.y() - cell / 2));
        return;
    }
    const double opacity = g.opacity();
    if (IsSunkGhost(view))
        g.setOpacity(opacity * 0.5);
    // Held sprites go down first, or they would later be blended over this image.
    PixelBatch::FlushOpen();
    g.drawImage(QPointF(point.x() - cell / 2, point.y() - cell / 2), scaled, source);
    g.setOpacity(opacity);
}

void PaintDot(QPainter& g, const UnitView& view, const DotStyle& style)
{
    const QPoint point = ScreenPointOf(view.unit);
    const SymbolMetrics& metrics = view.Context().metrics;
    // Cut, not rounded: size 5 at scale 1.5 gives 7.
    const int diameter = style.size > 0 ? int(style.size * metrics.scale) : metrics.SymbolPixels();
    const QColor color = style.whiteReferencePoints && view.kind == Unit::Kind::ReferencePoint
                             ? QColor(255, 255, 255)
                             : view.Color();
    const bool dim = style.dimSunk && IsSunkGhost(view);
    if (!dim && g.opacity() == 1.0 && diameter > 0 && diameter < 4096 && color.alpha() == 255) {
        // Without a picture to write into directly, the dot falls through to the painter below.
        if (const std::optional<PixelTarget> target = PixelTarget::Of(g)) {
            int centre = 0;
            const Sprite& dot = DotSprite(color.rgba(), diameter, g.renderHints(), &centre);
            dot.Draw(g, point - QPoint(centre, centre), target);
            return;
        }
    }
    if (dim)
        g.setOpacity(0.5);
    g.setPen(Qt::NoPen);
    g.setBrush(color);
    PixelBatch::FlushOpen();
    g.drawEllipse(QRectF(point.x() - diameter / 2.0, point.y() - diameter / 2.0, diameter, diameter));
    g.setBrush(Qt::NoBrush);
    if (style.dimSunk)
        g.setOpacity(1.0);
}

} // namespace Game::SymbolGenerator
