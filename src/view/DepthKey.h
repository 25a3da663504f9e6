// The water depth key that floats over the map: a white card titled "WATER DEPTH KEY" with one row per depth
// band, a swatch of the band's colour and its name, the whole grown by the display scale. Laid out from the
// display settings and the colours, painted by its panel.
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

class QPainter;

namespace Game::Display {

struct DepthKeyLayout {
    QSize Size; // the card fills the panel
    QRect Title;
    std::array<QRect, 5> Swatches, Names;
    std::array<QColor, 5> Colors;
    std::array<QString, 5> Labels;
    double FontPoints = 12;
};

// The key for the display scale, the depth colours and the depth band names in force (a band without a name
// shows none). The boxes have the design's sizes grown by the scale, and are wider where the font needs more room
// for the title or a name, the card with them.
DepthKeyLayout DepthKeyNow();

// Paints the panel's face at the painter's origin.
void DrawDepthKey(QPainter& painter, const DepthKeyLayout& key);

} // namespace Game::Display
