// The picture behind a painter, when the unit layers may set its pixels themselves: a 32-bit picture of
// premultiplied or opaque pixels that the painter paints on untransformed, source over, cut to one rectangle at
// most. What is set there must be what the painter would have set: the setters follow its rules to the pixel.
//
// Its clip always lies inside the picture, and the picture is at most MostSide pixels a side: a setter that
// keeps to the clip never writes outside the picture, and whole pixel coordinates near the picture never come
// near the limits of an int.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <optional>

namespace Game::SymbolGenerator {

class PixelTarget {
public:
    // The painter's picture, or none when the painter must do the drawing (another device, a transform, another
    // composition mode, a clip that is not one rectangle, a picture shared with a copy).
    static std::optional<PixelTarget> Of(const QPainter& g);

    // Whether a line the painter would now draw with a solid pen of this colour and width is one the raster
    // engine sets with its fast pen: one pixel wide, opaque, at full strength, without antialiasing.
    static bool IsPlainLine(const QPainter& g, const QColor& color, int width);

    // Larger pictures are left to the painter.
    static constexpr int MostSide = 16384;

    QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }
    // The picture's rectangle, where the engine cuts lines before it walks them.
    const QRect& Device() const { return device_; }
    // Where pixels may be set: the picture cut to the painter's clip.
    const QRect& Clip() const { return clip_; }
    // The same picture with its clip cut to the rectangle as well (empty: nothing may be set).
    PixelTarget CutTo(const QRect& rect) const { return PixelTarget(bits_, stride_, device_, clip_ & rect, premultiplied_); }
    // Of premultiplied pixels, rather than opaque ones.
    bool Premultiplied() const { return premultiplied_; }

private:
    PixelTarget(uchar* bits, qsizetype stride, QRect device, QRect clip, bool premultiplied)
        : bits_(bits), stride_(stride), device_(device), clip_(clip & device), premultiplied_(premultiplied)
    {
        if (clip_.isEmpty())
            clip_ = QRect(); // (0, 0) to (-1, -1): every test against it fails
    }

    uchar* bits_;
    qsizetype stride_;
    QRect device_;
    QRect clip_;
    bool premultiplied_;
};

// Each of the four channels of a premultiplied pixel times `a` out of 255, rounded as the raster engine's source
// over rounds them.
inline QRgb ByteMul(QRgb x, uint a)
{
    uint t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

} // namespace Game::SymbolGenerator
