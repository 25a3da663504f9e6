// The blend is the raster engine's own: d = s + d x (255 - alpha of s) / 255, each channel rounded as its
// BYTE_MUL rounds, so a pixel set here is the pixel drawImage sets. Eight pixels at a time where the processor
// has the vector instructions for it, one at a time elsewhere.
#include "symbology/Sprite.h"

#include "symbology/PixelTarget.h"

#include <algorithm>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define KORVANE_SPRITE_SIMD 1
#endif

namespace Game::SymbolGenerator {
namespace {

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

inline void BlendPixel(QRgb& d, QRgb s)
{
    if (s >= 0xff000000u)
        d = s;
    else if (s != 0)
        d = s + ByteMul(d, qAlpha(~s));
}

// Each row's pixels are followed by clear ones up to a whole number of groups of eight. A clear pixel blended
// leaves its destination as it was, so the padding may be blended wherever the clip allows.
constexpr int Padded(int length)
{
    return (length + 7) & ~7;
}

// Where a blend sets pixels and reads them from, and how many.
struct Span {
    QRgb* d;
    const QRgb* s;
    int n;
};

// The part of a row's first `length` pixels inside the clip; false when none of it is.
inline bool ClipRow(const SpriteRows& rows, const SpriteRows::Row& row, int length, Span& span)
{
    const int y = rows.topLeft.y() + row.y;
    if (y < rows.clip.top() || y > rows.clip.bottom())
        return false;
    const int first = rows.topLeft.x() + row.left;
    const int left = std::max(first, rows.clip.left());
    const int right = std::min(first + length - 1, rows.clip.right());
    if (left > right)
        return false;
    span = {rows.target.Row(y) + left, rows.pixels + row.offset + (left - first), right - left + 1};
    return true;
}

#ifdef KORVANE_SPRITE_SIMD

// Eight pixels blended at once; a clear source pixel leaves its destination as it was, an opaque one replaces
// it, as the scalar blend does, so no lane needs a test of its own.
__attribute__((target("avx2"))) inline __m256i Blend8(__m256i source, __m256i dest)
{
    const __m256i redBlue = _mm256_set1_epi32(0x00ff00ff), half = _mm256_set1_epi16(0x80);
    // 255 - alpha in both 16-bit halves of each pixel: the alpha byte of the inverted source, spread.
    const __m256i spread = _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1, //
                                            3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
    const __m256i inverse = _mm256_shuffle_epi8(_mm256_xor_si256(source, _mm256_set1_epi32(-1)), spread);
    __m256i ag = _mm256_mullo_epi16(_mm256_srli_epi16(dest, 8), inverse);
    __m256i rb = _mm256_mullo_epi16(_mm256_and_si256(dest, redBlue), inverse);
    ag = _mm256_add_epi16(_mm256_add_epi16(ag, _mm256_srli_epi16(ag, 8)), half);
    rb = _mm256_add_epi16(_mm256_add_epi16(rb, _mm256_srli_epi16(rb, 8)), half);
    const __m256i scaled = _mm256_or_si256(_mm256_andnot_si256(redBlue, ag), _mm256_srli_epi16(rb, 8));
    return _mm256_add_epi32(source, scaled);
}

// Every row in one call, each in whole groups of eight over its clear padding: a thousand tags are some sixty
// thousand short rows, where a call and a scalar tail per row would cost as much as the blend. Only a row cut
// by the clip ends in single pixels. (Masked loads and stores would need no padding, but are slow on some
// processors.)
__attribute__((target("avx2"))) void BlendRowsAvx2(const SpriteRows& rows)
{
    for (const SpriteRows::Row* row = rows.first; row != rows.last; ++row) {
        Span span;
        if (rows.inside) {
            const QPoint at = rows.topLeft + QPoint(row->left, row->y);
            span = {rows.target.Row(at.y()) + at.x(), rows.pixels + row->offset, Padded(row->length)};
        } else if (!ClipRow(rows, *row, Padded(row->length), span)) {
            continue;
        }
        int i = 0;
        for (; i + 8 <= span.n; i += 8) {
            auto* d = reinterpret_cast<__m256i*>(span.d + i);
            const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(span.s + i));
            _mm256_storeu_si256(d, Blend8(source, _mm256_loadu_si256(d)));
        }
        for (; i < span.n; ++i)
            BlendPixel(span.d[i], span.s[i]);
    }
}

#endif

void BlendRows(const SpriteRows& rows)
{
    for (const SpriteRows::Row* row = rows.first; row != rows.last; ++row) {
        Span span;
        if (ClipRow(rows, *row, row->length, span))
            for (int i = 0; i < span.n; ++i)
                BlendPixel(span.d[i], span.s[i]);
    }
}

using RowsBlend = void (*)(const SpriteRows&);

RowsBlend ChosenBlend()
{
#ifdef KORVANE_SPRITE_SIMD
    static const RowsBlend chosen = __builtin_cpu_supports("avx2") ? BlendRowsAvx2 : BlendRows;
    return chosen;
#else
    return BlendRows;
#endif
}

} // namespace

Sprite::Sprite(const QImage& image) : size_(image.size())
{
    if (image.devicePixelRatio() != 1.0 || image.format() != QImage::Format_ARGB32_Premultiplied) {
        picture_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        whole_ = true;
        return;
    }
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const QRgb* end = row + image.width();
        const QRgb* first = std::find_if(row, end, [](QRgb p) { return p != 0; });
        if (first == end)
            continue;
        const QRgb* last = end - 1;
        while (*last == 0)
            --last;
        const int length = int(last - first) + 1;
        rows_.push_back({y, int(first - row), length, qsizetype(pixels_.size())});
        pixels_.insert(pixels_.end(), first, last + 1);
        pixels_.resize(pixels_.size() + size_t(Padded(length) - length), 0);
        paddedWidth_ = std::max(paddedWidth_, rows_.back().left + Padded(length));
    }
}

const QImage& Sprite::Picture() const
{
    if (picture_.isNull() && !IsNull()) {
        picture_ = QImage(size_, QImage::Format_ARGB32_Premultiplied);
        picture_.fill(Qt::transparent);
        for (const Row& row : rows_)
            std::copy_n(pixels_.data() + row.offset, row.length,
                        reinterpret_cast<QRgb*>(picture_.scanLine(row.y)) + row.left);
    }
    return picture_;
}

void Sprite::Draw(QPainter& g, QPoint topLeft) const
{
    Draw(g, topLeft, PixelTarget::Of(g));
}

void Sprite::Draw(QPainter& g, QPoint topLeft, const std::optional<PixelTarget>& target) const
{
    if (IsNull())
        return;
    if (!target || whole_ || g.opacity() != 1.0) {
        g.drawImage(topLeft, Picture());
        return;
    }
    const QRect& clip = target->Clip();
    const bool inside = clip.contains(QRect(topLeft, QSize(paddedWidth_, size_.height())));
    ChosenBlend()({*target, clip, topLeft, rows_.data(), rows_.data() + rows_.size(), pixels_.data(), inside});
}

} // namespace Game::SymbolGenerator
