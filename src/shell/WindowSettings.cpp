#include "shell/WindowSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::WindowSettings {
QRectF DepthKeyBounds = FirstDepthKeyBounds;
QRectF ScaleBarBounds = FirstScaleBarBounds;
QRectF MainWindowBounds(20, 20, 1125, 850);
bool IsMaximized = false;

namespace {
// Stored values are checked on reading; this only keeps the arithmetic below inside int.
int WholePixels(double value)
{
    constexpr double Most = 1 << 24;
    return std::isfinite(value) ? int(std::lround(std::clamp(value, -Most, Most))) : 0;
}

qint64 Overlap(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

// Distance squared from the point to the nearest point of the rectangle.
qint64 DistanceSquared(const QPoint& p, const QRect& r)
{
    const qint64 dx = p.x() < r.left() ? r.left() - p.x() : p.x() > r.right() ? p.x() - r.right() : 0;
    const qint64 dy = p.y() < r.top() ? r.top() - p.y() : p.y() > r.bottom() ? p.y() - r.bottom() : 0;
    return dx * dx + dy * dy;
}

QRect ScreenFor(const QRect& window, const QList<QRect>& screens)
{
    QRect best = screens.first();
    qint64 bestOverlap = 0;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const QRect& screen : screens) {
        const qint64 overlap = Overlap(window, screen);
        const qint64 distance = DistanceSquared(window.center(), screen);
        if (overlap > bestOverlap || (bestOverlap == 0 && overlap == 0 && distance < bestDistance)) {
            best = screen;
            bestOverlap = overlap;
            bestDistance = distance;
        }
    }
    return best;
}

// The start that puts a span of `length` inside [low, low + room): flush with `low` when it does not fit.
int Inside(int start, int length, int low, int room)
{
    return std::max(low, std::min(start, low + room - length));
}
} // namespace

QRect OnScreen(const QRectF& bounds, QSize minimum, const QList<QRect>& screens, const QMargins& frame)
{
    minimum = minimum.expandedTo(QSize(1, 1));
    QRect window(WholePixels(bounds.left()), WholePixels(bounds.top()), WholePixels(bounds.width()),
                 WholePixels(bounds.height()));
    window.setSize(window.size().expandedTo(minimum));
    if (screens.isEmpty())
        return window;
    const QRect screen = ScreenFor(window, screens).marginsRemoved(frame);
    window.setSize(window.size().boundedTo(screen.size()).expandedTo(minimum));
    window.moveTo(Inside(window.left(), window.width(), screen.left(), screen.width()),
                  Inside(window.top(), window.height(), screen.top(), screen.height()));
    return window;
}

} // namespace Game::WindowSettings

namespace Game {
QRectF HelpWindowBounds(10, 10, 600, 800);
} // namespace Game
