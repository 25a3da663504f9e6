// Opening a map's picture named by a file from outside: only a regular file is opened (a pipe or a device never
// holds the reader), and its size is asked of its header before anything is decoded, so a picture too large to
// show costs nothing.
#pragma once

#include <QImage>
#include <QString>

namespace Game::Map {

// The most memory a decoded picture may take, at four bytes a pixel.
inline constexpr qint64 MaxPictureBytes = qint64(256) * 1024 * 1024;

struct PictureReading {
    QImage Picture;  // null when the picture was refused
    QString Problem; // why, for the user: "is not a picture", "is 20000 x 20000 pixels, too large to show", ...
};

// Reads the picture at `path`; never throws.
PictureReading ReadPicture(const QString& path);

} // namespace Game::Map
