// A batch holds back lines, polylines and sprites and sets them in bands of rows side by side: whatever their
// ends and corners (far out, the largest doubles, no numbers, the ends of an int) and the painter's clip (none,
// one pixel, a box), it paints what the painter paints drawing them one by one, and nothing outside the picture
// or its clip.
#include "view/PixelBatch.h"
#include "view/PixelTarget.h"
#include "view/Sprite.h"

#include "PixelCases.h"

#include <QPolygon>
#include <gtest/gtest.h>
#include <variant>

namespace {

using Game::SymbolGenerator::PixelBatch;
using Game::SymbolGenerator::PixelTarget;
using Game::SymbolGenerator::Sprite;

struct Lines {
    QRgb color;
    std::vector<QLineF> lines;
};
struct Polyline {
    QRgb color;
    QPolygon points;
};
struct Picture {
    QImage image;
    Sprite sprite;
    QPoint at;
};
using Item = std::variant<Lines, Polyline, Picture>;

QImage SpritePicture(std::mt19937& random)
{
    std::uniform_int_distribution<int> side(1, 30), channel(0, 255);
    QImage image(side(random), side(random), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = channel(random) < 60 ? 0 : channel(random);
            image.setPixel(x, y, qPremultiply(qRgba(channel(random), channel(random), channel(random), alpha)));
        }
    return image;
}

std::vector<Item> RandomItems(std::mt19937& random, QSize size)
{
    std::uniform_int_distribution<int> kind(0, 2), count(1, 4), channel(0, 255);
    std::vector<Item> items;
    for (int i = std::uniform_int_distribution<int>(16, 60)(random); i > 0; --i) {
        const QRgb color = qRgb(channel(random), channel(random), channel(random));
        switch (kind(random)) {
        case 0: {
            Lines lines{color, {}};
            for (int n = count(random); n > 0; --n) {
                const QPointF a(Testing::AnyCoordinate(random, size.width()), Testing::AnyCoordinate(random, size.height()));
                const bool vertical = kind(random) == 0;
                lines.lines.emplace_back(
                    a, QPointF(vertical ? a.x() : Testing::AnyCoordinate(random, size.width()),
                               Testing::AnyCoordinate(random, size.height())));
            }
            items.emplace_back(lines);
            break;
        }
        case 1: {
            Polyline polyline{color, {}};
            for (int n = count(random) + 1; n > 0; --n)
                polyline.points << QPoint(Testing::AnyWhole(random, size.width()), Testing::AnyWhole(random, size.height()));
            items.emplace_back(polyline);
            break;
        }
        default: {
            const QImage image = SpritePicture(random);
            items.emplace_back(Picture{image, Sprite(image),
                                       QPoint(Testing::AnyWhole(random, size.width()),
                                              Testing::AnyWhole(random, size.height()))});
        }
        }
    }
    return items;
}

// The painter's own drawImage is not safe past the ends of an int: it is shown only the corners it can take.
bool PainterTakes(const QPoint& at)
{
    return std::abs(qint64(at.x())) < 1000000000 && std::abs(qint64(at.y())) < 1000000000;
}

TEST(PixelBatch, ItemsAnywhereArePaintedAsThePainterPaintsThemInsideTheClip)
{
    std::mt19937 random(43);
    const QSize size(70, 300); // several bands
    for (int trial = 0; trial < 1000; ++trial) {
        const std::vector<Item> items = RandomItems(random, size);
        const QRect clip = trial % 4 == 3 ? QRect(3, 70, 50, 150) : Testing::AnyClip(random, size);
        Testing::GuardedPicture painted(size, qRgb(0x46, 0x46, 0x46)), batched = painted;
        Testing::PaintOn(painted, clip, [&](QPainter& g) {
            for (const Item& item : items) {
                if (const auto* lines = std::get_if<Lines>(&item)) {
                    g.setPen(QPen(QColor(lines->color), 1, Qt::SolidLine, Qt::FlatCap));
                    g.drawLines(lines->lines.data(), int(lines->lines.size()));
                } else if (const auto* polyline = std::get_if<Polyline>(&item)) {
                    g.setPen(QPen(QColor(polyline->color), 1, Qt::SolidLine, Qt::FlatCap));
                    g.drawPolyline(polyline->points);
                } else if (const auto& picture = std::get<Picture>(item); PainterTakes(picture.at)) {
                    g.drawImage(picture.at, picture.image);
                }
            }
        });
        Testing::SetOn(batched, clip, [&](QPainter& g, const PixelTarget& target) {
            const PixelBatch batch(target);
            for (const Item& item : items) {
                if (const auto* lines = std::get_if<Lines>(&item))
                    PixelBatch::Lines(target, lines->color, lines->lines.data(), int(lines->lines.size()));
                else if (const auto* polyline = std::get_if<Polyline>(&item))
                    PixelBatch::Polyline(target, polyline->color, polyline->points.constData(),
                                         int(polyline->points.size()));
                else
                    std::get<Picture>(item).sprite.Draw(g, std::get<Picture>(item).at, target);
            }
        });
        ASSERT_TRUE(batched.GuardsKept()) << "trial " << trial;
        ASSERT_EQ(batched.Differing(painted), 0) << "trial " << trial << " of " << items.size() << " items";
    }
}


// A line whose ends are equal is a single point: anywhere, a number or not, the batch sets it as the walk sets it
// alone, where it lands on the picture and nowhere else.
TEST(PixelBatch, PointsAnywhereAreSetAsTheWalkSetsThem)
{
    const QSize size(40, 200); // several bands
    std::vector<double> places = Testing::ExtremeValues();
    places.insert(places.end(), {3.0, 17.4, 39.5, 120.0, 199.0});
    std::vector<QLineF> points;
    for (const double x : places)
        for (const double y : places)
            points.emplace_back(QPointF(x, y), QPointF(x, y));
    const QRgb color = qRgb(0x12, 0xc4, 0x7e);
    for (const QRect& clip : {QRect(), QRect(2, 30, 30, 120)}) {
        Testing::GuardedPicture alone(size, qRgb(0x46, 0x46, 0x46)), batched = alone;
        Testing::SetOn(alone, clip, [&](QPainter&, const PixelTarget& target) {
            PixelBatch::Lines(target, color, points.data(), int(points.size()));
        });
        Testing::SetOn(batched, clip, [&](QPainter&, const PixelTarget& target) {
            const PixelBatch batch(target);
            PixelBatch::Lines(target, color, points.data(), int(points.size()));
        });
        ASSERT_TRUE(batched.GuardsKept());
        EXPECT_EQ(batched.Differing(alone), 0);
        EXPECT_FALSE(batched == Testing::GuardedPicture(size, qRgb(0x46, 0x46, 0x46))) << "no point set";
    }
}

} // namespace
