// Lines set straight into the picture are the pixels the painter's own one-pixel pen sets: random polylines and
// batches of lines (short and long, fractional, reversing, points, across the picture's edge and its clip) are
// drawn both ways and compared pixel for pixel. And the picture is written only where the painter allows it.
#include "view/PixelLines.h"
#include "view/PixelTarget.h"

#include "PixelCases.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <vector>

using Game::SymbolGenerator::PixelLines;
using Game::SymbolGenerator::PixelTarget;

namespace {

// Opaque on purpose: the same colour at alpha 128 is refused as a plain line further down.
const QColor Ink(30, 200, 250);
constexpr int Side = 64;

// Each call gives a fresh picture, so nothing drawn in one trial can hide a difference in the
// next.
QImage Blank()
{
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x46, 0x46, 0x46));
    return image;
}

// The same drawing done by the painter and by the setter, on a picture cut to `clip` (none: not cut).
void ExpectSamePixels(const std::function<void(QPainter&)>& painted, const std::function<void(PixelLines&)>& set,
                      const QRect& clip, const std::string& what)
{
    // Both pictures start equal, so a pixel differs only where one way of drawing set it and the
    // other did not.
    QImage expected = Blank(), got = Blank();
    {
        QPainter g(&expected);
        // The painter is told its pen here, the setter its colour when it is built; the two must
        // name the same ink or every drawn pixel would count as different.
        g.setPen(QPen(Ink, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        if (!clip.isNull())
            g.setClipRect(clip);
        painted(g);
    }
    {
        QPainter g(&got);
        if (!clip.isNull())
            g.setClipRect(clip);
        // The clip has to be on the painter before the target is taken from it: the setter is
        // handed only this target and a colour, so it learns of the clip in no other way.
        const std::optional<PixelTarget> target = PixelTarget::Of(g);
        // A failed assertion leaves this helper only, not the test that called it, which is why
        // the callers ask HasFailure() after each trial.
        ASSERT_TRUE(target.has_value());
        PixelLines lines(*target, Ink.rgba());
        set(lines);
    }
    // Differences are counted and reported once, so a wholly wrong picture gives one message and
    // not one for each of its 4096 pixels.
    int differing = 0;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            differing += got.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differing, 0) << what;
}

std::string Describe(const std::vector<QPointF>& points, const QRect& clip)
{
    std::string text = clip.isNull() ? "" : "clipped; ";
    for (const QPointF& p : points)
        text += "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ") ";
    return text;
}

} // namespace

TEST(PixelLines, PolylinesOfWholePixelsAreThePaintersPolylines)
{
    // The seed is fixed, so a failing trial comes back on the next run of the same build.
    std::mt19937 random(7);
    // Starts reach six pixels past either edge (-6 to 70 on a side of 64). A step may be 0, 0,
    // which puts the same point in twice running.
    std::uniform_int_distribution<int> start(-6, Side + 6), step(-4, 4), count(2, 14), far(-3000, 3000);
    for (int trial = 0; trial < 4000; ++trial) {
        QPolygon polygon;
        QPoint p(start(random), start(random));
        polygon << p;
        // The first point is already in, so the loop stops at 1: a count of 2 adds one step and
        // makes a polyline of two points.
        for (int i = count(random); i > 1; --i) {
            // One trial in ten leaps instead of stepping. The leaps add up: thirteen of them can
            // carry a point some 39,000 pixels out, with long lines crossing the picture on the
            // way.
            p += trial % 10 == 9 ? QPoint(far(random), far(random)) : QPoint(step(random), step(random));
            polygon << p;
        }
        if (trial % 13 == 0)
            polygon << polygon.first(); // ends where it began
        // Two trials in three go without a clip, as a null rectangle means none. In the third the
        // corner lies anywhere from -6 to 70, so the clip may hang over an edge or, from 64 on,
        // hold nothing of the picture.
        const QRect clip = trial % 3 ? QRect() : QRect(start(random), start(random), 30, 20);
        std::vector<QPointF> described(polygon.begin(), polygon.end());
        ExpectSamePixels([&](QPainter& g) { g.drawPolyline(polygon); },
                         [&](PixelLines& lines) { lines.Polyline(polygon.constData(), int(polygon.size())); }, clip,
                         Describe(described, clip));
        // Stops at the first trial that failed, so the log shows one set of points and not
        // thousands.
        if (HasFailure())
            return;
    }
}

