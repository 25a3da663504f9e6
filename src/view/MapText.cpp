#include "view/MapText.h"

#include "shell/NumberFormat.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace Game::Display {

namespace {
constexpr double YardsPerMile = 2025.37;
constexpr double MetresPerMile = 1852;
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

void FillLabelBox(QPainter& painter, const QRectF& box)
{
    if (!ShowLabelBackground)
        return;
    QColor fill = Colors::BackgroundColor.ToQColor();
    fill.setAlpha(128);
    painter.fillRect(box, fill);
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
