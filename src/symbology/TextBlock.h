// Text beside a symbol: the painters set only the size and bold, never the face; a block of lines is drawn with
// the first line's baseline at the given point and each further line one line spacing below. A block once laid
// out and rasterised is kept and copied onto the map from then on: shaping and glyph blending of a thousand tags
// every repaint would not fit in a tick of the fastest move speed.
#pragma once

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace Game::SymbolGenerator::TextBlock {

// A font's metrics and the figures every block asks for, read once: each read of them costs a font lookup.
struct Fonts {
    explicit Fonts(const QFont& font);
    QFontMetricsF metrics;
    double height;
    double lineSpacing;
    double ascent;
};

// The figures of the font, remembered for the last font asked about (a layer draws its texts in one font).
const Fonts& FontsOf(const QFont& font);

// Sets the painter's font to the size in pixels with bold off, keeping its face.
void UseFont(QPainter& g, int pixels);

// Sets the pen QPainter::setPen(color) sets, unless the painter holds it already (a layer writes its texts in
// one colour: a new pen per text is the dearest part of a text already rasterised).
void UsePen(QPainter& g, const QColor& color);

// The text as a block shows it: the text itself, unless it is too long to show (a text read from a file may be of
// any length), then its first lines, each cut to what a screen can hold. Every function below measures and
// draws this text.
QString Shown(const QString& text);

// Lines of a text whose lines are separated by "\n".
int LineCount(const QString& text);
// The height of a block of this many lines as the font lays them out.
double Height(const Fonts& fonts, int lines);
// The width of the widest line.
double Width(const Fonts& fonts, const QString& text);

// Draws the text in the painter's font and pen colour, the first baseline at the point rounded to whole pixels.
void Draw(QPainter& g, const QPointF& baseline, const QString& text, const Fonts& fonts);

// The box under a label: the map's background colour at 25 % transparency.
void FillBackground(QPainter& g, const QRectF& box);

// Forgets the rasterised blocks (tests).
void ClearCache();
// How many blocks have been laid out and rasterised since the program started (tests).
qsizetype RasterisedSoFar();

} // namespace Game::SymbolGenerator::TextBlock
