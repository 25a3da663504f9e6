#include "view/MapText.h"

#include "shell/NumberFormat.h"
#include "symbology/PixelTarget.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Game::Display {

namespace {
constexpr double YardsPerMile = 2025.37;
constexpr double MetresPerMile = 1852;

// The colour as the raster engine lays it down, premultiplied at its own precision: taken from the painter once
// per colour, as the labels' boxes all share one.
QRgb Premultiplied(const QColor& color)
{
    static QRgb lastColor = 0, lastPixel = 0;
    static bool known = false;
    if (!known || color.rgba() != lastColor) {
        QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
        pixel.fill(Qt::transparent);
        QPainter g(&pixel);
        g.fillRect(QRect(0, 0, 1, 1), color);
        g.end();
        lastColor = color.rgba();
        lastPixel = reinterpret_cast<const QRgb*>(pixel.constBits())[0];
        known = true;
    }
    return lastPixel;
}

// Each of the four channels times `a` out of 255, rounded as the raster engine's source over rounds them.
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

// One translucent colour laid over a row: d = s + d x keep / 255 per channel. Four pixels at a time with the
// same arithmetic where the processor has the vector instructions for it.
void BlendRow(QRgb* row, QRgb* end, QRgb source, uint keep)
{
#ifdef __SSE2__
    const __m128i redBlue = _mm_set1_epi32(0x00ff00ff), half = _mm_set1_epi16(0x80);
    const __m128i factor = _mm_set1_epi16(short(keep)), sources = _mm_set1_epi32(int(source));
    for (; end - row >= 4; row += 4) {
        auto* d = reinterpret_cast<__m128i*>(row);
        const __m128i dest = _mm_loadu_si128(d);
        __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(dest, 8), factor);
        __m128i rb = _mm_mullo_epi16(_mm_and_si128(dest, redBlue), factor);
        ag = _mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half);
        rb = _mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), half);
        const __m128i scaled = _mm_or_si128(_mm_andnot_si128(redBlue, ag), _mm_srli_epi16(rb, 8));
        _mm_storeu_si128(d, _mm_add_epi32(sources, scaled));
    }
#endif
    for (; row != end; ++row)
        *row = source + ByteMul(*row, keep);
}

// Sets the box into the picture as the painter's fillRect would without antialiasing: the corners rounded to the
// nearest pixel, the box cut to the clip, the colour laid over each pixel source over. False when the painter must
// fill it.
bool SetBox(QPainter& painter, const QRectF& box, const QColor& color)
{
    if (painter.opacity() != 1.0 || painter.testRenderHint(QPainter::Antialiasing) || !(box.width() >= 0) ||
        !(box.height() >= 0) || !(std::abs(box.left()) < 1e6 && std::abs(box.top()) < 1e6 &&
                                  box.width() < 1e6 && box.height() < 1e6))
        return false;
    const auto target = SymbolGenerator::PixelTarget::Of(painter);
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
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        QRgb* row = target->Row(y) + pixels.left();
        QRgb* const end = row + pixels.width();
        if (keep == 0)
            std::fill(row, end, source);
        else
            BlendRow(row, end, source, keep);
    }
    return true;
}
} // namespace

QFont MapFont(const QPainter& painter, double pixels)
{
    QFont font = painter.font();
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setBold(false);
    return font;
}

double TextWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

double TextHeight(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, 1000, 1e6), Qt::TextWordWrap, text).height();
}

bool FillBox(QPainter& painter, const QRectF& box, const QColor& color)
{
    if (SetBox(painter, box, color))
        return true;
    painter.fillRect(box, color);
    return false;
}

void FillLabelBox(QPainter& painter, const QRectF& box)
{
    if (!ShowLabelBackground)
        return;
    QColor fill = Colors::BackgroundColor.ToQColor();
    fill.setAlpha(128);
    FillBox(painter, box, fill);
}

void DrawBearingRangeLines(QPainter& painter, QPointF under, double gap, const QString& bearing,
                           const QString& range)
{
    const QFont& font = painter.font();
    const double f = font.pixelSize();
    const double wB = TextWidth(font, bearing), hB = TextHeight(font, bearing);
    const double wR = TextWidth(font, range), hR = TextHeight(font, range);
    const double top = under.y() + gap;
    painter.setPen(QPen(Colors::CursorColor.Opaque().ToQColor(), 1));
    FillLabelBox(painter, QRectF(under.x() - wB / 2 - 5, top, wB + 10, hB));
    painter.drawText(QPointF(under.x() - wB / 2, top + f), bearing);
    FillLabelBox(painter, QRectF(under.x() - wR / 2 - 5, top + hB, wR + 10, hR));
    painter.drawText(QPointF(under.x() - wR / 2, top + f + hB), range);
}

QString BearingText(double degrees, const QLocale& locale)
{
    return Shell::FormatNumber(degrees, QStringLiteral("000.#"), locale) + QStringLiteral(" deg");
}

QString RangeText(double nauticalMiles, int unitOfDistance, const QLocale& locale)
{
    switch (unitOfDistance) {
    case UnitNauticalMiles:
        return Shell::FormatNumber(nauticalMiles, QStringLiteral("0.0"), locale) + QStringLiteral(" nmi");
    case UnitYards:
        return Shell::FormatNumber(nauticalMiles * YardsPerMile, QStringLiteral("#,##0"), locale) +
               QStringLiteral(" yds");
    case UnitMeters:
        return Shell::FormatNumber(nauticalMiles * MetresPerMile, QStringLiteral("#,##0"), locale) +
               QStringLiteral(" m");
    default:
        return {};
    }
}

} // namespace Game::Display
