// Symbol sheets and pictures at the size they are drawn: a 65-pixel cell becomes SymbolSize x SymbolScale pixels
// once per sheet and size, so every unit is a plain copy of its cell from the cached sheet, never a scaled copy.
#pragma once

#include <QImage>
#include <QPainter>

namespace Game::SymbolGenerator {

// Nominal size of a sheet cell or symbol picture, in pixels.
inline constexpr int CellPixels = 65;

// The picture with every 65-pixel cell turned into `cell` pixels of a device with that pixel ratio (sharp on a
// high-density screen); the picture itself when that is 65 device pixels at ratio 1.
const QImage& ScaledSheet(const QImage& picture, int cell, qreal pixelRatio = 1);

// The cell's size in pixels of the device: what a scaled sheet's cells measure.
int DeviceCell(int cell, qreal pixelRatio);

// The pixel ratio of the device a painter paints on.
qreal PixelRatioOf(const QPainter& g);

} // namespace Game::SymbolGenerator
