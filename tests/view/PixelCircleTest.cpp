// Circle outlines set straight into the picture land on the pixels the painter's own ellipse sets: every even size
// from two pixels up, squares and ellipses, near and across the picture's edges and a clip.
#include "view/PixelCircle.h"

#include "PixelCases.h"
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

// Squares anywhere, of any size (odd, of none, negative, no number), under no clip, a clip of one pixel or of
// nothing: the outline the painter walks is set straight where it can be (as the arcs set it), nothing is set
// for a square it would not walk, and nothing outside the picture or its clip.
TEST(PixelCircle, SquaresAnywhereAreThePaintersEllipsesInsideTheirClip)
{
    std::mt19937 random(37);
    const QSize size(48, 40);
    std::uniform_int_distribution<int> kind(0, 3), even(1, 40);
    for (int trial = 0; trial < 6000; ++trial) {
        const auto corner = [&](int side) {
            const double v = Testing::AnyCoordinate(random, side);
            return kind(random) == 0 ? v : std::round(std::clamp(v, -1e7, 1e7));
        };
        const auto length = [&](int side) {
            return kind(random) == 0 ? Testing::AnyCoordinate(random, side) : 2.0 * even(random);
        };
        const QRectF square(corner(size.width()), corner(size.height()), length(size.width()), length(size.height()));
        const QRect clip = Testing::AnyClip(random, size);
        Testing::GuardedPicture painted(size, Ground.rgba()), set = painted, refused = painted;
        const bool plain = [&] {
            QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
            QPainter g(&image);
            return Game::Sensing::IsPlainCircle(g, square, Ink, 1);
        }();
        const auto pen = [](QPainter& g) {
            g.setPen(QPen(Ink, 1));
            g.setBrush(Qt::NoBrush);
        };
        // The painter is not asked to walk what is no number, or too far out to be on the picture.
        const bool painterSafe = std::abs(square.x()) < 1e7 && std::abs(square.y()) < 1e7 &&
                                 std::abs(square.width()) < 1e5 && std::abs(square.height()) < 1e5;
        if (painterSafe)
            Testing::PaintOn(painted, clip, [&](QPainter& g) {
                pen(g);
                g.drawEllipse(square);
            });
        Testing::SetOn(set, clip, [&](QPainter& g, const Game::SymbolGenerator::PixelTarget& target) {
            pen(g);
            if (plain)
                Game::Sensing::SetCircle(target, square, Ink.rgba());
            else if (painterSafe) {
                if (!clip.isNull())
                    g.setClipRect(clip);
                g.drawEllipse(square);
            }
        });
        const std::string what = std::to_string(square.x()) + ", " + std::to_string(square.y()) + " " +
                                 std::to_string(square.width()) + " x " + std::to_string(square.height());
        ASSERT_TRUE(set.GuardsKept()) << "trial " << trial << ": " << what;
        ASSERT_EQ(set.Differing(painted), 0) << "trial " << trial << ": " << what;
        if (!plain) {
            Testing::SetOn(refused, clip, [&](QPainter&, const Game::SymbolGenerator::PixelTarget& target) {
                Game::Sensing::SetCircle(target, square, Ink.rgba());
            });
            ASSERT_TRUE(refused == Testing::GuardedPicture(size, Ground.rgba())) << "trial " << trial << ": " << what;
        }
    }
}

} // namespace
