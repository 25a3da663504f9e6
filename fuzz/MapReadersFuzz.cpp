// Feeds arbitrary bytes to the map readers and paints what they made. The first byte picks the reader
// (raster text, polygon JSON, layered JSON) and the view; the rest is the file. JSON maps are read from their
// first line, as their callers do.
#include "maps/Map.h"
#include "maps/MercatorPolygon.h"
#include "maps/MercatorRaster.h"
#include "maps/NewMap.h"
#include "maps/NewMapReader.h"
#include "shell/App.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdint>

namespace {

QTemporaryDir* folder = nullptr;
long runs = 0;

// The log is kept in memory only (its file deleted), and started again now and then so it cannot grow.
void FreshLog()
{
    App::CreateErrorLog();
    QFile::remove(QStringLiteral("app_error_log.txt"));
}

void Paint(std::uint8_t view)
{
    Game::Display::ZoomScale = 1 << ((view >> 2) % 9);
    Game::Display::OffsetX = (view & 0x40) ? 40 : -3000;
    Game::Display::OffsetY = (view & 0x40) ? 30 : 2000;
    Game::Display::ShowDepths = view & 0x80;
    QImage canvas(80, 60, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    if (Game::Map::TypeOfMap == Game::Map::LayeredMap)
        NewMap::Draw(painter);
    else
        Game::Map::Draw(painter);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    folder = new QTemporaryDir;
    QDir::setCurrent(folder->path());
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    picture.save(folder->filePath(QStringLiteral("bg.png")));
    FreshLog();
    Game::Display::Reset();
    Game::Display::Colors::Reset();
    // The font caches are made once here, not inside the first input.
    QImage warm(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter(&warm).drawText(QPointF(1, 7), QStringLiteral("Warm up"));
    Game::Map::ResizePicture(80, 60);
    NewMap::ResizePicture(80, 60);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (++runs % 5000 == 0)
        FreshLog();
    const std::uint8_t choice = data[0];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (choice % 3) {
    case 0:
        Game::Map::MercatorRaster::LoadMapData(QString::fromUtf8(bytes), folder->path());
        break;
    default: {
        const QByteArray line = bytes.left(bytes.indexOf('\n'));
        const auto document = Shell::Json::Value::parse(line.constBegin(), line.constEnd(), nullptr, false);
        if (document.is_discarded())
            return 0;
        if (choice % 3 == 1)
            Game::Map::MercatorPolygon::LoadMapData(document);
        else
            NewMap::LoadMapData(document, folder->path());
    }
    }
    Paint(choice);
    return 0;
}
