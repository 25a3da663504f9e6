/*
 * Supplies the fonts, text measures, label boxes and readout strings that map painters share.
 * DrawBearingRangeLines measures and spaces its two lines with whatever font the painter already
 * holds, so the caller sets that font first. Its boxes go through FillLabelBox, which may draw
 * nothing, and then FillBox. The readout functions format the number in the given locale and
 * append the unit.
 */
#include "view/MapText.h"

#include "model/RangeBearing.h"
#include "shell/NumberFormat.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"
#include "view/PixelBox.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace Game::Display {

QFont MapFont(const QPainter& painter, double pixels)
{
    QFont font = painter.font();
    // Qt refuses a pixel size of zero or less, so a tiny scale such as 0.4 still gives 1.
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setBold(false);
    return font;
}

QFont PanelFont(double points, bool bold)
{
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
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
    // The painter's own fill is the fallback, used only when SetBox reports that it did not set
    // the pixels.
    if (SymbolGenerator::SetBox(painter, box, color))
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
    // pixelSize() is -1 for a font sized in points, so the painter needs a pixel-sized font here,
    // such as MapFont gives.
    const double f = font.pixelSize();
    const double wB = TextWidth(font, bearing), hB = TextHeight(font, bearing);
    const double wR = TextWidth(font, range), hR = TextHeight(font, range);
    const double top = under.y() + gap;
    painter.setPen(QPen(Colors::CursorColor.Opaque().ToQColor(), 1));
    FillLabelBox(painter, QRectF(under.x() - wB / 2 - 5, top, wB + 10, hB));
    // drawText takes the baseline, hence the added font size: with a point at y 100, gap 10 and
    // 12-pixel font, the box starts at 110 and the baseline is 122.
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
