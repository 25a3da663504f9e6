// The labels of bearings and arcs on the map: text 12 x the symbol scale, each text measured once and kept. A
// label's rectangle, the one tested for overlap and recorded, has its top-left corner at the label's anchor,
// while the text and its background box are centred on the anchor.
#pragma once

#include "symbology/SensingFrame.h"
#include "symbology/TextBlock.h"

#include <QHash>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace Game::Sensing {

class LabelWriter {
public:
    // Sets the painter's font to the label size.
    LabelWriter(QPainter& g, const Frame& frame);

    // The text's width and its height laid out in a width of 1000 pixels.
    QSizeF Measure(const QString& text);
    // The box under the label (when label backgrounds are on) and the text in the colour, both centred on the
    // rectangle's top-left corner; the baseline lies half the text size less 2 x the symbol scale below it.
    void Write(const QRectF& rect, const QSizeF& measured, const QString& text, const QColor& color);

private:
    QPainter& g_;
    double pixels_;
    double scale_;
    SymbolGenerator::TextBlock::Fonts fonts_;
    QHash<QString, QSizeF>& sizes_; // of this font, kept from one paint to the next
};

} // namespace Game::Sensing
