#include "ViewFixture.h"

#include <algorithm>
#include <random>

namespace D = Game::Display;

namespace {

class LabelOverlap : public Testing::ViewTest {
protected:
    // Places random rectangles, each tested against the walk over those placed before; returns those placed.
    static QList<QRectF> PlaceAndCompare(unsigned seed);
};

TEST_F(LabelOverlap, FirstLabelIsPlacedAndEdgesDoNotCount)
{
    EXPECT_FALSE(D::CheckLabelOverlap(QRectF(0, 0, 10, 10)));
    ASSERT_EQ(D::LabelRects.size(), 1);
    EXPECT_EQ(D::LabelRects.Rects().front(), QRectF(0, 0, 10, 10));

    EXPECT_FALSE(D::CheckLabelOverlap(QRectF(10, 0, 10, 10))); // touches along an edge
    EXPECT_FALSE(D::CheckLabelOverlap(QRectF(0, -10, 10, 10)));
    EXPECT_EQ(D::LabelRects.size(), 3);
    EXPECT_TRUE(D::CheckLabelOverlap(QRectF(9, 0, 10, 10)));
    EXPECT_EQ(D::LabelRects.size(), 3); // not recorded
}

// The bucket grid must give the result of the plain walk over every placed rectangle, whatever the sizes, signs
// and places, including rectangles too big for the buckets and ones that are no rectangle at all; and a second
// repaint, after the list was emptied, finds nothing the first one placed.
TEST_F(LabelOverlap, SameResultAsTheWalkOverEveryLabel)
{
    QList<QRectF> placed;
    for (const unsigned seed : {7u, 8u}) {
        SCOPED_TRACE(seed);
        D::LabelRects.clear();
        placed = PlaceAndCompare(seed);
    }
    D::LabelRects.clear();
    EXPECT_TRUE(D::LabelRects.isEmpty());
    EXPECT_FALSE(D::CheckLabelOverlap(placed.front()));
}

QList<QRectF> LabelOverlap::PlaceAndCompare(unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> place(-2000, 2000), size(-40, 200);
    QList<QRectF> placed;
    for (int i = 0; i < 3000; ++i) {
        QRectF r(place(random), place(random), size(random), size(random));
        if (i % 97 == 0)
            r.setWidth(9000); // beyond the bucket span
        if (i % 331 == 0)
            r.setLeft(std::numeric_limits<double>::quiet_NaN());
        bool expected = false;
        for (const QRectF& p : placed)
            expected = expected || D::CLabelRects::Overlap(p, r);
        if (D::CheckLabelOverlap(r) != expected) {
            ADD_FAILURE() << "rectangle " << i << " differs from the walk";
            break;
        }
        if (!expected)
            placed.append(r);
    }
    EXPECT_EQ(D::LabelRects.size(), placed.size());
    return placed;
}

} // namespace

namespace {

// A label's search ends where trying each place against every placed label would end it: on the first free place,
// recorded, or on the last one tried, not recorded.
TEST_F(LabelOverlap, PlaceLabelStopsWhereTheWalkStops)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> place(0, 600), step(-9, 9);
    QList<QRectF> placed;
    for (int label = 0; label < 400; ++label) {
        const QRectF first(place(random), place(random), 40, 14);
        const QPointF by(step(random), step(random));
        const auto rectAt = [&](int n) { return first.translated(by * n); };
        QRectF expected = rectAt(0);
        bool free = false;
        for (int n = 0; n <= 12 && !free; ++n) {
            expected = rectAt(n);
            free = std::none_of(placed.cbegin(), placed.cend(),
                                [&](const QRectF& p) { return D::CLabelRects::Overlap(p, expected); });
        }
        if (free)
            placed.append(expected);
        ASSERT_EQ(D::PlaceLabel(12, rectAt), expected) << label;
        ASSERT_EQ(D::LabelRects.Rects(), placed) << label;
    }
}

} // namespace
