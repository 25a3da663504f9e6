// A sprite blended straight into the picture is the painter's drawImage, pixel for pixel: random pictures of clear,
// opaque and part-covered pixels, over opaque and see-through backgrounds, across the picture's edge and its clip,
// at full strength and (through the painter) at half; pictures in one colour, as text is drawn, kept as coverage.
#include "view/PixelBatch.h"
#include "view/PixelTarget.h"
#include "view/Sprite.h"

#include "PixelCases.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <random>

using Game::SymbolGenerator::PixelTarget;
using Game::SymbolGenerator::Sprite;
using Game::SymbolGenerator::PixelBatch;

namespace {

QRgb RandomPremultiplied(std::mt19937& random)
{
    const int kind = std::uniform_int_distribution<int>(0, 3)(random);
    if (kind == 0)
        return 0;
    const int alpha = kind == 1 ? 255 : std::uniform_int_distribution<int>(1, 254)(random);
    std::uniform_int_distribution<int> channel(0, alpha);
    return qRgba(channel(random), channel(random), channel(random), alpha);
}

QImage RandomPicture(std::mt19937& random, QSize size, bool opaque)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        const bool clearRow = std::uniform_int_distribution<int>(0, 4)(random) == 0;
        for (int x = 0; x < size.width(); ++x) {
            QRgb pixel = clearRow ? 0 : RandomPremultiplied(random);
            if (opaque)
                pixel = qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
            image.setPixel(x, y, pixel);
        }
    }
    return image;
}

// Text as the painter draws it: one opaque colour times each pixel's coverage; with `odd`, one pixel off it.
QImage CoveragePicture(std::mt19937& random, QSize size, QRgb color, bool odd)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    std::uniform_int_distribution<int> kind(0, 3), partial(1, 254);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int k = kind(random);
            const int alpha = k == 0 ? 0 : k == 1 ? 255 : partial(random);
            image.setPixel(x, y, qPremultiply(qRgba(qRed(color), qGreen(color), qBlue(color), alpha)));
        }
    image.setPixel(0, 0, color); // the colour shows itself at least once
    if (odd)
        image.setPixel(size.width() - 1, size.height() - 1, qRgba(1, 2, 3, 200));
    return image;
}

struct Scene {
    QImage background;
    QPoint at;
    QRect clip; // none when null
    double opacity = 1.0;

    QImage Paint(const std::function<void(QPainter&)>& draw) const
    {
        QImage canvas = background;
        QPainter g(&canvas);
        if (!clip.isNull())
            g.setClipRect(clip);
        g.setOpacity(opacity);
        draw(g);
        g.end();
        return canvas;
    }
};

Scene RandomScene(std::mt19937& random, int trial)
{
    std::uniform_int_distribution<int> place(-30, 60);
    Scene scene{RandomPicture(random, QSize(64, 48), trial % 2 == 0), QPoint(place(random), place(random))};
    if (trial % 3 == 0)
        scene.clip = QRect(place(random), place(random), 30, 25);
    if (trial % 7 == 0)
        scene.opacity = 0.5;
    return scene;
}

} // namespace

TEST(Sprite, BlendsAsThePainterDrawsThePicture)
{
    std::mt19937 random(5);
    std::uniform_int_distribution<int> side(1, 40), place(-30, 60);
    for (int trial = 0; trial < 600; ++trial) {
        const QImage picture = RandomPicture(random, QSize(side(random), side(random)), false);
        const QImage background = RandomPicture(random, QSize(64, 48), trial % 2 == 0);
        const QPoint at(place(random), place(random));
        const QRect clip = trial % 3 ? QRect() : QRect(place(random), place(random), 30, 25);
        const double opacity = trial % 7 == 0 ? 0.5 : 1.0;
        const auto paint = [&](const std::function<void(QPainter&)>& draw) {
            return Scene{background, at, clip, opacity}.Paint(draw);
        };
        const QImage expected = paint([&](QPainter& g) { g.drawImage(at, picture); });
        const Sprite sprite(picture);
        const QImage got = paint([&](QPainter& g) {
            ASSERT_TRUE(PixelTarget::Of(g).has_value());
            sprite.Draw(g, at);
        });
        ASSERT_EQ(got, expected) << "trial " << trial << ": a " << picture.width() << " x " << picture.height()
                                 << " picture at (" << at.x() << ", " << at.y() << ")";
    }
}

TEST(Sprite, KeepsTextAsCoverageAndBlendsItAsThePainterDrawsIt)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> side(1, 40), channel(0, 255);
    for (int trial = 0; trial < 600; ++trial) {
        const QRgb color = qRgb(channel(random), channel(random), channel(random));
        const bool odd = trial % 5 == 0;
        const QImage picture = CoveragePicture(random, QSize(side(random), side(random)), color, odd);
        const Scene scene = RandomScene(random, trial);
        const Sprite sprite(picture);
        ASSERT_EQ(sprite.IsCoverage(), !odd) << "trial " << trial;
        const QImage expected = scene.Paint([&](QPainter& g) { g.drawImage(scene.at, picture); });
        const QImage got = scene.Paint([&](QPainter& g) { sprite.Draw(g, scene.at); });
        ASSERT_EQ(got, expected) << "trial " << trial << ": a " << picture.width() << " x " << picture.height()
                                 << " picture at (" << scene.at.x() << ", " << scene.at.y() << ")";
    }
}

