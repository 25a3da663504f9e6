#include "maps/MapPaint.h"

#include "shell/Failure.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QFontMetricsF>
#include <QHash>
#include <QStaticText>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace Maps {

namespace C = Game::Display::Colors;

const QPolygon& ScreenPolygon(const std::vector<double>& locations)
{
    // One buffer for every record: painting runs on the user-interface thread only.
    static QPolygon polygon;
    Shell::Check(locations.size() % 2 == 0, "vertex list of odd length");
    polygon.resize(qsizetype(locations.size() / 2));
    // The screen transform, taken apart so the loop stays in registers; a vertex that is no pixel goes the
    // transform's own way.
    const double z = Game::Display::EffectiveZoom(), ox = Game::Display::OffsetX, oy = Game::Display::OffsetY;
    constexpr double Most = 2147483647.0;
    QPoint* const first = polygon.data();
    QPoint* point = first;
    for (std::size_t k = 0; k < locations.size(); k += 2) {
        const double x = locations[k] * z + ox, y = -locations[k + 1] * z + oy;
        const QPoint next = std::fabs(x) <= Most && std::fabs(y) <= Most
                                ? QPoint(int(x), int(y))
                                : QPoint(Game::Display::GetScreenX(locations[k]),
                                         Game::Display::GetScreenY(locations[k + 1]));
        // Vertices on the pixel before add nothing to a fill or an outline; kept out without a branch.
        *point = next;
        point += (point == first || next != point[-1]) ? 1 : 0;
    }
    polygon.resize(point - first);
    return polygon;
}

QRect SeenArea(const QPainter& g, int margin)
{
    if (!g.device() || !g.transform().isIdentity())
        return QRect();
    return QRect(0, 0, g.device()->width(), g.device()->height()).adjusted(-margin, -margin, margin, margin);
}

namespace {

// One Sutherland-Hodgman pass against a half-plane given by `inside` and `cut` (the crossing of an edge).
template <class Inside, class Cut>
void ClipPass(const QPolygonF& in, QPolygonF& out, Inside&& inside, Cut&& cut)
{
    out.clear();
    if (in.isEmpty())
        return;
    QPointF previous = in.last();
    bool previousIn = inside(previous);
    for (const QPointF& point : in) {
        const bool pointIn = inside(point);
        if (pointIn != previousIn)
            out << cut(previous, point);
        if (pointIn)
            out << point;
        previous = point;
        previousIn = pointIn;
    }
}

} // namespace

const QPolygonF& ClipPolygon(const QPolygon& polygon, const QRect& rect)
{
    static QPolygonF a, b;
    a.resize(polygon.size());
    for (qsizetype i = 0; i < polygon.size(); ++i)
        a[i] = polygon[i];
    const QRect box = polygon.boundingRect();
    const double left = rect.left(), right = rect.right() + 1, top = rect.top(), bottom = rect.bottom() + 1;
    const auto atX = [](const QPointF& p, const QPointF& q, double x) {
        return QPointF(x, p.y() + (q.y() - p.y()) * (x - p.x()) / (q.x() - p.x()));
    };
    const auto atY = [](const QPointF& p, const QPointF& q, double y) {
        return QPointF(p.x() + (q.x() - p.x()) * (y - p.y()) / (q.y() - p.y()), y);
    };
    // Only the sides the polygon reaches past are cut; each pass leaves its result in `a`.
    const auto pass = [&](auto&& inside, auto&& cut) {
        ClipPass(a, b, inside, cut);
        std::swap(a, b);
    };
    if (box.left() < left)
        pass([&](const QPointF& p) { return p.x() >= left; },
             [&](const QPointF& p, const QPointF& q) { return atX(p, q, left); });
    if (box.right() + 1 > right)
        pass([&](const QPointF& p) { return p.x() <= right; },
             [&](const QPointF& p, const QPointF& q) { return atX(p, q, right); });
    if (box.top() < top)
        pass([&](const QPointF& p) { return p.y() >= top; },
             [&](const QPointF& p, const QPointF& q) { return atY(p, q, top); });
    if (box.bottom() + 1 > bottom)
        pass([&](const QPointF& p) { return p.y() <= bottom; },
             [&](const QPointF& p, const QPointF& q) { return atY(p, q, bottom); });
    return a;
}

