// The label rectangles placed in the current repaint, and the test with which bearing and arc labels avoid each
// other. Rectangles are kept in placing order and, once there are a few dozen, also filed in a grid of buckets,
// so a test only looks at the labels near it and a repaint with hundreds of labels does not turn quadratic. The
// buckets around the canvas lie in a plain array kept from one repaint to the next, the rare ones beyond in a hash.
#pragma once

#include <QHash>
#include <QList>
#include <QRectF>
#include <optional>
#include <vector>

namespace Game::Display {

class CLabelRects {
public:
    // True when the rectangle shares interior area with a placed one (kept in `blocker` when given); otherwise
    // places it and returns false.
    bool CheckAndPlace(const QRectF& rect, std::optional<QRectF>* blocker = nullptr);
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
    // The bucket in the grid around the canvas, or none for a bucket far outside it.
    std::vector<int>* NearBucket(qint64 bx, qint64 by);
    const std::vector<int>* FoundBucket(qint64 bx, qint64 by) const;
    // The first of those rectangles that overlaps, or -1.
    int OverlapIn(const std::vector<int>& indexes, const QRectF& rect) const;
    void File(int index); // into its buckets, or the loose list

    QList<QRectF> rects_;
    std::vector<std::vector<int>> near_;        // indexes into rects_, by bucket around the canvas
    std::vector<int> nearUsed_;                 // the buckets of near_ that hold any
    QHash<quint64, std::vector<int>> far_;      // indexes into rects_, by bucket elsewhere
    std::vector<int> loose_;                    // rectangles too large or odd for the buckets: tested always
    bool indexed_ = false;                      // the buckets are built
};

// The labels placed in this repaint: emptied by the paint handler before the bearing and arc labels.
extern CLabelRects LabelRects;

// True when the rectangle overlaps a label placed in this repaint (kept in `blocker` when given); otherwise records
// it and returns false.
bool CheckLabelOverlap(const QRectF& rect, std::optional<QRectF>* blocker = nullptr);

// Looks for a free place for a label: rectAt(0), rectAt(1), ... up to rectAt(lastTry) are tested in turn, and the
// first that overlaps no label placed in this repaint is recorded. Returns where the label stays: that place, or
// the last one tried when none was free (not recorded, so later labels do not avoid it).
// The places tried lie a few pixels apart, so the label that stopped one try often stops the next: it is tested
// first, and only a place clear of it is tested against them all.
template <class RectAt> QRectF PlaceLabel(int lastTry, RectAt&& rectAt)
{
    QRectF rect = rectAt(0);
    std::optional<QRectF> blocker;
    for (int n = 1;; ++n) {
        const bool taken = (blocker && CLabelRects::Overlap(*blocker, rect)) || CheckLabelOverlap(rect, &blocker);
        if (!taken || n > lastTry)
            return rect;
        rect = rectAt(n);
    }
}

} // namespace Game::Display
