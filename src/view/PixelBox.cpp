// Boxes set straight into the picture, pixel for pixel as the raster engine fills them: the labels' boxes are
// many and small, and the painter's set-up per fill costs more than the fill.
#include "view/PixelBox.h"

#include "view/PixelTarget.h"

#include <algorithm>
#include <cmath>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define KORVANE_BOX_SIMD 1
#endif

namespace Game::SymbolGenerator {
namespace {

// The colour as the raster engine lays it down, premultiplied at its own sixteen-bit precision: taken from the
// painter once per colour, as the labels' boxes all share one.
QRgb Premultiplied(const QColor& color)
{
    thread_local quint64 lastColor = 0;
    thread_local QRgb lastPixel = 0;
    thread_local bool known = false;
    const quint64 key = color.rgba64();
    if (!known || key != lastColor) {
        QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
        pixel.fill(Qt::transparent);
        QPainter g(&pixel);
        g.fillRect(QRect(0, 0, 1, 1), color);
        g.end();
        lastColor = key;
        lastPixel = reinterpret_cast<const QRgb*>(pixel.constBits())[0];
        known = true;
    }
    return lastPixel;
}

// One translucent colour laid over a row: d = s + d x keep / 255 per channel, one pixel at a time.
void BlendRowScalar(QRgb* row, QRgb* end, QRgb source, uint keep)
{
    for (; row != end; ++row)
        *row = source + ByteMul(*row, keep);
}

#ifdef KORVANE_BOX_SIMD

// The same arithmetic eight pixels at a time, then four, the last few one at a time: the boxes' rows are short,
// so their ends matter.
__attribute__((target("avx2"))) void BlendRowAvx2(QRgb* row, QRgb* end, QRgb source, uint keep)
{
    const __m256i redBlue = _mm256_set1_epi32(0x00ff00ff), half = _mm256_set1_epi16(0x80);
    const __m256i factor = _mm256_set1_epi16(short(keep)), sources = _mm256_set1_epi32(int(source));
    for (; end - row >= 8; row += 8) {
        auto* d = reinterpret_cast<__m256i*>(row);
        const __m256i dest = _mm256_loadu_si256(d);
        __m256i ag = _mm256_mullo_epi16(_mm256_srli_epi16(dest, 8), factor);
        __m256i rb = _mm256_mullo_epi16(_mm256_and_si256(dest, redBlue), factor);
        ag = _mm256_add_epi16(_mm256_add_epi16(ag, _mm256_srli_epi16(ag, 8)), half);
        rb = _mm256_add_epi16(_mm256_add_epi16(rb, _mm256_srli_epi16(rb, 8)), half);
        const __m256i scaled = _mm256_or_si256(_mm256_andnot_si256(redBlue, ag), _mm256_srli_epi16(rb, 8));
        _mm256_storeu_si256(d, _mm256_add_epi32(sources, scaled));
    }
    if (end - row >= 4) {
        auto* d = reinterpret_cast<__m128i*>(row);
        const __m128i dest = _mm_loadu_si128(d);
        __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(dest, 8), _mm256_castsi256_si128(factor));
        __m128i rb = _mm_mullo_epi16(_mm_and_si128(dest, _mm256_castsi256_si128(redBlue)),
                                     _mm256_castsi256_si128(factor));
        ag = _mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), _mm256_castsi256_si128(half));
        rb = _mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), _mm256_castsi256_si128(half));
        const __m128i scaled =
            _mm_or_si128(_mm_andnot_si128(_mm256_castsi256_si128(redBlue), ag), _mm_srli_epi16(rb, 8));
        _mm_storeu_si128(d, _mm_add_epi32(_mm256_castsi256_si128(sources), scaled));
        row += 4;
    }
    for (; row != end; ++row)
        *row = source + ByteMul(*row, keep);
}

#endif

using RowBlend = void (*)(QRgb*, QRgb*, QRgb, uint);

RowBlend ChosenBlend()
{
#ifdef KORVANE_BOX_SIMD
    static const RowBlend chosen = __builtin_cpu_supports("avx2") ? BlendRowAvx2 : BlendRowScalar;
    return chosen;
#else
    return BlendRowScalar;
#endif
}

} // namespace

bool SetBox(QPainter& painter, const QRectF& box, const QColor& color)
{
    if (painter.opacity() != 1.0 || painter.testRenderHint(QPainter::Antialiasing) || !(box.width() >= 0) ||
        !(box.height() >= 0) || !(std::abs(box.left()) < 1e6 && std::abs(box.top()) < 1e6 &&
                                  box.width() < 1e6 && box.height() < 1e6))
        return false;
    const auto target = PixelTarget::Of(painter);
    if (!target)
        return false;
    const int x1 = qRound(box.left()), y1 = qRound(box.top());
    const int x2 = qRound(box.left() + box.width()), y2 = qRound(box.top() + box.height());
    const QRect pixels = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)) & target->Clip();
    if (pixels.isEmpty())
        return true;
    const QRgb source = Premultiplied(color);
    const uint keep = 255 - qAlpha(source);
    if (source == 0 && keep == 255)
        return true;
    const RowBlend blend = ChosenBlend();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        QRgb* row = target->Row(y) + pixels.left();
        QRgb* const end = row + pixels.width();
        if (keep == 0)
            std::fill(row, end, source);
        else
            blend(row, end, source, keep);
    }
    return true;
}

} // namespace Game::SymbolGenerator