const std::vector<QLine>& SeenSegments(const QPolygon& polygon, bool closed, const QRect& rect)
{
    static std::vector<QLine> segments;
    segments.clear();
    const auto code = [&](const QPoint& p) {
        return (p.x() < rect.left() ? 1 : 0) | (p.x() > rect.right() ? 2 : 0) | (p.y() < rect.top() ? 4 : 0) |
               (p.y() > rect.bottom() ? 8 : 0);
    };
    const qsizetype n = polygon.size();
    if (n < 2)
        return segments;
    const QPoint* points = polygon.constData();
    int previous = code(points[0]);
    for (qsizetype i = 1; i < n; ++i) {
        const int next = code(points[i]);
        if ((previous & next) == 0)
            segments.emplace_back(points[i - 1], points[i]);
        previous = next;
    }
    if (closed && n > 2 && (previous & code(points[0])) == 0)
        segments.emplace_back(points[n - 1], points[0]);
    return segments;
}

namespace {

// A picture the painter draws on untransformed and unclipped, whose pixels can be set directly.
QImage* PlainPicture(QPainter& g)
{
    QPaintDevice* device = g.device();
    if (!device || device->devType() != QInternal::Image || !g.transform().isIdentity() || g.hasClipping() ||
        g.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    const bool plain = format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32 ||
                       format == QImage::Format_ARGB32;
    return plain && image->isDetached() ? image : nullptr;
}

// Bresenham from one end to the other, both ends set, pixels off the picture left out.
void SetLine(QImage& image, QPoint a, QPoint b, QRgb value)
{
    uchar* const bits = const_cast<uchar*>(image.constBits());
    const qsizetype stride = image.bytesPerLine();
    const int w = image.width(), h = image.height();
    const int dx = std::abs(b.x() - a.x()), dy = -std::abs(b.y() - a.y());
    const int sx = a.x() < b.x() ? 1 : -1, sy = a.y() < b.y() ? 1 : -1;
    int x = a.x(), y = a.y(), error = dx + dy;
    for (;;) {
        if (x >= 0 && y >= 0 && x < w && y < h)
            reinterpret_cast<QRgb*>(bits + y * stride)[x] = value;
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

} // namespace

void DrawSegments(QPainter& g, const std::vector<QLine>& segments, const QPen& pen)
{
    QImage* image = pen.widthF() <= 1 && pen.style() == Qt::SolidLine && pen.color().alpha() == 255
                        ? PlainPicture(g)
                        : nullptr;
    if (!image) {
        g.setBrush(Qt::NoBrush);
        g.setPen(pen);
        g.drawLines(segments.data(), int(segments.size()));
        return;
    }
    const QRgb value = pen.color().rgba();
    // A segment with an end far off the picture would be walked mostly in vain: the painter clips it instead.
    const QRect near = image->rect().adjusted(-2048, -2048, 2048, 2048);
    static std::vector<QLine> far;
    far.clear();
    for (const QLine& line : segments) {
        if (near.contains(line.p1()) && near.contains(line.p2()))
            SetLine(*image, line.p1(), line.p2(), value);
        else
            far.push_back(line);
    }
    if (!far.empty()) {
        g.setBrush(Qt::NoBrush);
        g.setPen(pen);
        g.drawLines(far.data(), int(far.size()));
    }
}

QFont NameFont(const QPainter& g, double pixels, bool bold, bool italic)
{
    QFont font = g.font();
    const int dpi = g.device() ? g.device()->logicalDpiY() : 72;
    font.setPointSizeF(std::clamp(pixels, 1.0, 1000.0) * 72.0 / double(dpi > 0 ? dpi : 72));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

double NameScale()
{
    const double s = Game::Display::SymbolScale;
    return std::isfinite(s) && s > 0 ? std::clamp(s, 0.25, 8.0) : 1.0;
}

int LineWidth()
{
    return std::clamp(Game::Display::SymbolThickness, 1, 10);
}

namespace {

// The names of one painter share a font: its metrics are made once, and each name is laid out once and kept
// while the font and the device stay the same.
struct NameLayouts {
    QFont font;
    const QPaintDevice* device = nullptr;
    std::optional<QFontMetricsF> metrics;
    QHash<QString, QStaticText> texts;

    void Use(const QFont& f, const QPaintDevice* d)
    {
        if (metrics && f == font && d == device)
            return;
        font = f;
        device = d;
        metrics.emplace(f, d);
        texts.clear();
    }
    const QStaticText& Text(const QString& name)
    {
        if (texts.size() > 20000)
            texts.clear();
        auto it = texts.find(name);
        if (it == texts.end()) {
            it = texts.insert(name, QStaticText(name));
            it->setTextFormat(Qt::PlainText);
            it->prepare(QTransform(), font);
        }
        return *it;
    }
};

} // namespace

void DrawName(QPainter& g, const QString& name, const QFont& font, const QColor& color, double x, double y,
              double degrees)
{
    static NameLayouts layouts;
    layouts.Use(font, g.device());
    const QFontMetricsF& metrics = *layouts.metrics;
    const QStaticText& text = layouts.Text(name);
    const double width = text.size().width();
    // Laid out 2000 pixels wide, a name of one line narrower than that is one line high.
    const double height = width <= 2000 && !name.contains(u'\n')
                              ? metrics.height()
                              : metrics.boundingRect(QRectF(0, 0, 2000, 1e6), Qt::TextWordWrap, name).height();
    g.setFont(font);
    g.setPen(color);
    // A laid-out text is placed by its top left corner: the baseline lies an ascent below it.
    const QPointF corner(-width / 2, height / 3 - 1 - metrics.ascent());
    const double turn = std::fmod(degrees, 360.0);
    if (turn == 0) {
        g.drawStaticText(corner + QPointF(x, y), text);
        return;
    }
    g.save();
    g.translate(x, y);
    g.rotate(turn);
    g.drawStaticText(corner, text);
    g.restore();
}

void OutlineBoundary(QPainter& g, double left, double top, double width, double height)
{
    const double z = Game::Display::EffectiveZoom();
    const double w = std::trunc(width * z), h = std::trunc(height * z);
    Shell::Check(std::fabs(w) < 1e9 && std::fabs(h) < 1e9, "boundary too large to outline");
    g.save();
    g.setPen(QPen(C::MapCoastColor.ToQColor(), LineWidth()));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRectF(Game::Display::GetScreenX(left), Game::Display::GetScreenY(top), w, h));
    g.restore();
}

QImage NewMapPicture(int width, int height)
{
    // Larger than any screen is a damaged size, not a canvas.
    if (width <= 0 || height <= 0 || width > 32768 || height > 32768)
        return QImage();
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

void DrawScaledPicture(QPainter& g, const QImage& image, const QRectF& target)
{
    if (image.isNull() || !(target.width() > 0 && target.height() > 0) || !std::isfinite(target.width()) ||
        !std::isfinite(target.height()) || !g.device())
        return;
    const QRectF device(0, 0, g.device()->width(), g.device()->height());
    const QRectF seen = g.transform().isIdentity() ? target.intersected(device) : target;
    if (seen.isEmpty())
        return;
    const double kx = image.width() / target.width(), ky = image.height() / target.height();
    const QRectF source((seen.left() - target.left()) * kx, (seen.top() - target.top()) * ky, seen.width() * kx,
                        seen.height() * ky);
    g.drawImage(seen, image, source);
}

PictureKey ViewKey()
{
    PictureKey key;
    key.zoom = Game::Display::EffectiveZoom();
    key.offsetX = Game::Display::OffsetX;
    key.offsetY = Game::Display::OffsetY;
    key.thickness = LineWidth();
    key.depths = Game::Display::ShowDepths;
    key.colors = {C::BackgroundColor.Value, C::MapLandColor.Value, C::MapCoastColor.Value,
                  C::MapBorderColor.Value,  C::Depth1Color.Value,  C::Depth2Color.Value,
                  C::Depth3Color.Value,     C::Depth4Color.Value,  C::Depth5Color.Value};
    return key;
}

bool PictureCache::IsCurrent(const PictureKey& key, const QImage& picture) const
{
    PictureKey now = key;
    now.picture = picture.cacheKey();
    return valid_ && now == key_;
}

void PictureCache::Store(const PictureKey& key, const QImage& picture)
{
    key_ = key;
    key_.picture = picture.cacheKey();
    valid_ = true;
}

} // namespace Maps
