// One-pixel lines set straight into a picture, pixel for pixel as Qt's raster engine strokes a solid, opaque,
// one-pixel pen with flat caps on an untransformed picture. A track of ten 2-pixel segments costs the painter more
// in setting up each segment than in its pixels; here a segment costs a few dozen steps.
//
// The engine's rules, which these follow: ends are cut to the picture's rectangle widened by a pixel before the
// walk; a segment is walked along its longer axis in 26.6 fixed point, from the pixel its start rounds to up to,
// not including, the one its end rounds to; consecutive segments drop a pixel they share, insert one at a square
// corner, and a turn back adds half a pixel; a polyline segment shorter than a pixel in sum of its sides that set
// nothing leaves the next one starting where it started; a line whose ends are equal is a single point.
#pragma once

#include "view/PixelTarget.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPoint>
#include <climits>
#include <optional>
#include <vector>

namespace Game::SymbolGenerator {

// Safe for any input: ends are cut to the picture in floating point before they become whole pixels (an end
// that is no number, or a line cut to nothing, sets nothing), and no pixel is set outside the target's clip.
class PixelLines {
public:
    // The target is kept as it is given: one made for the call may end before the lines do.
    PixelLines(const PixelTarget& target, QRgb color);

    // Dashes as a dashed one-pixel pen's pattern and offset: each line of Lines starts the pattern anew, a
    // polyline runs it on from segment to segment.
    void SetDashes(const QList<qreal>& pattern, qreal offset);

    // As QPainter::drawPolyline with whole-pixel points.
    void Polyline(const QPoint* points, int count);
    // As one QPainter::drawLines call: each line's ends depend on the direction of the line before.
    void Lines(const QLineF* lines, int count);
    // One line of such a call, the line before it having left `direction` (0 for the first); the direction
    // this one leaves. Lines can so be set one by one, out of their call.
    int LineAfter(const QLineF& line, int direction);
    // The line as it is cut before any pixel of it is set (a point as it is, when it lies on the picture), or none
    // when nothing of it is left: no pixel it sets lies more than a pixel or two beyond these ends.
    std::optional<QLineF> Cut(const QLineF& line) const;

private:
    struct Pixel {
        int x = INT_MIN, y = INT_MIN;
    };

    // Cuts the line to the rectangle the engine walks in; false when nothing of it is left.
    bool Cut(double& x1, double& y1, double& x2, double& y2);
    bool CutLine(double& x1, double& y1, double& x2, double& y2, bool* endCut) const;
    // Walks one segment; false when it set nothing and was too short to move the start of the next one.
    bool Stroke(double x1, double y1, double x2, double y2);
    template <bool Vertical> bool Walk(int x1, int y1, int x2, int y2, bool shortOne);
    // The last pixel and direction the segment would leave, as the closing segment of a closed polyline does.
    void LastPointOf(double x1, double y1, double x2, double y2);
    void Point(const QPointF& point);

    // Where a segment of that many pixels, walked forward or back, starts in the dashes; moves the pattern on.
    struct Dasher;
    Dasher DashesFor(int pixels, bool back);

    const PixelTarget target_;
    const QRgb color_;
    const double left_, right_, top_, bottom_;
    Pixel last_;
    int lastDirection_ = 0;
    bool lastAxisAligned_ = false;
    std::vector<int> dashEnds_, backDashEnds_; // in 1/64 pixel, ascending; none for a solid line
    int dashLength_ = 0, dashStart_ = 0, dashOffset_ = 0;
};

} // namespace Game::SymbolGenerator
