#include "view/DepthKey.h"

#include "view/Colors.h"
#include "view/DisplaySettings.h"
#include "view/MapText.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace Game::Display {
namespace {

const QString Title = QStringLiteral("WATER DEPTH KEY");

// The design is made for the display scale 1.0; every length grows with the scale, cut to whole pixels.
struct Scaled {
    double s;
    int operator()(int design) const { return int(double(design) * s); }
};

// The width a text needs in the font, with a pixel to spare on each side.
int Needed(const QFont& font, const QString& text)
{
    return int(std::ceil(TextWidth(font, text))) + 2;
}

} // namespace

DepthKeyLayout DepthKeyNow()
{
    const double s = std::isfinite(SymbolScale) && SymbolScale > 0 ? SymbolScale : 1.0;
    const Scaled at{s};
    DepthKeyLayout key;
    key.FontPoints = 12 * s;
    for (std::size_t band = 0; band < key.Labels.size(); ++band)
        key.Labels[band] = qsizetype(band) < DepthLabels.size() ? DepthLabels.at(qsizetype(band)) : QString();
    // The design's boxes, widened where a text needs more: the title in bold, the longest band name.
    const QFont plain = PanelFont(key.FontPoints, false);
    int namesWidth = at(100);
    for (const QString& label : key.Labels)
        namesWidth = std::max(namesWidth, Needed(plain, label));
    // The title keeps its place; only its box grows.
    key.Title = QRect(5, 5, std::max(at(155), Needed(PanelFont(key.FontPoints, true), Title)), at(20));
    constexpr std::array<int, 5> rowTops{25, 44, 63, 82, 101};
    for (std::size_t band = 0; band < rowTops.size(); ++band) {
        const int top = at(rowTops[band]);
        key.Swatches[band] = QRect(at(5), top, at(50), at(20));
        key.Names[band] = QRect(at(60), top, namesWidth, at(20));
        key.Colors[band] = Colors::DepthColor(int(band) + 1)->ToQColor();
    }
    const int width = std::max({at(165), key.Title.right() + 1 + 5, key.Names[0].right() + 1 + at(5)});
    key.Size = QSize(width, at(127));
    key.Title.setWidth(width - 10); // centred over the whole card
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
    // The fonts the layout measured with, so every text fits its box.
    painter.setFont(PanelFont(key.FontPoints, true));
    painter.drawText(key.Title, Qt::AlignCenter | Qt::TextDontClip, Title);
    painter.setFont(PanelFont(key.FontPoints, false));
    for (std::size_t band = 0; band < key.Names.size(); ++band)
        painter.drawText(key.Names[band], Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, key.Labels[band]);
    painter.restore();
}

} // namespace Game::Display
