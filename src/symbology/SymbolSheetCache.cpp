#include "symbology/SymbolSheetCache.h"

#include <QHash>
#include <QPair>

namespace Game::SymbolGenerator {

const QImage& ScaledSheet(const QImage& picture, int cell)
{
    if (cell == CellPixels || cell <= 0)
        return picture;
    // Keyed by the picture's data, so a picture read anew (another folder) is never served a stale copy.
    static QHash<QPair<qint64, int>, QImage> sheets;
    const QPair<qint64, int> key(picture.cacheKey(), cell);
    auto found = sheets.constFind(key);
    if (found != sheets.constEnd())
        return *found;
    if (sheets.size() > 64)
        sheets.clear();
    const int width = std::max(1, picture.width() * cell / CellPixels);
    const int height = std::max(1, picture.height() * cell / CellPixels);
    QImage scaled = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return *sheets.insert(key, std::move(scaled));
}

} // namespace Game::SymbolGenerator
