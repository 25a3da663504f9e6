/*
 * Turns a path into either a picture or a reason it was refused, taking the checks in order of
 * cost: opening, recognising the format, sizing from the header, decoding.
 */
#include "maps/MapPicture.h"

#include "shell/SaveFile.h"

#include <QFile>
#include <QImageReader>

namespace Game::Map {

PictureReading ReadPicture(const QString& path)
{
    QFile file(path);
    try {
        Shell::OpenRegularFile(file);
    } catch (...) {
        return {QImage(), QStringLiteral("cannot be opened as a file")};
    }
    QImageReader reader(&file);
    if (!reader.canRead())
        return {QImage(), QStringLiteral("is not a picture")};
    // A format whose header gives no size is left to the reader's own allocation limit.
    const QSize size = reader.size();
    // The product is widened first because 30000 x 30000 x 4 would overflow an int. A picture of
    // 8192 x 8192 takes exactly 268435456 bytes and still passes.
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > MaxPictureBytes)
        return {QImage(), QStringLiteral("is %1 x %2 pixels, too large to show").arg(size.width()).arg(size.height())};
    QImage picture = reader.read();
    if (picture.isNull())
        return {QImage(), QStringLiteral("cannot be read: %1").arg(reader.errorString())};
    return {std::move(picture), QString()};
}

} // namespace Game::Map
