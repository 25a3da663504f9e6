// Circle outlines set straight into the picture land on the pixels the painter's own ellipse sets: every even size
// from two pixels up, squares and ellipses, near and across the picture's edges and a clip.
#include "view/PixelCircle.h"

#include "ReferencePictures.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QColor Ink(0xF2, 0xF2, 0x05);
const QColor Ground(0x46, 0x46, 0x46);

QImage Drawn(const QRectF& square, const QRect& clip, bool direct)
{
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Ground);
    QPainter g(&image);
    if (!clip.isNull())
        g.setClipRect(clip);
    g.setPen(QPen(Ink, 1));
    g.setBrush(Qt::NoBrush);
    const auto target = Game::SymbolGenerator::PixelTarget::Of(g);
    if (direct && target && Game::Sensing::IsPlainCircle(g, square, Ink, 1))
        Game::Sensing::SetCircle(*target, square, Ink.rgba());
    else if (direct)
        ADD_FAILURE() << "not set straight: " << square.x() << ", " << square.y();
    else
        g.drawEllipse(square);
    g.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

TEST(PixelCircle, SetsThePixelsOfThePaintersEllipse)
{
    const QRect clips[] = {QRect(), QRect(10, 7, 25, 19)};
    const QPoint corners[] = {{20, 12}, {-6, 30}, {40, -9}};
    for (const QRect& clip : clips)
        for (const QPoint& corner : corners)
            for (int w = 2; w <= 64; w += 2)
                for (const int h : {w, w + 2, w / 2 + w / 2 % 2}) {
                    const QRectF square(corner, QSizeF(w, h));
                    int count = 0;
                    const QStringList listed =
                        Testing::Differences(Drawn(square, clip, true), Drawn(square, clip, false), &count);
                    ASSERT_EQ(count, 0) << w << " x " << h << " at " << corner.x() << ", " << corner.y()
                                        << (clip.isNull() ? "" : " clipped") << ": "
                                        << listed.join(QStringLiteral("; ")).toStdString();
                }
}

// Only a whole square of even sides, with a plain one-pixel pen, is set straight.
TEST(PixelCircle, OnlyWholeEvenSquaresWithAPlainPen)
{
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter g(&image);
    EXPECT_TRUE(Game::Sensing::IsPlainCircle(g, QRectF(1, 2, 4, 4), Ink, 1));
    EXPECT_FALSE(Game::Sensing::IsPlainCircle(g, QRectF(1.5, 2, 4, 4), Ink, 1));
    EXPECT_FALSE(Game::Sensing::IsPlainCircle(g, QRectF(1, 2, 3, 3), Ink, 1));
    EXPECT_FALSE(Game::Sensing::IsPlainCircle(g, QRectF(1, 2, 0, 0), Ink, 1));
    EXPECT_FALSE(Game::Sensing::IsPlainCircle(g, QRectF(1, 2, -4, -4), Ink, 1));
    EXPECT_FALSE(Game::Sensing::IsPlainCircle(g, QRectF(1, 2, 1e6, 1e6), Ink, 1));
    EXPECT_FALSE(Game::Sensing::IsPlainCircle(g, QRectF(1, 2, 4, 4), Ink, 2));
    EXPECT_FALSE(Game::Sensing::IsPlainCircle(g, QRectF(1, 2, 4, 4), QColor(0xF2, 0xF2, 0x05, 128), 1));
    g.setRenderHint(QPainter::Antialiasing);
    EXPECT_FALSE(Game::Sensing::IsPlainCircle(g, QRectF(1, 2, 4, 4), Ink, 1));
}

} // namespace
