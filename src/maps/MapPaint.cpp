#include "maps/MapPaint.h"

#include "shell/Failure.h"
#include "shell/ShownText.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QFontMetricsF>
#include <QHash>
#include <QStaticText>
#include <QPaintDevice>
#include <QLine>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace Maps {

namespace C = Game::Display::Colors;

const QPolygon& ScreenPolygon(const std::vector<double>& locations)
{
    // One buffer for every record: painting runs on the user-interface thread only.
    static QPolygon polygon;
    Shell::Check(locations.size() % 2 == 0, "vertex list of odd length");
    polygon.resize(qsizetype(locations.size() / 2));
    if (locations.empty())
        return polygon;
    // The screen transform, taken apart so the loop stays in registers. A vertex that is no pixel is held to the
    // pixel range here, and the whole list then goes the transform's own way (which logs it).
    const double z = Game::Display::EffectiveZoom(), ox = Game::Display::OffsetX, oy = Game::Display::OffsetY;
    constexpr double Most = 2147483647.0;
    const double* const v = locations.data();
    const std::size_t n = locations.size();
    bool wild = false;
    const auto held = [&](double d) {
        wild |= !(std::fabs(d) <= Most);
        return int(d > -Most ? (d < Most ? d : Most) : -Most);
    };
    const auto pixel = [&](std::size_t k) { return QPoint(held(v[k] * z + ox), held(-v[k + 1] * z + oy)); };
    QPoint* const first = polygon.data();
    QPoint* point = first;
    QPoint previous = *point++ = pixel(0);
    for (std::size_t k = 2; k < n; k += 2) {
        // Vertices on the pixel before add nothing to a fill or an outline; kept out without a branch.
        const QPoint next = pixel(k);
        *point = next;
        point += next != previous ? 1 : 0;
        previous = next;
    }
    if (wild) {
        point = first;
        for (std::size_t k = 0; k < n; k += 2) {
            const QPoint next(Game::Display::GetScreenX(v[k]), Game::Display::GetScreenY(v[k + 1]));
            if (point == first || next != point[-1])
                *point++ = next;
        }
    }
    polygon.resize(point - first);
    return polygon;
}

namespace {

// The whole-pixel shift of a painter that is moved and nothing else (none for the identity); nothing when it is
// turned, scaled or moved by a fraction.
std::optional<QPoint> PixelShift(const QPainter& g)
{
    const QTransform& t = g.transform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::trunc(t.dx()) || t.dy() != std::trunc(t.dy()) ||
        std::fabs(t.dx()) > 1e9 || std::fabs(t.dy()) > 1e9)
        return std::nullopt;
    return QPoint(int(t.dx()), int(t.dy()));
}

} // namespace

QRect SeenArea(const QPainter& g, int margin)
{
    const std::optional<QPoint> shift = PixelShift(g);
    if (!g.device() || !shift)
        return QRect();
    return QRect(-*shift, QSize(g.device()->width(), g.device()->height())).adjusted(-margin, -margin, margin, margin);
}

