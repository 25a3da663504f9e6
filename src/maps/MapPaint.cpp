#include "maps/MapPaint.h"

#include "shell/Failure.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace Maps {

namespace C = Game::Display::Colors;

void GuardedPaint(const char* where, const std::function<void()>& body)
{
    // Painters run on the user-interface thread only.
    static QSet<const char*> failing;
    try {
        body();
        failing.remove(where);
    } catch (...) {
        if (!failing.contains(where))
            Shell::LogException(QString::fromLatin1(where));
        failing.insert(where);
    }
}

bool SameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

const QPolygon& ScreenPolygon(const std::vector<double>& locations)
{
    // One buffer for every record: painting runs on the user-interface thread only.
    static QPolygon polygon;
    Shell::Check(locations.size() % 2 == 0, "vertex list of odd length");
    polygon.resize(qsizetype(locations.size() / 2));
    QPoint* point = polygon.data();
    for (std::size_t k = 0; k < locations.size(); k += 2, ++point)
        *point = QPoint(Game::Display::GetScreenX(locations[k]), Game::Display::GetScreenY(locations[k + 1]));
    return polygon;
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

void DrawName(QPainter& g, const QString& name, const QFont& font, const QColor& color, double x, double y,
              double degrees)
{
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(name);
    const double height = metrics.boundingRect(QRectF(0, 0, 2000, 1e6), Qt::TextWordWrap, name).height();
    g.save();
    g.setFont(font);
    g.setPen(color);
    if (std::fmod(degrees, 360.0) != 0) {
        g.translate(x, y);
        g.rotate(std::fmod(degrees, 360.0));
        x = y = 0;
    }
    g.drawText(QPointF(x - width / 2, y + height / 3 - 1), name);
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
