// Sprites laid over one picture in order, blended together when the batch ends: the picture is cut into bands of
// rows, and each band is blended on a thread of its own, every sprite in the order it was laid. A pixel lies in
// one band only and gets its sprites in their order, so it ends as it would have one sprite at a time. A
// thousand tags are mostly waiting on memory, and several threads wait on it side by side.
//
// A batch is open on its picture from its making to its end, on the thread that paints. Only a run of drawing
// that lays sprites and nothing else on that picture opens one (the painter's own drawing would land beneath
// sprites laid before it); a sprite drawn through the painter ends it first.
#pragma once

#include "symbology/PixelTarget.h"
#include "symbology/Sprite.h"

#include <memory>
#include <optional>
#include <vector>

namespace Game::SymbolGenerator {

class SpriteBatch {
public:
    // Opens a batch on the painter's picture; with none (the painter does the drawing) nothing is held back.
    explicit SpriteBatch(const std::optional<PixelTarget>& target);
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    // The batch open on this picture, cut to this clip, if any.
    static SpriteBatch* OpenOn(const PixelTarget& target);
    // Blends what the open batch holds, if one is open; it stays open.
    static void FlushOpen();

    // Holds the rows back; `keep` keeps what they point into until they are blended.
    void Add(const SpriteRows& rows, const QRect& extent, std::shared_ptr<const void> keep);
    void Flush();

private:
    struct Item {
        SpriteRows rows;
        QRect extent; // the rows with their padding
        std::shared_ptr<const void> keep;
    };
    void Blend(const QRect& band) const;

    std::optional<PixelTarget> target_;
    std::vector<Item> items_;
    SpriteBatch* outer_ = nullptr;
};

} // namespace Game::SymbolGenerator
