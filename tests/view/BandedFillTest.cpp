// A translucent shape filled band by band is the painter's own fill of it: random polygons with points anywhere
// (far out, the largest doubles), thin and huge, under no clip, a clip of one pixel or of nothing, with and
// without the reach of the frame. A pixel filled twice or missed shows in the see-through colour. A shape with a
// point that is no number fills nothing.
#include "view/BandedFill.h"

#include "PixelCases.h"

#include <QPolygonF>
#include <gtest/gtest.h>

namespace {

TEST(BandedFill, ShapesAnywhereAreThePaintersFills)
{
    std::mt19937 random(41);
    const QSize size(60, 160); // tall enough for several bands
    std::uniform_int_distribution<int> count(3, 7), kind(0, 4);
    const QBrush brush(QColor(40, 220, 90, 77));
    for (int trial = 0; trial < 4000; ++trial) {
        QPolygonF polygon;
        bool finite = true;
        for (int i = count(random); i > 0; --i) {
            const QPointF p = kind(random) == 0
                                  ? QPointF(Testing::AnyCoordinate(random, size.width()),
                                            Testing::AnyCoordinate(random, size.height()))
                                  : QPointF(std::uniform_real_distribution<double>(-80, 140)(random),
                                            std::uniform_real_distribution<double>(-80, 240)(random));
            finite &= std::isfinite(p.x()) && std::isfinite(p.y());
            polygon << p;
        }
        const QRect clip = Testing::AnyClip(random, size);
        const std::optional<QRectF> reach =
            kind(random) < 2 ? std::nullopt : std::optional<QRectF>(QRectF(QPointF(0, 0), QSizeF(size)));
        const Testing::GuardedPicture blank(size, qRgb(0x46, 0x46, 0x46));
        Testing::GuardedPicture painted = blank, banded = blank;
        const auto prepare = [&](QPainter& g) {
            g.setPen(Qt::NoPen);
            g.setBrush(brush);
        };
        if (finite)
            Testing::PaintOn(painted, clip, [&](QPainter& g) {
                prepare(g);
                g.drawPolygon(polygon, Qt::OddEvenFill);
            });
        Testing::PaintOn(banded, clip, [&](QPainter& g) {
            prepare(g);
            Game::Sensing::FillInBands(g, polygon, reach);
        });
        std::string what = "trial " + std::to_string(trial) + ":";
        for (const QPointF& p : polygon)
            what += " (" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
        ASSERT_TRUE(banded.GuardsKept()) << what;
        ASSERT_EQ(banded.Differing(painted), 0) << what;
    }
}

} // namespace
