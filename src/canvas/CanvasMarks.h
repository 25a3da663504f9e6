// What the map canvas draws itself besides the other subsystems' layers: the square around the selected unit
// and the banner that names the unit being copied.
#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace Game::Unit {
class CUnit;
}

namespace Game::Display {

struct FrameSnapshot;

// The square around the selected unit's symbol box, with a margin of the pen width plus 3 pixels; its outline
// lies inside the rectangle.
QRectF SelectionSquare(const FrameSnapshot& frame);
void DrawSelectionSquare(QPainter& g, const FrameSnapshot& frame);

// "Copying unit TN 1234  Alpha  (3x Frigate)": the name and the class only when set, the count only above 1.
QString CopyBannerText(const Unit::CUnit& unit);
// The banner in the top left corner over a half-transparent box; throws when no unit is kept.
void DrawCopyBanner(QPainter& g, const FrameSnapshot& frame);

} // namespace Game::Display
