// Feeds arbitrary bytes to the map readers and paints what they made. The first byte picks the reader ('0'
// raster text, '1' polygon JSON, '2' layered JSON: the byte modulo 3), the second the view (see Paint), and the
// rest is the file, whole: a map without a line end is read as it stands.
#include "maps/Map.h"
#include "maps/MercatorPolygon.h"
#include "maps/MercatorRaster.h"
#include "maps/NewMap.h"
#include "maps/NewMapReader.h"
#include "model/Status.h"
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

constexpr int CanvasWidth = 160, CanvasHeight = 120;

QTemporaryDir* folder = nullptr;
long runs = 0;
// Where each input's picture is kept when KORVANE_FUZZ_PICTURES names a folder: to look at what seeds paint.
QString pictures;

// The log is kept in memory only (its file deleted), and started again now and then so it cannot grow.
void FreshLog()
{
    App::CreateErrorLog();
    QFile::remove(QStringLiteral("app_error_log.txt"));
}

// The view byte: bits 0-2 the zoom (1 to 128), bit 3 the world origin at the canvas corner instead of its
// centre, bit 4 depth areas shown, bit 5 names and overlays shown, bit 6 thick lines and large names, bit 7
// the view far off the map. The seeds' maps lie around the world origin, so '0' (0x30) paints them all at zoom 1.
void SetView(std::uint8_t view)
{
    namespace D = Game::Display;
    D::Reset();
    D::ZoomScale = 1 << (view & 7);
    D::OffsetX = (view & 0x08) ? 0 : CanvasWidth / 2;
    D::OffsetY = (view & 0x08) ? 0 : CanvasHeight / 2;
    if (view & 0x80) {
        D::OffsetX = -3000;
        D::OffsetY = 2000;
    }
    D::ShowDepths = view & 0x10;
    D::ShowCountries = D::ShowCities = D::ShowWaters = D::ShowOverlays = view & 0x20;
    D::SymbolThickness = (view & 0x40) ? 3 : 1;
    D::SymbolScale = (view & 0x40) ? 2.0 : 1.0;
}

// Paints the map twice: the second paint finds everything unchanged and takes the cached pictures.
void Paint(int kind)
{
    QImage canvas(CanvasWidth, CanvasHeight, QImage::Format_ARGB32_Premultiplied);
    for (int pass = 0; pass < 2; ++pass) {
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        if (kind == Game::Map::LayeredMap)
            NewMap::Draw(painter);
        else
            Game::Map::Draw(painter);
    }
    if (!pictures.isEmpty())
        canvas.save(QDir(pictures).filePath(QStringLiteral("input-%1.png").arg(runs)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    pictures = qEnvironmentVariable("KORVANE_FUZZ_PICTURES");
    if (!pictures.isEmpty())
        pictures = QDir(pictures).absolutePath();
    folder = new QTemporaryDir;
    QDir::setCurrent(folder->path());
    // The background image the seeds name: a small picture in two colours.
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QPainter(&picture).fillRect(0, 0, 8, 6, Qt::darkCyan);
    picture.save(folder->filePath(QStringLiteral("bg.png")));
    FreshLog();
    Game::Display::Colors::Reset();
    Game::Status::IsRefereeMode = true;
    // The font caches are made once here, not inside the first input.
    QImage warm(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter(&warm).drawText(QPointF(1, 7), QStringLiteral("Warm up"));
    Game::Map::ResizePicture(CanvasWidth, CanvasHeight);
    NewMap::ResizePicture(CanvasWidth, CanvasHeight);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    if (++runs % 5000 == 0)
        FreshLog();
    const std::uint8_t reader = data[0] % 3;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    // The display reset forgets the kind of map: the view is set before the map is read.
    SetView(data[1]);
    if (reader == 0) {
        Game::Map::MercatorRaster::LoadMapData(QString::fromUtf8(bytes), folder->path());
    } else {
        Shell::Json::Document document;
        try {
            document = Shell::Json::Parse(bytes);
        } catch (const Shell::Json::Error&) {
            return 0;
        }
        if (reader == 1)
            Game::Map::MercatorPolygon::LoadMapData(document);
        else
            NewMap::LoadMapData(document, folder->path());
    }
    Paint(Game::Map::TypeOfMap);
    return 0;
}
