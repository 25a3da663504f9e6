// What the direct pixel paths are tried with: a picture with guard rows and columns around it in the same
// memory, so a write outside it shows as a changed guard; and random coordinates that are now and then the
// extremes (far outside, the largest finite doubles, what is no number, infinities, ends of an int).
#pragma once

#include "view/PixelTarget.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <cmath>
#include <functional>
#include <optional>
#include <limits>
#include <random>
#include <vector>

namespace Testing {

// A picture of `size` inside a larger block of guard pixels, with its own row stride: rows before, after and
// between its pixels are guards too.
class GuardedPicture {
public:
    static constexpr int Guard = 24;
    static constexpr quint32 GuardPixel = 0x5a17c3e9;

    GuardedPicture(QSize size, QRgb fill)
        : size_(size), stride_(size.width() + 2 * Guard),
          memory_(std::size_t(stride_) * std::size_t(size.height() + 2 * Guard), GuardPixel)
    {
        QImage image = Image();
        image.fill(fill);
    }
    GuardedPicture(const GuardedPicture& other) : size_(other.size_), stride_(other.stride_), memory_(other.memory_) {}

    // The picture over the memory; painting on it writes there.
    QImage Image()
    {
        auto* first = reinterpret_cast<uchar*>(memory_.data() + std::size_t(Guard) * stride_ + Guard);
        return QImage(first, size_.width(), size_.height(), qsizetype(stride_) * 4, QImage::Format_ARGB32_Premultiplied);
    }
    // Whether every guard pixel is as it was.
    bool GuardsKept() const
    {
        for (int y = 0; y < size_.height() + 2 * Guard; ++y)
            for (int x = 0; x < stride_; ++x) {
                const bool inside = y >= Guard && y < Guard + size_.height() && x >= Guard && x < Guard + size_.width();
                if (!inside && memory_[std::size_t(y) * stride_ + x] != GuardPixel)
                    return false;
            }
        return true;
    }
    // The same pixels, guards included.
    bool operator==(const GuardedPicture& other) const { return memory_ == other.memory_; }
    // How many pixels of the picture differ from the other's.
    int Differing(const GuardedPicture& other) const
    {
        int count = 0;
        for (std::size_t i = 0; i < memory_.size(); ++i)
            count += memory_[i] != other.memory_[i];
        return count;
    }

private:
    QSize size_;
    int stride_;
    std::vector<quint32> memory_;
};

// Values far from the picture, past the limits of whole pixels, and no numbers at all.
inline const std::vector<double>& ExtremeValues()
{
    static const std::vector<double> values = {
        std::numeric_limits<double>::max(),      -std::numeric_limits<double>::max(),
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300, 1e18, -1e18, 3e9, -3e9, 2147483647.0,
        -2147483648.0, 1e6, -1e6, 40000, -40000, -0.0, 0.5, -0.5};
    return values;
}

// A coordinate for a picture `side` pixels across: mostly on or near it, now and then far out or extreme.
inline double AnyCoordinate(std::mt19937& random, int side)
{
    const int kind = std::uniform_int_distribution<int>(0, 9)(random);
    if (kind == 0) {
        const auto& extremes = ExtremeValues();
        return extremes[std::uniform_int_distribution<std::size_t>(0, extremes.size() - 1)(random)];
    }
    if (kind == 1)
        return std::uniform_real_distribution<double>(-1e5, 1e5)(random);
    if (kind == 2) // whole and half pixels, where rounding turns
        return std::uniform_int_distribution<int>(-8, 2 * (side + 8))(random) / 2.0 - 4;
    return std::uniform_real_distribution<double>(-8, side + 8)(random);
}

// A whole coordinate, now and then at the ends of an int.
inline int AnyWhole(std::mt19937& random, int side)
{
    static const int ends[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                               std::numeric_limits<int>::min() + 3, std::numeric_limits<int>::max() - 3,
                               -1000000000, 1000000000, -70000, 70000};
    const int kind = std::uniform_int_distribution<int>(0, 9)(random);
    if (kind == 0)
        return ends[std::uniform_int_distribution<int>(0, 7)(random)];
    if (kind == 1)
        return std::uniform_int_distribution<int>(-5000, 5000)(random);
    return std::uniform_int_distribution<int>(-8, side + 8)(random);
}

// A painter's clip for a picture of that size: none (null), one pixel, one outside the picture (nothing may be
// set), or a box across part of it.
inline QRect AnyClip(std::mt19937& random, QSize size)
{
    std::uniform_int_distribution<int> x(-10, size.width() + 5), y(-10, size.height() + 5), side(1, 40);
    switch (std::uniform_int_distribution<int>(0, 5)(random)) {
    case 0:
    case 1:
        return QRect();
    case 2:
        return QRect(std::uniform_int_distribution<int>(0, size.width() - 1)(random),
                     std::uniform_int_distribution<int>(0, size.height() - 1)(random), 1, 1);
    case 3:
        return QRect(size.width() + 3, 2, 5, 5);
    default:
        return QRect(x(random), y(random), side(random), side(random));
    }
}

// Paints on the picture through a painter cut to the clip (none when null).
inline void PaintOn(GuardedPicture& picture, const QRect& clip, const std::function<void(QPainter&)>& draw)
{
    QImage image = picture.Image();
    QPainter g(&image);
    if (!clip.isNull())
        g.setClipRect(clip);
    draw(g);
}

// Sets pixels straight into the picture through its target cut to the clip, as a band of a batch is cut; the
// painter is unclipped.
inline void SetOn(GuardedPicture& picture, const QRect& clip,
                  const std::function<void(QPainter&, const Game::SymbolGenerator::PixelTarget&)>& set)
{
    QImage image = picture.Image();
    QPainter g(&image);
    const std::optional<Game::SymbolGenerator::PixelTarget> target = Game::SymbolGenerator::PixelTarget::Of(g);
    if (target)
        set(g, clip.isNull() ? *target : target->CutTo(clip));
}

} // namespace Testing
