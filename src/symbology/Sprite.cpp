// The blend is the raster engine's own: d = s + d x (255 - alpha of s) / 255, each channel rounded as its
// BYTE_MUL rounds, so a pixel set here is the pixel drawImage sets. Eight pixels at a time where the processor
// has the vector instructions for it (skipped when all eight are clear, copied when all are opaque), one at a
// time elsewhere.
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

#ifdef KORVANE_SPRITE_SIMD

__attribute__((target("avx2"))) void BlendRowAvx2(QRgb* d, const QRgb* s, int n)
{
    const __m256i alphaMask = _mm256_set1_epi32(int(0xff000000)), redBlue = _mm256_set1_epi32(0x00ff00ff);
    const __m256i half = _mm256_set1_epi16(0x80), ones = _mm256_set1_epi32(-1);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        if (_mm256_testz_si256(source, source))
            continue;
        if (uint(_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(source, alphaMask), alphaMask))) ==
            0xffffffffu) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), source);
            continue;
        }
        const __m256i dest = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        __m256i inverse = _mm256_srli_epi32(_mm256_xor_si256(source, ones), 24);
        inverse = _mm256_or_si256(inverse, _mm256_slli_epi32(inverse, 16));
        __m256i ag = _mm256_mullo_epi16(_mm256_srli_epi16(dest, 8), inverse);
        __m256i rb = _mm256_mullo_epi16(_mm256_and_si256(dest, redBlue), inverse);
        ag = _mm256_add_epi16(_mm256_add_epi16(ag, _mm256_srli_epi16(ag, 8)), half);
        rb = _mm256_add_epi16(_mm256_add_epi16(rb, _mm256_srli_epi16(rb, 8)), half);
        const __m256i scaled = _mm256_or_si256(_mm256_andnot_si256(redBlue, ag), _mm256_srli_epi16(rb, 8));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_add_epi32(source, scaled));
    }
    for (; i < n; ++i) // in this function's own encoding: no switch between the two kinds of vector code
        BlendPixel(d[i], s[i]);
}

#endif

void BlendRow(QRgb* d, const QRgb* s, int n)
{
    for (int i = 0; i < n; ++i)
        BlendPixel(d[i], s[i]);
}

using RowBlend = void (*)(QRgb*, const QRgb*, int);

RowBlend ChosenBlend()
{
#ifdef KORVANE_SPRITE_SIMD
    static const RowBlend chosen = __builtin_cpu_supports("avx2") ? BlendRowAvx2 : BlendRow;
    return chosen;
#else
    return BlendRow;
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
        rows_.push_back({y, int(first - row), int(last - first) + 1, qsizetype(pixels_.size())});
        pixels_.insert(pixels_.end(), first, last + 1);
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
    const RowBlend blend = ChosenBlend();
    for (const Row& row : rows_) {
        const int y = topLeft.y() + row.y;
        if (y < clip.top() || y > clip.bottom())
            continue;
        const int left = std::max(topLeft.x() + row.left, clip.left());
        const int right = std::min(topLeft.x() + row.left + row.length - 1, clip.right());
        if (left > right)
            continue;
        blend(target->Row(y) + left, pixels_.data() + row.offset + (left - topLeft.x() - row.left), right - left + 1);
    }
}

} // namespace Game::SymbolGenerator
