// The blend is the raster engine's own: d = s + d x (255 - alpha of s) / 255, each channel rounded as its
// BYTE_MUL rounds, so a pixel set here is the pixel drawImage sets. Eight pixels at a time where the processor
// has the vector instructions for it, one at a time elsewhere.
#include "view/Sprite.h"

#include "view/PixelBatch.h"
#include "view/PixelTarget.h"

#include <algorithm>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define KORVANE_SPRITE_SIMD 1
#endif

namespace Game::SymbolGenerator {
namespace {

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

// Where a blend sets pixels, where in the sprite it reads them from, and how many.
struct Span {
    QRgb* d;
    qsizetype s;
    int n;
};

// The source pixel at an index of the sprite: kept, or made from its coverage of the colour.
inline QRgb SourcePixel(const SpriteRows& rows, qsizetype i)
{
    if (rows.pixels)
        return rows.pixels[i];
    const uint a = rows.coverage[i];
    return a == 255 ? rows.color : ByteMul(rows.color, a);
}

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
    span = {rows.target->Row(y) + left, row.offset + (left - first), right - left + 1};
    return true;
}

// A row of any length cut to the clip, or a whole padded row when the sprite lies inside it.
inline bool RowSpan(const SpriteRows& rows, const SpriteRows::Row& row, int length, Span& span)
{
    if (!rows.inside)
        return ClipRow(rows, row, length, span);
    const QPoint at = rows.topLeft + QPoint(row.left, row.y);
    span = {rows.target->Row(at.y()) + at.x(), row.offset, length};
    return true;
}

#ifdef KORVANE_SPRITE_SIMD

// Eight pixels blended at once given 255 - alpha of each in both 16-bit halves of its lane; a clear source pixel
// leaves its destination as it was, an opaque one replaces it, as the scalar blend does, so no lane needs a
// test of its own.
__attribute__((target("avx2"))) inline __m256i Blend8(__m256i source, __m256i inverse, __m256i dest)
{
    const __m256i redBlue = _mm256_set1_epi32(0x00ff00ff), half = _mm256_set1_epi16(0x80);
    __m256i ag = _mm256_mullo_epi16(_mm256_srli_epi16(dest, 8), inverse);
    __m256i rb = _mm256_mullo_epi16(_mm256_and_si256(dest, redBlue), inverse);
    ag = _mm256_add_epi16(_mm256_add_epi16(ag, _mm256_srli_epi16(ag, 8)), half);
    rb = _mm256_add_epi16(_mm256_add_epi16(rb, _mm256_srli_epi16(rb, 8)), half);
    const __m256i scaled = _mm256_or_si256(_mm256_andnot_si256(redBlue, ag), _mm256_srli_epi16(rb, 8));
    return _mm256_add_epi32(source, scaled);
}

// Eight premultiplied pixels over the destination: 255 - alpha is the alpha byte of the inverted source, spread.
__attribute__((target("avx2"))) inline __m256i BlendPixels8(__m256i source, __m256i dest)
{
    const __m256i spread = _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1, //
                                            3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
    const __m256i inverse = _mm256_shuffle_epi8(_mm256_xor_si256(source, _mm256_set1_epi32(-1)), spread);
    return Blend8(source, inverse, dest);
}

// Eight coverage bytes of the colour over the destination. Each byte is spread to both 16-bit halves of its
// lane; the colour times it, rounded as ByteMul rounds each channel, is the pixel the coverage was taken from.
__attribute__((target("avx2"))) inline __m256i BlendCoverage8(const uchar* bytes, __m256i colorAg, __m256i colorRb,
                                                              __m256i dest)
{
    const __m256i spread = _mm256_setr_epi8(0, -1, 0, -1, 1, -1, 1, -1, 2, -1, 2, -1, 3, -1, 3, -1, //
                                            4, -1, 4, -1, 5, -1, 5, -1, 6, -1, 6, -1, 7, -1, 7, -1);
    const __m256i both = _mm256_broadcastq_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes)));
    const __m256i a16 = _mm256_shuffle_epi8(both, spread);
    const __m256i redBlue = _mm256_set1_epi32(0x00ff00ff), half = _mm256_set1_epi16(0x80);
    __m256i ag = _mm256_mullo_epi16(colorAg, a16);
    __m256i rb = _mm256_mullo_epi16(colorRb, a16);
    ag = _mm256_add_epi16(_mm256_add_epi16(ag, _mm256_srli_epi16(ag, 8)), half);
    rb = _mm256_add_epi16(_mm256_add_epi16(rb, _mm256_srli_epi16(rb, 8)), half);
    const __m256i source = _mm256_or_si256(_mm256_andnot_si256(redBlue, ag), _mm256_srli_epi16(rb, 8));
    return Blend8(source, _mm256_xor_si256(a16, redBlue), dest);
}

