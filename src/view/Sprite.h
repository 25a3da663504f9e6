// A picture kept as the inked span of each of its rows, blended straight over a plain picture exactly as
// QPainter::drawImage blends it there (source over, premultiplied, pixel for pixel), and through the painter
// anywhere else. A tag's rows are half empty: a repaint of a thousand tags reads only what is inked. A picture
// in one colour, each pixel that colour times its coverage (text), keeps one byte of coverage per pixel: a
// repaint reads a quarter of the memory, and every pixel made again from its byte is the pixel it was.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <memory>
#include <optional>
#include <vector>

namespace Game::SymbolGenerator {

class PixelTarget;

// A sprite's rows laid with its top left corner at a point of a picture, cut to the clip: what a blend walks.
struct SpriteRows {
    struct Row {
        int y, left, length;
        qsizetype offset; // of its first pixel in the sprite's pixels, which run on, clear, to a multiple of eight
    };
    const PixelTarget* target;
    QRect clip;
    QPoint topLeft;
    const Row* first;
    const Row* last;
    const QRgb* pixels;     // the premultiplied pixels, or null for a picture kept as coverage
    const uchar* coverage;  // of the colour, one byte a pixel, when there are no pixels
    QRgb color;
    bool inside; // every row with its padding lies inside the clip
};

class Sprite {
public:
    Sprite() = default;
    // From a picture of premultiplied pixels; a picture of another pixel ratio is kept whole, for the painter.
    explicit Sprite(const QImage& image);

    bool IsNull() const { return size_.isEmpty(); }
    // Kept as the coverage of one colour rather than as pixels.
    bool IsCoverage() const { return ink_ && !ink_->coverage.empty(); }

    // Draws the picture with its top left corner at the point, as QPainter::drawImage(point, picture) would; into
    // the pixel batch open on the painter's picture, when there is one. Any point is safe: nothing is set outside
    // the painter's clip.
    void Draw(QPainter& g, QPoint topLeft) const;
    void Draw(QPainter& g, QPoint topLeft, const std::optional<PixelTarget>& target) const;

private:
    using Row = SpriteRows::Row;
    // What a blend reads, never changed once made: copies of a sprite, and a batch that has still to blend it,
    // share it.
    struct Ink {
        std::vector<Row> rows;
        std::vector<QRgb> pixels;
        std::vector<uchar> coverage; // in place of the pixels, of the colour
        QRgb color = 0;
    };
    const QImage& Picture() const;
    SpriteRows Rows(const PixelTarget* target, const QRect& clip, QPoint topLeft) const;

    QSize size_;
    int paddedWidth_ = 0; // of the rows with their padding, from the left edge
    std::shared_ptr<const Ink> ink_;
    bool whole_ = false;     // kept as the picture itself: another pixel ratio, drawn through the painter only
    mutable QImage picture_; // for the painter: the picture kept whole, or made again when needed
};

// Blends the rows into their target, cut to their clip, as Sprite::Draw blends them.
void BlendSpriteRows(const SpriteRows& rows);

} // namespace Game::SymbolGenerator
