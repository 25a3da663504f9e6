#include "symbology/TextBlock.h"

#include "view/Colors.h"

#include <algorithm>

namespace Game::SymbolGenerator::TextBlock {

void UseFont(QPainter& g, int pixels)
{
    const QFont& current = g.font();
    if (current.pixelSize() == pixels && !current.bold())
        return;
    QFont font = current;
    font.setPixelSize(std::max(1, pixels));
    font.setBold(false);
    g.setFont(font);
}

double Height(const QFontMetricsF& metrics, qsizetype lines)
{
    return lines <= 0 ? 0 : metrics.height() + double(lines - 1) * metrics.lineSpacing();
}

double Width(const QFontMetricsF& metrics, const QStringList& lines)
{
    double width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

void Draw(QPainter& g, const QPointF& baseline, const QStringList& lines, const QFontMetricsF& metrics)
{
    QPointF point = baseline;
    for (const QString& line : lines) {
        if (!line.isEmpty())
            g.drawText(point, line);
        point.ry() += metrics.lineSpacing();
    }
}

void FillBackground(QPainter& g, const QRectF& box)
{
    QColor color = Display::Colors::BackgroundColor.ToQColor();
    color.setAlphaF(color.alphaF() * 0.75f);
    g.fillRect(box, color);
}

} // namespace Game::SymbolGenerator::TextBlock
