// Text beside a symbol: the painters set only the size and bold, never the face; a block of lines is drawn with
// the first line's baseline at the given point and each further line one line spacing below.
#pragma once

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QStringList>

namespace Game::SymbolGenerator::TextBlock {

// Sets the painter's font to the size in pixels with bold off, keeping its face.
void UseFont(QPainter& g, int pixels);

// The height of a block of this many lines as the font lays them out.
double Height(const QFontMetricsF& metrics, qsizetype lines);
// The width of the widest line.
double Width(const QFontMetricsF& metrics, const QStringList& lines);

void Draw(QPainter& g, const QPointF& baseline, const QStringList& lines, const QFontMetricsF& metrics);

// The box under a label: the map's background colour at 25 % transparency.
void FillBackground(QPainter& g, const QRectF& box);

} // namespace Game::SymbolGenerator::TextBlock