// Every row in one call, each in whole groups of eight over its clear padding: a thousand tags are some sixty
// thousand short rows, where a call and a scalar tail per row would cost as much as the blend. Only a row cut
// by the clip ends in single pixels. (Masked loads and stores would need no padding, but are slow on some
// processors.)
template <bool Coverage>
__attribute__((target("avx2"))) void BlendRowsAvx2(const SpriteRows& rows)
{
    const __m256i colorAg = _mm256_set1_epi32(int((rows.color >> 8) & 0x00ff00ff));
    const __m256i colorRb = _mm256_set1_epi32(int(rows.color & 0x00ff00ff));
    for (const SpriteRows::Row* row = rows.first; row != rows.last; ++row) {
        Span span;
        if (!RowSpan(rows, *row, Padded(row->length), span))
            continue;
        int i = 0;
        for (; i + 8 <= span.n; i += 8) {
            auto* d = reinterpret_cast<__m256i*>(span.d + i);
            const __m256i dest = _mm256_loadu_si256(d);
            if constexpr (Coverage)
                _mm256_storeu_si256(d, BlendCoverage8(rows.coverage + span.s + i, colorAg, colorRb, dest));
            else
                _mm256_storeu_si256(
                    d, BlendPixels8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows.pixels + span.s + i)), dest));
        }
        for (; i < span.n; ++i)
            BlendPixel(span.d[i], SourcePixel(rows, span.s + i));
    }
}

#endif

void BlendRows(const SpriteRows& rows)
{
    for (const SpriteRows::Row* row = rows.first; row != rows.last; ++row) {
        Span span;
        if (RowSpan(rows, *row, row->length, span))
            for (int i = 0; i < span.n; ++i)
                BlendPixel(span.d[i], SourcePixel(rows, span.s + i));
    }
}

using RowsBlend = void (*)(const SpriteRows&);

RowsBlend ChosenBlend(bool coverage)
{
#ifdef KORVANE_SPRITE_SIMD
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        return coverage ? BlendRowsAvx2<true> : BlendRowsAvx2<false>;
#endif
    (void)coverage;
    return BlendRows;
}

// The one colour every pixel is made of, each pixel that colour times its alpha, as text is drawn; none when
// a pixel differs (a box behind the text, a second colour) or no pixel is opaque to show the colour.
std::optional<QRgb> CoverageColor(const std::vector<QRgb>& pixels)
{
    const auto opaque = std::find_if(pixels.begin(), pixels.end(), [](QRgb p) { return qAlpha(p) == 255; });
    if (opaque == pixels.end())
        return std::nullopt;
    const QRgb color = *opaque;
    for (const QRgb p : pixels)
        if (p != ByteMul(color, qAlpha(p)))
            return std::nullopt;
    return color;
}

} // namespace

Sprite::Sprite(const QImage& image) : size_(image.size())
{
    if (image.devicePixelRatio() != 1.0 || image.format() != QImage::Format_ARGB32_Premultiplied) {
        picture_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        whole_ = true;
        return;
    }
    auto ink = std::make_shared<Ink>();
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
        ink->rows.push_back({y, int(first - row), length, qsizetype(ink->pixels.size())});
        ink->pixels.insert(ink->pixels.end(), first, last + 1);
        ink->pixels.resize(ink->pixels.size() + size_t(Padded(length) - length), 0);
        paddedWidth_ = std::max(paddedWidth_, ink->rows.back().left + Padded(length));
    }
    if (const std::optional<QRgb> color = CoverageColor(ink->pixels)) {
        ink->color = *color;
        ink->coverage.resize(ink->pixels.size());
        std::transform(ink->pixels.begin(), ink->pixels.end(), ink->coverage.begin(),
                       [](QRgb p) { return uchar(qAlpha(p)); });
        std::vector<QRgb>().swap(ink->pixels);
    } else {
        ink->pixels.shrink_to_fit();
    }
    ink_ = std::move(ink);
}

const QImage& Sprite::Picture() const
{
    if (picture_.isNull() && !IsNull()) {
        picture_ = QImage(size_, QImage::Format_ARGB32_Premultiplied);
        picture_.fill(Qt::transparent);
        const SpriteRows rows = Rows(nullptr, {}, {});
        for (const Row& row : ink_->rows) {
            QRgb* line = reinterpret_cast<QRgb*>(picture_.scanLine(row.y)) + row.left;
            for (int i = 0; i < row.length; ++i)
                line[i] = SourcePixel(rows, row.offset + i);
        }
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
        PixelBatch::FlushOpen(); // what the painter draws lies over what the batch holds
        g.drawImage(topLeft, Picture());
        return;
    }
    const QRect& clip = target->Clip();
    // Cut wide first, as the corner may lie anywhere an int reaches: what is left lies near the clip, inside the
    // picture, where no sum below overflows.
    const qint64 left = topLeft.x(), top = topLeft.y();
    if (left > clip.right() || top > clip.bottom() || left + paddedWidth_ <= clip.left() ||
        top + size_.height() <= clip.top())
        return;
    SpriteRows rows = Rows(&*target, clip, topLeft);
    const QRect extent(topLeft, QSize(paddedWidth_, size_.height()));
    if (PixelBatch* batch = PixelBatch::For(*target)) {
        batch->AddSprite(rows, extent, ink_);
        return;
    }
    rows.inside = clip.contains(extent);
    BlendSpriteRows(rows);
}

SpriteRows Sprite::Rows(const PixelTarget* target, const QRect& clip, QPoint topLeft) const
{
    const bool coverage = IsCoverage();
    return {target,
            clip,
            topLeft,
            ink_->rows.data(),
            ink_->rows.data() + ink_->rows.size(),
            coverage ? nullptr : ink_->pixels.data(),
            coverage ? ink_->coverage.data() : nullptr,
            ink_->color,
            false};
}

void BlendSpriteRows(const SpriteRows& rows)
{
    ChosenBlend(rows.coverage != nullptr)(rows);
}

} // namespace Game::SymbolGenerator
