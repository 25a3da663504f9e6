#include "view/ScaleBar.h"

#include "shell/NumberFormat.h"
#include "view/DisplaySettings.h"
#include "view/Grid.h"
#include "view/MapText.h"
#include "view/ScreenTransform.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace Game::Display {
namespace {

// The design: the numbers in a row 25 pixels high, the bar under them 15 high, "Nautical Miles" under it.
constexpr int BarHeight = 15, LabelHeight = 25, NumberWidth = 50;

double UsableScale(double scale)
{
    return std::isfinite(scale) && scale > 0 ? scale : 1.0;
}

// A number's box: the design's width, or the text's when wider, centred on its mark.
QRect NumberBox(int mark, int textWidth, int height)
{
    const int width = std::max(NumberWidth, textWidth);
    return QRect(mark - width / 2, 0, width, height);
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
    bar.MiddleText = Shell::FormatNumber(2 * *segment, QStringLiteral("0.##"), locale);
    bar.EndText = Shell::FormatNumber(4 * *segment, QStringLiteral("0.##"), locale);
    bar.FontPoints = 12 * UsableScale(SymbolScale);
    // The design's boxes, wider and taller where the texts at the display scale need it; the panel holds them.
    const QFont font = PanelFont(bar.FontPoints);
    const auto needed = [&](const QString& text) { return int(std::ceil(TextWidth(font, text))) + 2; };
    const int rows = std::max(LabelHeight, int(std::ceil(QFontMetricsF(font).height())));
    const int w = bar.SegmentWidth;
    for (int i = 0; i < 4; ++i)
        bar.Segments.at(std::size_t(i)) = QRect(ScaleBarLayout::Left + i * w, rows, w, BarHeight);
    const int end = ScaleBarLayout::Left + 4 * w;
    bar.ZeroLabel = QRect(ScaleBarLayout::Left, 0, 20, rows);
    bar.MiddleLabel = NumberBox(bar.Segments[2].left(), needed(bar.MiddleText), rows);
    bar.EndLabel = NumberBox(end, needed(bar.EndText), rows);
    // Under the bar, centred on it; wider than a short bar, as far left as the panel's edge allows.
    const int unitWidth = std::max(4 * w, needed(QStringLiteral("Nautical Miles")));
    const int unitLeft = std::max(0, ScaleBarLayout::Left + 2 * w - unitWidth / 2);
    bar.UnitLabel = QRect(unitLeft, rows + BarHeight, unitWidth, rows);
    const int reach = std::max(end + (needed(bar.EndText) + 1) / 2, bar.UnitLabel.right() + 1);
    bar.Size = QSize(std::max(end + 20, reach + 2), 2 * rows + BarHeight);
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
    painter.setFont(PanelFont(bar.FontPoints));
    DrawLabel(painter, bar.ZeroLabel, Qt::AlignLeft, QStringLiteral("0"));
    DrawLabel(painter, bar.MiddleLabel, Qt::AlignHCenter, bar.MiddleText);
    DrawLabel(painter, bar.EndLabel, Qt::AlignHCenter, bar.EndText);
    DrawLabel(painter, bar.UnitLabel, Qt::AlignHCenter, QStringLiteral("Nautical Miles"));
    painter.restore();
}

} // namespace Game::Display