TEST(PixelLines, BatchesOfLinesAreThePaintersLines)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> anywhere(-6, Side + 6), length(-30, 30), far(-5000, 5000);
    std::uniform_int_distribution<int> count(1, 8), whole(-6, Side + 6);
    for (int trial = 0; trial < 4000; ++trial) {
        std::vector<QLineF> lines;
        std::vector<QPointF> described;
        for (int i = count(random); i > 0; --i) {
            QPointF a(anywhere(random), anywhere(random));
            // Whole starts in one trial of four; in the others the start lies at a fraction of a
            // pixel, where rounding decides which pixel is set.
            if (trial % 4 == 1)
                a = QPointF(whole(random), whole(random));
            // The lengths are rounded, so both ends share the same fraction: from 3.4 a length of
            // 7.6 leads to 11.4.
            QPointF b = a + QPointF(std::round(length(random)), std::round(length(random)));
            // The loop counts down from at most 8, so only a batch of five lines or more holds a
            // point, and then exactly one, at i = 5.
            if (i % 5 == 0)
                b = a; // a point
            else if (trial % 10 == 7)
                b = QPointF(far(random), far(random));
            lines.emplace_back(a, b);
            described.push_back(a);
            described.push_back(b);
        }
        const QRect clip = trial % 3 ? QRect() : QRect(whole(random), whole(random), 30, 20);
        ExpectSamePixels([&](QPainter& g) { g.drawLines(lines.data(), int(lines.size())); },
                         [&](PixelLines& set) { set.Lines(lines.data(), int(lines.size())); }, clip,
                         Describe(described, clip));
        if (HasFailure())
            return;
    }
}

TEST(PixelTarget, OnlyAPlainPictureTheOnlyPainterPaintsPlainly)
{
    QImage image = Blank();
    // Each case gets a new painter in its initial state, and that painter ends with the lambda.
    // This matters because a picture takes only one active painter at a time.
    const auto usable = [&](const std::function<void(QPainter&)>& prepare) {
        QPainter g(&image);
        prepare(g);
        return PixelTarget::Of(g).has_value();
    };
    EXPECT_TRUE(usable([](QPainter&) {}));
    EXPECT_TRUE(usable([](QPainter& g) { g.setClipRect(QRect(3, 4, 20, 10)); }));
    // Even a shift by one whole pixel is refused, as are a clip of two rectangles and a clip with
    // a fractional edge in the cases below.
    EXPECT_FALSE(usable([](QPainter& g) { g.translate(1, 0); }));
    EXPECT_FALSE(usable([](QPainter& g) { g.setCompositionMode(QPainter::CompositionMode_Source); }));
    EXPECT_FALSE(usable([](QPainter& g) { g.setClipRegion(QRegion(0, 0, 5, 5) + QRegion(10, 10, 5, 5)); }));
    EXPECT_FALSE(usable([](QPainter& g) { g.setClipRect(QRectF(0.5, 0, 5, 5)); }));
    QImage grey(8, 8, QImage::Format_Grayscale8);
    QPainter g(&grey);
    EXPECT_FALSE(PixelTarget::Of(g).has_value());

    QImage onePixel = Blank();
    QPainter line(&onePixel);
    EXPECT_TRUE(PixelTarget::IsPlainLine(line, Ink, 1));
    EXPECT_FALSE(PixelTarget::IsPlainLine(line, Ink, 2));
    EXPECT_FALSE(PixelTarget::IsPlainLine(line, QColor(30, 200, 250, 128), 1));
    line.setOpacity(0.5);
    EXPECT_FALSE(PixelTarget::IsPlainLine(line, Ink, 1));
    // Opacity goes back to full first, so that antialiasing alone accounts for the next refusal.
    line.setOpacity(1);
    line.setRenderHint(QPainter::Antialiasing);
    EXPECT_FALSE(PixelTarget::IsPlainLine(line, Ink, 1));
}

