/*
 * Scales whole symbol sheets to the device's pixels and keeps the results in a static table, which
 * is emptied when a new sheet is due and it holds more than 64.
 */
#include "symbology/SymbolSheetCache.h"

#include <QHash>
#include <QPaintDevice>
#include <cmath>
#include <QPair>

namespace Game::SymbolGenerator {

int DeviceCell(int cell, qreal pixelRatio)
{
    // At least 1, so no cell shrinks to nothing.
    return std::max(1, int(std::lround(cell * pixelRatio)));
}

qreal PixelRatioOf(const QPainter& g)
{
    const QPaintDevice* device = g.device();
    const qreal ratio = device ? device->devicePixelRatio() : 1.0;
    return std::isfinite(ratio) && ratio > 0 ? ratio : 1.0;
}

const QImage& ScaledSheet(const QImage& picture, int cell, qreal pixelRatio)
{
    const int deviceCell = DeviceCell(cell, pixelRatio);
    if (deviceCell == CellPixels && pixelRatio == 1.0)
        return picture;
    // Keyed by the picture's data, so a picture read anew (another folder) is never served a stale copy.
    using Key = QPair<qint64, qint64>;
    static QHash<Key, QImage> sheets;
    // Cell 24 at ratio 1.5 is 36 device pixels and gives 3600150; the ratio counts too, as 36
    // pixels at ratio 1 need an image marked with another ratio.
    const Key key(picture.cacheKey(), qint64(deviceCell) * 100000 + std::lround(pixelRatio * 100));
    auto found = sheets.constFind(key);
    if (found != sheets.constEnd())
        return *found;
    if (sheets.size() > 64)
        sheets.clear();
    const int width = std::max(1, picture.width() * deviceCell / CellPixels);
    const int height = std::max(1, picture.height() * deviceCell / CellPixels);
    QImage scaled = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    scaled.setDevicePixelRatio(pixelRatio);
    // The reference lasts only until a later call adds or clears entries.
    return *sheets.insert(key, std::move(scaled));
}

} // namespace Game::SymbolGenerator
