#include "canvas/FloatingPanels.h"

#include <algorithm>

namespace Game::Display {

QRect KeepInside(const QRect& panel, QSize canvas)
{
    // Right and bottom first, so that a panel too large for the canvas ends at its left and top.
    const int left = std::max(0, std::min(panel.left(), canvas.width() - panel.width()));
    const int top = std::max(0, std::min(panel.top(), canvas.height() - panel.height()));
    return QRect(QPoint(left, top), panel.size());
}

} // namespace Game::Display
