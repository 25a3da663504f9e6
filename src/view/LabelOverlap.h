// The label rectangles placed in the current repaint, and the test with which bearing and arc labels avoid each
// other. Rectangles are kept in placing order and, once there are a few dozen, also filed in a grid of buckets,
// so a test only looks at the labels near it and a repaint with hundreds of labels does not turn quadratic.
#pragma once

#include <QHash>
#include <QList>
#include <QRectF>
#include <functional>
#include <vector>

namespace Game::Display {

class CLabelRects {
public:
    // True when the rectangle shares interior area with a placed one; otherwise places it and returns false.
    bool CheckAndPlace(const QRectF& rect);
    void clear();
    qsizetype size() const { return rects_.size(); }
    bool isEmpty() const { return rects_.isEmpty(); }
    const QList<QRectF>& Rects() const { return rects_; }

    // Interior overlap: each one's left before the other's right and each one's top before the other's bottom.
    static bool Overlap(const QRectF& a, const QRectF& b);

private:
    struct Span {
        qint64 x0, x1, y0, y1;
    };
    static bool BucketSpan(const QRectF& rect, Span& span);
    static quint64 Key(qint64 bx, qint64 by) { return (quint64(quint32(bx)) << 32) | quint32(by); }
    bool OverlapsAny(const std::vector<int>& indexes, const QRectF& rect) const;
    void File(int index); // into its buckets, or the loose list

    QList<QRectF> rects_;
    QHash<quint64, std::vector<int>> buckets_; // indexes into rects_
    std::vector<int> loose_;                    // rectangles too large or odd for the buckets: tested always
    bool indexed_ = false;                      // the buckets are built
};

// The labels placed in this repaint: emptied by the paint handler before the bearing and arc labels.
extern CLabelRects LabelRects;

// True when the rectangle overlaps a label placed in this repaint; otherwise records it and returns false.
bool CheckLabelOverlap(const QRectF& rect);

// Looks for a free place for a label: rectAt(0), rectAt(1), ... up to rectAt(lastTry) are tested in turn, and the
// first that overlaps no label placed in this repaint is recorded. Returns where the label stays: that place, or
// the last one tried when none was free (not recorded, so later labels do not avoid it).
QRectF PlaceLabel(int lastTry, const std::function<QRectF(int)>& rectAt);

} // namespace Game::Display
