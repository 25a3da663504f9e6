#include "view/ScaleBar.h"

#include "shell/NumberFormat.h"
#include "view/DisplaySettings.h"
#include "view/Grid.h"
#include "view/ScreenTransform.h"

#include <QPainter>
#include <cmath>

namespace Game::Display {
namespace {

constexpr int BarTop = 25, BarHeight = 15, LabelHeight = 25, NumberWidth = 50;

double UsableScale(double scale)
{
    return std::isfinite(scale) && scale > 0 ? scale : 1.0;
}

void DrawLabel(QPainter& painter, const QRect& box, int align, const QString& text)
{
    // Larger display scales outgrow the boxes; the text is shown whole rather than cut.
    painter.drawText(box, align | Qt::AlignVCenter | Qt::TextDontClip, text);
}

} // namespace

std::optional<ScaleBarLayout> ScaleBarNow(const QLocale& locale)
{
    const std::optional<double> segment = ScaleBarSegmentInForce();
    if (!segment)
        return std::nullopt;
    ScaleBarLayout bar;
    bar.SegmentMiles = *segment;
    bar.SegmentWidth = int(*segment * double(EffectiveZoom()));
    const int w = bar.SegmentWidth;
    for (int i = 0; i < 4; ++i)
        bar.Segments.at(std::size_t(i)) = QRect(ScaleBarLayout::Left + i * w, BarTop, w, BarHeight);
    const int end = ScaleBarLayout::Left + 4 * w;
    bar.ZeroLabel = QRect(ScaleBarLayout::Left, 0, 20, LabelHeight);
    bar.MiddleLabel = QRect(bar.Segments[2].left() - NumberWidth / 2, 0, NumberWidth, LabelHeight);
    bar.EndLabel = QRect(end - NumberWidth / 2, 0, NumberWidth, LabelHeight);
    bar.UnitLabel = QRect(ScaleBarLayout::Left, BarTop + BarHeight, 4 * w, LabelHeight);
    bar.MiddleText = Shell::FormatNumber(2 * *segment, QStringLiteral("0.##"), locale);
    bar.EndText = Shell::FormatNumber(4 * *segment, QStringLiteral("0.##"), locale);
    bar.Size = QSize(end + 20, ScaleBarLayout::Height);
    bar.FontPoints = 12 * UsableScale(SymbolScale);
    return bar;
}

void DrawScaleBar(QPainter& painter, const ScaleBarLayout& bar)
{
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), bar.Size), Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    for (std::size_t i = 0; i < bar.Segments.size(); ++i) {
        const QRect& r = bar.Segments[i];
        painter.setBrush(i % 2 == 0 ? Qt::white : Qt::black);
        painter.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    QFont font = painter.font();
    font.setPointSizeF(bar.FontPoints);
    font.setBold(false);
    painter.setFont(font);
    DrawLabel(painter, bar.ZeroLabel, Qt::AlignLeft, QStringLiteral("0"));
    DrawLabel(painter, bar.MiddleLabel, Qt::AlignHCenter, bar.MiddleText);
    DrawLabel(painter, bar.EndLabel, Qt::AlignHCenter, bar.EndText);
    DrawLabel(painter, bar.UnitLabel, Qt::AlignHCenter, QStringLiteral("Nautical Miles"));
    painter.restore();
}

} // namespace Game::Display