// Dashed lines and polylines set straight are the painter's: random dash patterns (whole and fractional, with
// offsets), lines starting the dashes anew, polylines running them on, across the picture's edge and a clip.
TEST(PixelLines, DashedLinesAndPolylinesAreThePaintersDashes)
{
    std::mt19937 random(13);
    std::uniform_int_distribution<int> start(-6, Side + 6), step(-30, 30), count(1, 8), far(-3000, 3000), dash(1, 6);
    for (int trial = 0; trial < 3000; ++trial) {
        QPolygon points;
        for (int i = count(random); i > 0; --i) {
            const QPoint p(start(random), start(random));
            // The near point is drawn from the generator even when the far one is used in its
            // place.
            points << (trial % 10 == 7 ? QPoint(far(random), far(random)) : p);
        }
        // With a single point this makes a polyline of two equal ends, a dashed line of no length.
        if (trial % 7 == 0)
            points << points.first();
        QList<qreal> pattern;
        // The count is 2, 4 or 6, so each dash has its gap. One trial in four scales the lengths
        // by 0.75: a dash of 5 becomes 3.75 pixels.
        for (int i = 2 * (1 + trial % 3); i > 0; --i)
            pattern << dash(random) * (trial % 4 == 3 ? 0.75 : 1.0);
        const qreal offset = dash(random) * (trial % 5 == 4 ? 0.5 : 1.0);
        std::vector<QLineF> lines;
        // Takes every second point as a start. Five points give i = 0 and 2: the first line gets a
        // random length, the second ends where it starts. One point alone gives no lines at all.
        for (int i = 0; i + 1 < points.size(); i += 2)
            lines.emplace_back(points[i], i % 4 == 2 ? points[i] : points[i] + QPoint(step(random), step(random)));
        const QRect clip = trial % 3 ? QRect() : QRect(start(random), start(random), 30, 20);
        const auto dashed = [&](QPainter& g) {
            QPen pen(Ink, 1, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
            // Qt counts dash lengths and offset in pen widths. The pen is one pixel wide, so the
            // same numbers can go to SetDashes as they are.
            pen.setDashPattern(pattern);
            pen.setDashOffset(offset);
            g.setPen(pen);
        };
        std::vector<QPointF> described(points.begin(), points.end());
        ExpectSamePixels(
            [&](QPainter& g) {
                dashed(g);
                // The lines follow the polyline in both drawings: if the dashes ran on from the
                // polyline into the lines instead of starting anew, the pixels would differ here.
                g.drawPolyline(points);
                g.drawLines(lines.data(), int(lines.size()));
            },
            [&](PixelLines& set) {
                set.SetDashes(pattern, offset);
                set.Polyline(points.constData(), int(points.size()));
                set.Lines(lines.data(), int(lines.size()));
            },
            clip, Describe(described, clip));
        if (HasFailure())
            return;
    }
}

namespace {

std::string Described(const std::vector<QLineF>& lines, const QRect& clip)
{
    std::ostringstream text;
    // Seventeen digits bring a double back exactly, so a failing line can be rebuilt from the
    // message; std::to_string would cut it to six decimals.
    text.precision(17);
    text << "clip " << clip.x() << "," << clip.y() << " " << clip.width() << "x" << clip.height() << (clip.isNull() ? " (none)" : "") << ";";
    for (const QLineF& l : lines)
        text << " (" << l.x1() << ", " << l.y1() << ")-(" << l.x2() << ", " << l.y2() << ")";
    return text.str();
}

} // namespace

// Whatever the ends (far outside, the largest doubles, no numbers, infinities, vertical, of no length) and the
// clip (none, one pixel, nothing of the picture), lines set straight are the painter's lines, and nothing is set
// outside the picture or its clip: the picture's guards stay as they were.
TEST(PixelLines, LinesAndPolylinesWithEndsAnywhereAreThePaintersAndStayInTheirClip)
{
    std::mt19937 random(29);
    const QSize size(48, 40);
    const QPen pen(Ink, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    for (int trial = 0; trial < 20000; ++trial) {
        std::vector<QLineF> lines;
        for (int i = std::uniform_int_distribution<int>(1, 4)(random); i > 0; --i) {
            const QPointF a(Testing::AnyCoordinate(random, size.width()), Testing::AnyCoordinate(random, size.height()));
            QPointF b(Testing::AnyCoordinate(random, size.width()), Testing::AnyCoordinate(random, size.height()));
            // Shapes 3 to 5 leave the second end as it was drawn, so about half the lines run
            // freely and the rest split between points, verticals and horizontals.
            const int shape = std::uniform_int_distribution<int>(0, 5)(random);
            if (shape == 0)
                b = a; // of no length
            else if (shape == 1)
                b.setX(a.x()); // vertical
            else if (shape == 2)
                b.setY(a.y()); // horizontal
            lines.emplace_back(a, b);
        }
        QPolygon polygon;
        // May be a single point, which must also come out as the painter has it.
        for (int i = std::uniform_int_distribution<int>(1, 5)(random); i > 0; --i)
            polygon << QPoint(Testing::AnyWhole(random, size.width()), Testing::AnyWhole(random, size.height()));
        const QRect clip = Testing::AnyClip(random, size);
        // The second picture is a copy of the first, taken before either is drawn on, so both
        // start from the same ground.
        Testing::GuardedPicture painted(size, qRgb(0x46, 0x46, 0x46)), set = painted;
        Testing::PaintOn(painted, clip, [&](QPainter& g) {
            g.setPen(pen);
            g.drawLines(lines.data(), int(lines.size()));
            g.drawPolyline(polygon);
        });
        Testing::SetOn(set, clip, [&](QPainter&, const PixelTarget& target) {
            // One setter draws the lines and then the polyline, so anything it kept from the lines
            // would show in the polyline.
            PixelLines straight(target, Ink.rgba());
            straight.Lines(lines.data(), int(lines.size()));
            straight.Polyline(polygon.constData(), int(polygon.size()));
        });
        // The guards are asked first, as a write outside the picture need not show in the
        // comparison of pixels that follows.
        ASSERT_TRUE(set.GuardsKept()) << "trial " << trial << ": " << Described(lines, clip);
        ASSERT_EQ(set.Differing(painted), 0) << "trial " << trial << ": " << Described(lines, clip)
                                             << "; polyline of " << polygon.size();
    }
}
