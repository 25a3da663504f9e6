// The screen transform: plain arithmetic on the view of DisplaySettings, allocation-free for the painters.
#include "view/ScreenTransform.h"

#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"
#include "view/Cursor.h"
#include "view/DisplaySettings.h"
#include "view/SelectedUnitPoint.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Display {
namespace {

// 2147483647 is exact in a double, so comparing against it admits no value that an int cannot
// hold.
constexpr double MostPixel = double(std::numeric_limits<int>::max());

// A point that is no pixel fails each painter call alike: a repeating failure of the paint.
int NoPixel(const char* where)
{
    Shell::PaintFailures().Failed(where);
    return 0;
}

// A whole offset from a real one, cut toward zero; throws when it is no pixel.
int ToOffset(double value)
{
    Shell::Check(std::isfinite(value) && std::fabs(value) <= MostPixel, "offset out of range");
    return int(value);
}

} // namespace

int GetScreenX(double x)
{
    const double v = x * double(EffectiveZoom()) + double(OffsetX);
    // Negated so that a NaN, which fails the comparison, also ends here before the cast to int.
    if (!(std::fabs(v) <= MostPixel))
        return NoPixel("Game.Display.GetScreenX");
    return int(v);
}

int GetScreenY(double y)
{
    const double v = -y * double(EffectiveZoom()) + double(OffsetY);
    if (!(std::fabs(v) <= MostPixel))
        return NoPixel("Game.Display.GetScreenY");
    return int(v);
}

QPointF CalcScreenPoint(const QPointF& position)
{
    const double z = double(EffectiveZoom());
    return QPointF(position.x() * z + double(OffsetX), -position.y() * z + double(OffsetY));
}

QPointF CalcWorldPoint(const QPointF& screen)
{
    const double z = double(EffectiveZoom());
    // The inverse of CalcScreenPoint: at zoom 4 and OffsetX 500, x 10 maps to 540, and (540 - 500)
    // / 4 gives 10 back.
    return QPointF((screen.x() - double(OffsetX)) / z, (double(OffsetY) - screen.y()) / z);
}

void UpdateOffsetX(int pixels)
{
    // Summed as doubles, so a pan past the int range throws in ToOffset before OffsetX is
    // assigned, instead of overflowing.
    Shell::Guarded("Game.Display.UpdateOffsetX", [&] { OffsetX = ToOffset(double(OffsetX) + double(pixels)); });
}

void UpdateOffsetY(int pixels)
{
    Shell::Guarded("Game.Display.UpdateOffsetY", [&] { OffsetY = ToOffset(double(OffsetY) + double(pixels)); });
}

void ResetCenter(QSize canvas)
{
    Shell::Guarded("Game.Display.ResetCenter", [&] {
        OffsetX = ToOffset(double(canvas.width()) / 2);
        OffsetY = ToOffset(double(canvas.height()) / 2);
    });
}

void ResetCenter()
{
    ResetCenter(CanvasSize);
}

void CenterOnScreenPoint(double sx, double sy, QSize canvas)
{
    Shell::Guarded("Game.Display.CenterOnScreenPoint", [&] {
        // Both shifts are converted before either is applied, so an sy out of range leaves OffsetX
        // alone too. On a canvas 1000 wide, sx 700 gives -200.
        const int dx = ToOffset(-(sx - double(canvas.width()) / 2));
        const int dy = ToOffset(-(sy - double(canvas.height()) / 2));
        UpdateOffsetX(dx);
        UpdateOffsetY(dy);
    });
}

int ClampZoom(long long zoom)
{
    // Clamped while still wide, since narrowing first could wrap a large value into the range.
    return int(std::clamp<long long>(zoom, MinZoom, MaxZoom));
}

int GridIndexForZoom(int zoom)
{
    int n = 0;
    // Zoom 5 passes 1, 2 and 4 and stops at 8, giving 3; the cap of 8 matches MaxZoom, 256.
    while (n < 8 && (1 << n) < zoom)
        ++n;
    return n;
}

int EffectiveZoom()
{
    return ClampZoom(ZoomScale);
}

void ChangeZoom(int zoom, int width, int height)
{
    Shell::Guarded("Game.Display.ChangeZoom", [&] {
        const int z = ClampZoom(zoom);
        const double halfW = double(width) / 2, halfH = double(height) / 2;
        // The cursor or the unit is first panned to the middle at the old zoom; with neither, the
        // offsets stay.
        if (ShowCursor) {
            OffsetX = ToOffset(double(OffsetX) - (double(Cursor::ScreenX) - halfW));
            OffsetY = ToOffset(double(OffsetY) - (double(Cursor::ScreenY) - halfH));
        } else if (const std::optional<QPointF> unit = SelectedUnitPoint()) {
            const int sx = GetScreenX(unit->x()), sy = GetScreenY(unit->y());
            OffsetX = ToOffset(double(OffsetX) - (double(sx) - halfW));
            OffsetY = ToOffset(double(OffsetY) - (double(sy) - halfH));
        }
        // The world point now in the middle, taken before ZoomScale changes: with halfW 500,
        // OffsetX 300 and zoom 2, x is 100.
        const double current = double(EffectiveZoom());
        const double x = (halfW - double(OffsetX)) / current;
        const double y = (double(OffsetY) - halfH) / current;
        ZoomScale = z;
        // GetScreenX already uses the new zoom: at 4 it gives 700, so OffsetX becomes 100 and x
        // lands on 500 again.
        OffsetX = ToOffset(double(OffsetX) - (double(GetScreenX(x)) - halfW));
        OffsetY = ToOffset(double(OffsetY) - (double(GetScreenY(y)) - halfH));
        GridLineIndex = GridIndexForZoom(z);
    });
}

} // namespace Game::Display
