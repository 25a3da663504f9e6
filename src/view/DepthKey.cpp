#include "view/DepthKey.h"

#include "view/Colors.h"
#include "view/DisplaySettings.h"

#include <QPainter>
#include <cmath>

namespace Game::Display {
namespace {

// The design is made for the display scale 1.0; every length grows with the scale, cut to whole pixels.
struct Scaled {
    double s;
    int operator()(int design) const { return int(double(design) * s); }
};

} // namespace

DepthKeyLayout DepthKeyNow()
{
    const double s = std::isfinite(SymbolScale) && SymbolScale > 0 ? SymbolScale : 1.0;
    const Scaled at{s};
    DepthKeyLayout key;
    key.Size = QSize(at(165), at(127));
    // The title keeps its place; only its box grows.
    key.Title = QRect(5, 5, at(155), at(20));
    constexpr std::array<int, 5> rowTops{25, 44, 63, 82, 101};
    for (std::size_t band = 0; band < rowTops.size(); ++band) {
        const int top = at(rowTops[band]);
        key.Swatches[band] = QRect(at(5), top, at(50), at(20));
        key.Names[band] = QRect(at(60), top, at(100), at(20));
        key.Colors[band] = Colors::DepthColor(int(band) + 1)->ToQColor();
        key.Labels[band] = qsizetype(band) < DepthLabels.size() ? DepthLabels.at(qsizetype(band)) : QString();
    }
    key.FontPoints = 12 * s;
    return key;
}

void DrawDepthKey(QPainter& painter, const DepthKeyLayout& key)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(QRect(QPoint(0, 0), key.Size)).adjusted(0.5, 0.5, -0.5, -0.5));
    for (std::size_t band = 0; band < key.Swatches.size(); ++band) {
        painter.setBrush(key.Colors[band]);
        painter.drawRect(QRectF(key.Swatches[band]).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    QFont font = painter.font();
    font.setPointSizeF(key.FontPoints);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(key.Title, Qt::AlignCenter | Qt::TextDontClip, QStringLiteral("WATER DEPTH KEY"));
    font.setBold(false);
    painter.setFont(font);
    for (std::size_t band = 0; band < key.Names.size(); ++band)
        painter.drawText(key.Names[band], Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, key.Labels[band]);
    painter.restore();
}

} // namespace Game::Display
