#include "symbology/MapLabels.h"

#include "view/MapText.h"

#include <cmath>

namespace Game::Sensing {
namespace {

double UseLabelFont(QPainter& g, const Frame& frame)
{
    const double pixels = 12 * frame.symbolScale;
    SymbolGenerator::TextBlock::UseFont(g, int(std::lround(pixels)));
    return pixels;
}

// Measuring a text shapes it, which costs more than drawing it from the text cache: the sizes of the last font
// are kept, as labels change far less often than the map is painted.
QHash<QString, QSizeF>& SizesOf(const QFont& font)
{
    constexpr qsizetype MostSizes = 8192;
    static QFont last;
    static QHash<QString, QSizeF> sizes;
    if (!(font == last) || sizes.size() >= MostSizes) {
        last = font;
        sizes.clear();
    }
    return sizes;
}

} // namespace

LabelWriter::LabelWriter(QPainter& g, const Frame& frame)
    : g_(g), pixels_(UseLabelFont(g, frame)), scale_(frame.symbolScale), fonts_(g.font()), sizes_(SizesOf(g.font()))
{
}

QSizeF LabelWriter::Measure(const QString& text)
{
    auto found = sizes_.constFind(text);
    if (found == sizes_.cend()) {
        const QString shown = SymbolGenerator::TextBlock::Shown(text);
        const double height =
            fonts_.metrics.boundingRect(QRectF(0, 0, 1000, 1e6), Qt::TextWordWrap, shown).height();
        found = sizes_.insert(text, QSizeF(fonts_.metrics.horizontalAdvance(shown), height));
    }
    return *found;
}

void LabelWriter::Write(const QRectF& rect, const QSizeF& measured, const QString& text, const QColor& color)
{
    const double left = rect.left() - measured.width() / 2;
    Display::FillLabelBox(g_, QRectF(left, rect.top() - measured.height() / 2, rect.width(), rect.height()));
    SymbolGenerator::TextBlock::UsePen(g_, color);
    const QPointF baseline(left, rect.top() + pixels_ / 2 - 2 * scale_);
    SymbolGenerator::TextBlock::Draw(g_, baseline, text, fonts_);
}

} // namespace Game::Sensing
