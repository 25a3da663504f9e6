/*
 * Copies the display and status settings into one Frame, so that the painters of a paint test
 * units and boxes against values that do not change midway. Frame::Current fills it, and Exists,
 * ShowsSideOf and Reaches only read it. The free functions work from their arguments alone.
 */
#include "symbology/SensingFrame.h"

#include "model/Status.h"
#include "model/Unit.h"
#include "shell/SameText.h"
#include "symbology/SymbolMetrics.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QPaintDevice>
#include <algorithm>
#include <cmath>

namespace Game::Sensing {
namespace {
constexpr double MostPixels = 1e6;
}

Frame Frame::Current(const QPainter& g)
{
    Frame frame;
    const auto metrics = SymbolGenerator::SymbolMetrics::Current();
    frame.showSide = Display::ShowSide;
    frame.showAll = Shell::SameText(frame.showSide, QStringLiteral("All"));
    frame.clock = Status::CurrentPositionTime;
    frame.referee = Status::IsRefereeMode;
    frame.friendSymbols = Display::UseFriendSymbols;
    frame.zoom = Display::EffectiveZoom();
    frame.symbolScale = metrics.scale;
    frame.thickness = metrics.thickness;
    frame.canvas = Display::CanvasSize;
    // Device size and boxes share coordinates only without a world transform; otherwise reach
    // stays empty and Reaches lets everything through.
    if (const QPaintDevice* device = g.device(); device && g.worldTransform().isIdentity()) {
        QRectF area(0, 0, device->width(), device->height());
        if (g.hasClipping())
            area &= g.clipBoundingRect();
        frame.reach = area;
    }
    return frame;
}

bool Frame::Exists(const Unit::CUnit& unit) const
{
    return unit.PositionTimeCreated <= clock && clock < unit.PositionTimeDeleted;
}

bool Frame::ShowsSideOf(const Unit::CUnit& unit) const
{
    return showAll || Shell::SameText(showSide, unit.Side);
}

bool Frame::Reaches(const QRectF& box) const
{
    if (!reach)
        return true;
    // Scale 1.5 and thickness 2 give 12 pixels. The margin is at least 4, so a level line's box,
    // which has no height, can still intersect.
    const double pen = 4 * std::max(1.0, symbolScale * thickness);
    return box.normalized().adjusted(-pen, -pen, pen, pen).intersects(*reach);
}

double WholePixels(double pixels)
{
    // std::clamp would hand NaN on unchanged.
    if (std::isnan(pixels))
        return 0;
    return std::trunc(std::clamp(pixels, -MostPixels, MostPixels));
}

QPointF CompassOffset(double radians, double pixels)
{
    return CompassLine(radians).Offset(pixels);
}

CompassLine::CompassLine(double radians) : sin_(std::sin(radians)), cos_(std::cos(radians)) {}

QPointF CompassLine::Offset(double pixels) const
{
    // Screen y grows downward, hence the minus: 10 pixels at 90 degrees give (10, 0), at 0 degrees
    // (0, -10).
    return QPointF(std::round(pixels * sin_), -std::round(pixels * cos_));
}

QColor WithTransparency(QColor color, int percent)
{
    // Scales the alpha already there: 0.5 at 50 percent becomes 0.25.
    color.setAlphaF(color.alphaF() * float(100 - std::clamp(percent, 0, 100)) / 100.0f);
    return color;
}

} // namespace Game::Sensing
