// Looking at a rendered canvas: an image to paint on, painting into it, where a colour was painted, and where it
// differs from another.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <functional>

namespace Testing {

inline QImage Canvas(QSize size = QSize(926, 672), QColor fill = Qt::black)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

// What a painter function paints on an image of that size filled with the background, as the screen would show
// it (painted premultiplied, returned as plain ARGB32 for reading pixels).
inline QImage Render(QSize size, QColor background, const std::function<void(QPainter&)>& paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    paint(painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// What a repaint cut to `exposed` should leave on a canvas of the background: the whole render there, the
// background elsewhere.
inline QImage ExposedPart(const QImage& whole, QRect exposed, QColor background)
{
    QImage part(whole.size(), whole.format());
    part.fill(background);
    QPainter copy(&part);
    copy.drawImage(exposed.topLeft(), whole.copy(exposed));
    return part;
}

// The bounding box of the pixels inside the area whose colour does (or, with `matching` false, does not) equal
// the given one; an empty rectangle when none.
inline QRect BoxOf(const QImage& image, QColor color, QRect area, bool matching)
{
    area = area.intersected(image.rect());
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixelColor(x, y).rgb() == color.rgb()) == matching)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Where exactly that colour was painted inside the area.
inline QRect InkBox(const QImage& image, QColor color, QRect area)
{
    return BoxOf(image, color, area, true);
}

// Where anything but the background was painted inside the area.
inline QRect PaintedBox(const QImage& image, QColor background, QRect area)
{
    return BoxOf(image, background, area, false);
}

// The columns of a row painted in exactly that colour.
inline QList<int> ColumnsOf(const QImage& image, QColor color, int row)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, row).rgb() == color.rgb())
            columns << x;
    return columns;
}

} // namespace Testing

namespace Testing {

// Whether two images hold the same pixels inside the area.
inline bool SamePixels(const QImage& a, const QImage& b, QRect area)
{
    area = area.intersected(a.rect()).intersected(b.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

// The pixels where a rendered image differs from the one expected: the count, and the first few listed as
// "(x, y) got #aarrggbb, expected #aarrggbb" for a failure message. Of images of two sizes, every pixel outside
// the part they share differs, and the sizes come first in the list.
inline QStringList Differences(const QImage& got, const QImage& expected, int* count)
{
    const QImage a = got.convertToFormat(QImage::Format_ARGB32);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
    const QSize common = a.size().boundedTo(b.size());
    const auto area = [](QSize size) { return size.width() * size.height(); };
    QStringList listed;
    *count = area(a.size()) + area(b.size()) - 2 * area(common);
    if (a.size() != b.size())
        listed << QStringLiteral("size %1 x %2, expected %3 x %4")
                      .arg(a.width())
                      .arg(a.height())
                      .arg(b.width())
                      .arg(b.height());
    int shown = 0;
    for (int y = 0; y < common.height(); ++y) {
        const QRgb* gotRow = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* expectedRow = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < common.width(); ++x) {
            if (gotRow[x] == expectedRow[x])
                continue;
            ++*count;
            if (++shown <= 12)
                listed << QStringLiteral("(%1, %2) got %3, expected %4")
                              .arg(x)
                              .arg(y)
                              .arg(QColor::fromRgba(gotRow[x]).name(QColor::HexArgb),
                                   QColor::fromRgba(expectedRow[x]).name(QColor::HexArgb));
        }
    }
    return listed;
}

} // namespace Testing

#include <QList>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <utility>

namespace Testing {

// Texts written as the map writes them (font at a pixel size, not bold, one colour), each with its baseline's left
// end at its point, on a blank canvas: what a painter's output should hold in the rows of those texts.
inline QImage TextImage(const QList<std::pair<QString, QPointF>>& texts, double pixels, QColor color,
                        QSize size = QSize(926, 672))
{
    QImage image = Canvas(size);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(qRound(pixels));
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(QPen(color, 1));
    for (const auto& [text, at] : texts)
        painter.drawText(at, text);
    return image;
}

inline QFont MapTextFont(double pixels)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(qRound(pixels));
    font.setBold(false);
    return font;
}

} // namespace Testing
