// Symbol sheets and pictures at the size they are drawn: a 65-pixel cell becomes SymbolSize x SymbolScale pixels
// once per sheet and size, so every unit is a plain copy of its cell from the cached sheet, never a scaled copy.
#pragma once

#include <QImage>

namespace Game::SymbolGenerator {

// Nominal size of a sheet cell or symbol picture, in pixels.
inline constexpr int CellPixels = 65;

// The picture with every 65-pixel cell turned into `cell` pixels; the picture itself when cell is 65.
const QImage& ScaledSheet(const QImage& picture, int cell);

} // namespace Game::SymbolGenerator