namespace {

// A picture the painter draws on unturned, unscaled and unclipped, whose pixels can be set directly, and the
// shift from the painter's coordinates to its pixels.
struct Plain {
    QImage* image = nullptr;
    QPoint shift;
};

std::optional<Plain> PlainPicture(QPainter& g)
{
    QPaintDevice* device = g.device();
    const std::optional<QPoint> shift = PixelShift(g);
    if (!device || !shift || device->devType() != QInternal::Image || g.hasClipping() ||
        g.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    const bool plain = format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32 ||
                       format == QImage::Format_ARGB32;
    if (!plain || !image->isDetached())
        return std::nullopt;
    return Plain{image, *shift};
}

// Which sides of the rectangle a point lies beyond.
int OutCode(const QPoint& p, const QRect& r)
{
    return (p.x() < r.left() ? 1 : 0) | (p.x() > r.right() ? 2 : 0) | (p.y() < r.top() ? 4 : 0) |
           (p.y() > r.bottom() ? 8 : 0);
}

// The segments of an outline with the side codes of their ends against the rectangle, the one back to the first
// vertex included when it is closed; each vertex is coded once.
template <class Visit> void ForEachSegment(const QPolygon& polygon, bool closed, const QRect& r, Visit&& visit)
{
    const qsizetype n = polygon.size();
    const QPoint* points = polygon.constData();
    if (n < 2)
        return;
    const int firstCode = OutCode(points[0], r);
    int previous = firstCode;
    for (qsizetype i = 1; i < n; ++i) {
        const int code = OutCode(points[i], r);
        visit(points[i - 1], previous, points[i], code);
        previous = code;
    }
    if (closed && n > 2)
        visit(points[n - 1], previous, points[0], firstCode);
}

// One-pixel lines set straight into the picture's pixels. A segment with both ends on the picture is walked
// without a test per pixel; one reaching past it is tested pixel by pixel; one with an end far off would be
// walked mostly in vain, so the painter clips it instead.
void SetOutline(QPainter& g, const Plain& plain, const QPolygon& polygon, bool closed, const QPen& pen)
{
    QImage& image = *plain.image;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const QRgb value = pen.color().rgba();
    const QRect picture = image.rect().translated(-plain.shift);
    const QRect near = picture.adjusted(-2048, -2048, 2048, 2048);
    const auto at = [&](int x, int y) -> QRgb& {
        return reinterpret_cast<QRgb*>(bits + (y + plain.shift.y()) * stride)[x + plain.shift.x()];
    };
    static std::vector<QLine> far;
    far.clear();
    // A segment that reaches past the picture, set pixel by pixel or left to the painter.
    const auto past = [&](const QPoint& a, const QPoint& b) {
        if (near.contains(a) && near.contains(b))
            WalkLine(a, b, [&](int x, int y) {
                if (picture.contains(x, y))
                    at(x, y) = value;
            });
        else
            far.emplace_back(a, b);
    };
    ForEachSegment(polygon, closed, picture, [&](const QPoint& a, int ca, const QPoint& b, int cb) {
        if ((ca | cb) != 0) {
            if ((ca & cb) == 0)
                past(a, b);
        } else if (std::abs(b.x() - a.x()) <= 1 && std::abs(b.y() - a.y()) <= 1) {
            at(a.x(), a.y()) = value; // most coast segments at a low zoom: the two ends are the whole line
            at(b.x(), b.y()) = value;
        } else {
            WalkLine(a, b, [&](int x, int y) { at(x, y) = value; });
        }
    });
    if (!far.empty()) {
        g.setBrush(Qt::NoBrush);
        g.setPen(pen);
        g.drawLines(far.data(), int(far.size()));
    }
}

} // namespace

const QPolygon& FillPolygonWithin(const QPolygon& polygon, const QRect& rect)
{
    static QPolygon kept;
    const qsizetype n = polygon.size();
    if (n < 4)
        return polygon;
    kept.resize(n);
    const QPoint* in = polygon.constData();
    QPoint* out = kept.data();
    // The first and last vertices stay, so the ring's closing segment is unchanged.
    *out++ = in[0];
    int keptCode = OutCode(in[0], rect), code = OutCode(in[1], rect);
    for (qsizetype i = 1; i + 1 < n; ++i) {
        const int next = OutCode(in[i + 1], rect);
        if ((keptCode & code & next) == 0) {
            *out++ = in[i];
            keptCode = code;
        }
        code = next;
    }
    *out++ = in[n - 1];
    kept.resize(out - kept.data());
    return kept;
}

bool DrawsOnPlainPicture(QPainter& g)
{
    return PlainPicture(g).has_value();
}

void DrawOutline(QPainter& g, const QPolygon& polygon, bool closed, const QPen& pen)
{
    if (polygon.size() < 2)
        return;
    const bool thin = pen.widthF() <= 1 && pen.style() == Qt::SolidLine && pen.color().alpha() == 255;
    if (const std::optional<Plain> plain = thin ? PlainPicture(g) : std::nullopt) {
        SetOutline(g, *plain, polygon, closed, pen);
        return;
    }
    g.setBrush(Qt::NoBrush);
    g.setPen(pen);
    const QRect seen = SeenArea(g, int(std::ceil(pen.widthF())) + 2);
    if (seen.isEmpty()) {
        closed ? g.drawPolygon(polygon) : g.drawPolyline(polygon);
        return;
    }
    static std::vector<QLine> segments;
    segments.clear();
    ForEachSegment(polygon, closed, seen, [&](const QPoint& a, int ca, const QPoint& b, int cb) {
        if ((ca & cb) == 0)
            segments.emplace_back(a, b);
    });
    g.drawLines(segments.data(), int(segments.size()));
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

// The names of one font share its metrics: they are made once, and each name is laid out once and kept while the
// font and the device stay the same. The few fonts in use (countries, major and minor waters) each keep theirs.
struct NameLayouts {
    QFont font;
    const QPaintDevice* device = nullptr;
    QFontMetricsF metrics;
    QHash<QString, QStaticText> texts;

    NameLayouts(const QFont& f, const QPaintDevice* d) : font(f), device(d), metrics(f, d) {}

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

NameLayouts& LayoutsFor(const QFont& font, const QPaintDevice* device)
{
    static std::vector<std::unique_ptr<NameLayouts>> fonts;
    for (auto& layouts : fonts)
        if (layouts->device == device && layouts->font == font)
            return *layouts;
    if (fonts.size() >= 4)
        fonts.erase(fonts.begin());
    fonts.push_back(std::make_unique<NameLayouts>(font, device));
    return *fonts.back();
}

} // namespace

void DrawName(QPainter& g, const QString& whole, const QFont& font, const QColor& color, double x, double y,
              double degrees)
{
    // A name of the map file is shown cut to what a screen holds, however long the file made it.
    const QString name = Shell::ShownText(whole);
    NameLayouts& layouts = LayoutsFor(font, g.device());
    const QFontMetricsF& metrics = layouts.metrics;
    const QStaticText& text = layouts.Text(name);
    const double width = text.size().width();
    // Laid out 2000 pixels wide, a name of one line narrower than that is one line high.
    const double height = width <= 2000 && !name.contains(u'\n')
                              ? metrics.height()
                              : metrics.boundingRect(QRectF(0, 0, 2000, 1e6), Qt::TextWordWrap, name).height();
    // A laid-out text is placed by its top left corner: the baseline lies an ascent below it.
    const QPointF corner(-width / 2, height / 3 - 1 - metrics.ascent());
    const double turn = std::fmod(degrees, 360.0);
    // A name wholly off the device is not drawn; a line height of margin holds what glyphs reach past their box.
    const QRect seen = SeenArea(g, int(std::ceil(metrics.height())));
    if (!seen.isEmpty()) {
        const double reach = turn == 0 ? 0 : std::hypot(width, text.size().height() + height);
        const QRectF box = turn == 0 ? QRectF(corner + QPointF(x, y), text.size())
                                     : QRectF(x - reach, y - reach, 2 * reach, 2 * reach);
        if (!box.intersects(QRectF(seen)))
            return;
    }
    g.setFont(font);
    g.setPen(color);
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

QSize PictureSizeFor(int width, int height)
{
    // Larger than any screen is a damaged size, not a canvas.
    if (width <= 0 || height <= 0 || width > 32768 || height > 32768)
        return QSize();
    return QSize(width, height);
}

QImage NewMapPicture(int width, int height)
{
    const QSize size = PictureSizeFor(width, height);
    if (size.isEmpty())
        return QImage();
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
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

QColor ColorPaintedAt(QPoint pixel, void (*paint)(QPainter&, const QRect&))
{
    // A few pixels around it rather than the pixel alone: the painter clips a thick line to its device, and a
    // clip right beside the pixel could round the line's pixels there otherwise than on the whole picture.
    constexpr int Reach = 16;
    const QRect area(pixel - QPoint(Reach, Reach), QSize(2 * Reach + 1, 2 * Reach + 1));
    QImage around(area.size(), QImage::Format_ARGB32_Premultiplied);
    around.fill(Qt::transparent);
    {
        QPainter p(&around);
        p.translate(-area.topLeft());
        paint(p, area);
    }
    return around.pixelColor(Reach, Reach);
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