// Tags are text the painter draws in one colour: kept as coverage, a tag repaints from a quarter of the memory.
TEST(Sprite, KeepsTextThePainterDrewAsCoverage)
{
    for (const QColor color : {QColor(Qt::white), QColor(255, 200, 0), QColor(10, 120, 230)}) {
        QImage picture(QSize(90, 40), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter g(&picture);
        QFont font = g.font();
        font.setPixelSize(12);
        g.setFont(font);
        g.setPen(color);
        g.drawText(QPointF(2, 14), QStringLiteral("TN 1234"));
        g.drawText(QPointF(2, 30), QStringLiteral("270 deg 18 kts"));
        g.end();
        const Sprite sprite(picture);
        EXPECT_TRUE(sprite.IsCoverage()) << color.name().toStdString();
        QImage map(QSize(100, 50), QImage::Format_ARGB32_Premultiplied);
        map.fill(QColor(0x46, 0x46, 0x46));
        const Scene scene{map, QPoint(3, 4)};
        EXPECT_EQ(scene.Paint([&](QPainter& p) { sprite.Draw(p, scene.at); }),
                  scene.Paint([&](QPainter& p) { p.drawImage(scene.at, picture); }));
    }
}

// A batch blends its sprites in bands of rows side by side: every pixel still gets its sprites in the order they
// were laid, whichever bands a sprite crosses, under a clip or none; one drawn through the painter (at half
// strength) in the middle lies over those laid before it. The sprites overlap, part-covered, so any pixel blended
// out of order, twice or not at all shows.
TEST(Sprite, ABatchPaintsWhatSpritesDrawnOneByOnePaint)
{
    std::mt19937 random(17);
    std::uniform_int_distribution<int> side(1, 70), x(-40, 300), y(-40, 700), channel(0, 255);
    std::vector<std::pair<Sprite, QPoint>> sprites;
    for (int i = 0; i < 300; ++i) {
        const QRgb color = qRgb(channel(random), channel(random), channel(random));
        const QSize size(side(random), side(random));
        const QImage picture = i % 3 ? CoveragePicture(random, size, color, false) : RandomPicture(random, size, false);
        sprites.emplace_back(Sprite(picture), QPoint(x(random), y(random)));
    }
    QImage background(QSize(280, 680), QImage::Format_ARGB32_Premultiplied);
    background.fill(QColor(0x46, 0x46, 0x46));
    for (const QRect clip : {QRect(), QRect(13, 101, 200, 411)}) {
        SCOPED_TRACE(clip.isNull() ? "no clip" : "a clip");
        const auto paint = [&](bool batched) {
            return Scene{background, {}, clip}.Paint([&](QPainter& g) {
                const PixelBatch batch(batched ? PixelTarget::Of(g) : std::nullopt);
                for (size_t i = 0; i < sprites.size(); ++i) {
                    g.setOpacity(i == sprites.size() / 2 ? 0.5 : 1.0);
                    sprites[i].first.Draw(g, sprites[i].second);
                }
            });
        };
        EXPECT_EQ(paint(true), paint(false));
    }
}

// A sprite's corner anywhere an int reaches, under no clip, a clip of one pixel or of nothing of the picture: it
// blends what the painter draws, and nothing outside the picture or its clip.
TEST(Sprite, AtAnyCornerBlendsThePaintersPixelsInsideItsClip)
{
    std::mt19937 random(23);
    std::uniform_int_distribution<int> side(1, 40), channel(0, 255);
    const QSize size(56, 44);
    for (int trial = 0; trial < 3000; ++trial) {
        const QRgb color = qRgb(channel(random), channel(random), channel(random));
        const QSize pictureSize(side(random), side(random));
        const QImage picture = trial % 2 ? CoveragePicture(random, pictureSize, color, false)
                                         : RandomPicture(random, pictureSize, false);
        const Sprite sprite(picture);
        QPoint at(Testing::AnyWhole(random, size.width()), Testing::AnyWhole(random, size.height()));
        const QRect clip = Testing::AnyClip(random, size);
        Testing::GuardedPicture painted(size, qRgb(0x46, 0x46, 0x46)), set = painted;
        // The painter's own drawImage is not safe past the ends of an int: it is shown only points it can take.
        const bool painterSafe = std::abs(qint64(at.x())) < 1000000000 && std::abs(qint64(at.y())) < 1000000000;
        if (painterSafe)
            Testing::PaintOn(painted, clip, [&](QPainter& g) { g.drawImage(at, picture); });
        Testing::SetOn(set, clip, [&](QPainter& g, const PixelTarget& target) { sprite.Draw(g, at, target); });
        ASSERT_TRUE(set.GuardsKept()) << "trial " << trial << " at " << at.x() << ", " << at.y();
        ASSERT_EQ(set.Differing(painted), 0) << "trial " << trial << ": a " << picture.width() << " x "
                                             << picture.height() << " picture at " << at.x() << ", " << at.y();
    }
}
