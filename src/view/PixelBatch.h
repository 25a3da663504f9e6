// What the unit layers set straight into a picture (sprites and one-pixel lines), held back in order and set
// when the batch ends. The painting thread sets it alone, unless it would take so long that the frame missed
// its time: then the picture is cut into bands of rows, and the bands are set side by side on the helper
// threads, with every item in the order it was laid. A pixel lies in one band only and gets its items in their
// order, cut to the band as the painter's clip would cut them, so it ends as it would have one item at a time.
//
// A batch is open on its picture from its making to its end, on the thread that paints. Anything drawn through
// the painter while it is open must call FlushOpen first, or it would land beneath what was laid before it.
#pragma once

#include "view/PixelTarget.h"
#include "view/Sprite.h"

#include <QLineF>
#include <QPoint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace Game::SymbolGenerator {

class PixelBatch {
public:
    // Opens a batch on the painter's picture; with none (the painter does the drawing) nothing is held back. A
    // batch opened where one is open on the same picture and clip joins it: what it lays is held there.
    explicit PixelBatch(const std::optional<PixelTarget>& target);
    ~PixelBatch();
    PixelBatch(const PixelBatch&) = delete;
    PixelBatch& operator=(const PixelBatch&) = delete;

    // The batch open on this picture cut to this clip, if any. One open on the picture under another clip is
    // set first, as what is drawn now lies over it.
    static PixelBatch* For(const PixelTarget& target);
    // Sets what the open batch holds, if one is open; it stays open.
    static void FlushOpen();

    // As PixelLines' Polyline and Lines, held back while a batch is open on the picture.
    static void Polyline(const PixelTarget& target, QRgb color, const QPoint* points, int count);
    static void Lines(const PixelTarget& target, QRgb color, const QLineF* lines, int count);

    // Holds back laying the area of a picture the target's size, of the same premultiplied pixels, onto the
    // target as it is (as a painter in source mode lays it); false, with nothing held, when no batch is open on
    // the target or the picture is not such a one. A copy of the picture is kept until it is laid.
    static bool Copy(const PixelTarget& target, const QImage& picture, const QRect& area);

    // Holds the rows back; `keep` keeps what they point into until they are blended.
    void AddSprite(const SpriteRows& rows, const QRect& extent, std::shared_ptr<const void> keep);
    void Flush();

private:
    struct SpriteItem {
        SpriteRows rows;
        QRect extent; // the rows with their padding
        std::shared_ptr<const void> keep;
    };
    struct PolylineItem {
        QRgb color;
        qsizetype first; // in points_
        int count;
    };
    // One of a drawLines call's lines, each held on its own so that a band walks only those that cross it.
    struct LineItem {
        QRgb color;
        QLineF line;
        int direction; // the one the line before it left
    };
    struct CopyItem {
        QImage picture;
        QRect area;
    };
    struct Item {
        int top, bottom; // the rows it may set
        std::variant<SpriteItem, PolylineItem, LineItem, CopyItem> what;
    };
    void Set(const QRect& band) const;

    std::optional<PixelTarget> target_;
    std::vector<Item> items_;
    std::vector<QPoint> points_;
    PixelBatch* outer_ = nullptr;
    bool joined_ = false; // to the batch open on the same picture, which holds what this one is given
};

} // namespace Game::SymbolGenerator
