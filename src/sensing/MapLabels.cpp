/*
 * Measures and draws map labels in one font scaled with the symbols.
 */
#include "sensing/MapLabels.h"

#include "view/MapText.h"

#include <cmath>

namespace Game::Sensing {
namespace {

// Sets the painter's font to a whole pixel size but returns the unrounded one: a scale of 1.3 asks
// for 16 and returns 15.6.
double UseLabelFont(QPainter& g, const Frame& frame)
{
    const double pixels = 12 * frame.symbolScale;
    SymbolGenerator::TextBlock::UseFont(g, int(std::lround(pixels)));
    return pixels;
}

} // namespace

LabelWriter::LabelWriter(QPainter& g, const Frame& frame)
    : g_(g), pixels_(UseLabelFont(g, frame)), scale_(frame.symbolScale), fonts_(g.font())
{
}

QSizeF LabelWriter::Measure(const QString& text)
{
    // Text alone is a sufficient key because fonts_ is fixed when the writer is made.
    auto found = sizes_.constFind(text);
    if (found == sizes_.cend()) {
        const double height =
            fonts_.metrics.boundingRect(QRectF(0, 0, 1000, 1e6), Qt::TextWordWrap, text).height();
        found = sizes_.insert(text, QSizeF(fonts_.metrics.horizontalAdvance(text), height));
    }
    return *found;
}

void LabelWriter::Write(const QRectF& rect, const QSizeF& measured, const QString& text, const QColor& color)
{
    // The rectangle's left and top are the label's centre point: left 100 with a measured width of
    // 40 starts the box at 80.
    const double left = rect.left() - measured.width() / 2;
    Display::FillLabelBox(g_, QRectF(left, rect.top() - measured.height() / 2, rect.width(), rect.height()));
    g_.setPen(color);
    const QPointF baseline(left, rect.top() + pixels_ / 2 - 2 * scale_);
    SymbolGenerator::TextBlock::Draw(g_, baseline, text, fonts_);
}

} // namespace Game::Sensing
