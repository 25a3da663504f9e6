// A box filled straight into the picture sets the pixels the painter's own fillRect sets: many colours and alphas
// over pictures of random pixels, at fractional corners, across the picture's edges and inside a clip.
#include "view/MapText.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <random>

namespace {

// A picture of random pixels: any premultiplied value, or opaque ones where the format has no alpha.
QImage Noise(QImage::Format format, std::mt19937& random)
{
    QImage image(40, 30, format);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = format == QImage::Format_RGB32 || byte(random) < 64 ? 255 : byte(random);
            row[x] = qRgba(byte(random) * a / 255, byte(random) * a / 255, byte(random) * a / 255, a);
        }
    }
    return image;
}

QImage Filled(QImage image, const QRectF& box, const QColor& color, const QRect& clip, bool direct)
{
    QPainter g(&image);
    if (!clip.isNull())
        g.setClipRect(clip);
    if (direct)
        EXPECT_TRUE(Game::Display::FillBox(g, box, color)) << "not set straight";
    else
        g.fillRect(box, color);
    g.end();
    return image;
}

TEST(FillBox, SetsThePixelsOfThePaintersFillRect)
{
    std::mt19937 random(12);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_real_distribution<double> place(-12, 44), size(0, 30);
    const int alphas[] = {0, 1, 2, 127, 128, 129, 254, 255};
    const QRect clips[] = {QRect(), QRect(7, 5, 21, 17)};
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32})
        for (const QRect& clip : clips)
            for (int round = 0; round < 200; ++round) {
                const QImage ground = Noise(format, random);
                const int alpha = round < 16 ? alphas[round % 8] : byte(random);
                QColor color(byte(random), byte(random), byte(random), alpha);
                // Colours finer than eight bits a channel are premultiplied at the finer precision.
                if (round % 5 == 1)
                    color = QColor::fromRgba64(byte(random) * 257 + round % 7, byte(random) * 257 + 3,
                                               byte(random) * 257, alpha * 257 + (alpha < 255 ? round % 200 : 0));
                // Halves and near halves are where the corners' rounding shows.
                const double halves = round % 3 == 0 ? 0.5 : 0;
                const QRectF box(std::floor(place(random)) + halves, std::floor(place(random)) + halves,
                                 round % 3 == 0 ? std::floor(size(random)) : size(random), size(random));
                const QImage direct = Filled(ground, box, color, clip, true);
                const QImage painted = Filled(ground, box, color, clip, false);
                int count = 0;
                for (int y = 0; y < ground.height(); ++y) {
                    const auto* a = reinterpret_cast<const QRgb*>(direct.constScanLine(y));
                    const auto* b = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
                    for (int x = 0; x < ground.width(); ++x)
                        count += a[x] != b[x];
                }
                ASSERT_EQ(count, 0) << "colour " << std::hex << color.rgba() << std::dec << " box " << box.x()
                                    << ", " << box.y() << ", " << box.width() << " x " << box.height()
                                    << (clip.isNull() ? "" : " clipped")
                                    << (format == QImage::Format_RGB32 ? " opaque picture" : "");
            }
}

// Colours the same to eight bits a channel but not to sixteen are laid down as each is, one after the other.
TEST(FillBox, TellsApartColoursFinerThanEightBits)
{
    int count = 0;
    for (int alpha = 1; alpha < 255; ++alpha) {
        const QColor coarse(250, 130, 7, alpha);
        const QColor fine = QColor::fromRgba64(250 * 257 + 120, 130 * 257 - 120, 7 * 257 + 120, alpha * 257 + 120);
        ASSERT_EQ(coarse.rgba(), fine.rgba());
        QImage direct(16, 4, QImage::Format_ARGB32_Premultiplied), painted(16, 4, QImage::Format_ARGB32_Premultiplied);
        direct.fill(Qt::white);
        painted.fill(Qt::white);
        QPainter g(&direct);
        Game::Display::FillBox(g, QRectF(0, 0, 16, 2), coarse);
        Game::Display::FillBox(g, QRectF(0, 2, 16, 2), fine);
        g.end();
        QPainter p(&painted);
        p.fillRect(QRectF(0, 0, 16, 2), coarse);
        p.fillRect(QRectF(0, 2, 16, 2), fine);
        p.end();
        count += direct != painted;
    }
    EXPECT_EQ(count, 0) << "alphas where a finer colour was laid down as the coarser one";
}

// Where the painter would blend or cut otherwise, it fills the box itself.
TEST(FillBox, LeavesToThePainterWhatItMustFill)
{
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    EXPECT_FALSE(Game::Display::FillBox(g, QRectF(1, 1, 3, 3), Qt::red));
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setOpacity(0.5);
    EXPECT_FALSE(Game::Display::FillBox(g, QRectF(1, 1, 3, 3), Qt::red));
    g.setOpacity(1);
    g.translate(0.5, 0);
    EXPECT_FALSE(Game::Display::FillBox(g, QRectF(1, 1, 3, 3), Qt::red));
    g.resetTransform();
    g.setCompositionMode(QPainter::CompositionMode_Source);
    EXPECT_FALSE(Game::Display::FillBox(g, QRectF(1, 1, 3, 3), Qt::red));
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    EXPECT_TRUE(Game::Display::FillBox(g, QRectF(1, 1, 3, 3), Qt::red));
}

} // namespace
