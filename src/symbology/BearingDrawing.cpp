// The wedge's arithmetic is the program's own: the shortened degree factor, the cut sector start, the rounded
// edge ends and the cut notch depth, so that a wedge lands on the same pixels it always has.
#include "symbology/BearingDrawing.h"

#include "model/Game.h"
#include "model/RangeBearing.h"
#include "model/Unit.h"
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"
#include "shell/SameText.h"
#include "symbology/MapLabels.h"
#include "symbology/SensingFrame.h"
#include "view/BandedFill.h"
#include "view/Colors.h"
#include "view/LabelOverlap.h"
#include "view/MapText.h"
#include "view/PixelLines.h"
#include "view/PixelTarget.h"
#include "view/ScreenTransform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Game::PassiveBearings {
namespace {

using Sensing::Frame;
using Shell::SameText;

// Past a half turn the notched wedge no longer shows a sector (at a full turn its edges meet and the notch points
// back): a wider beam is drawn as a half turn.
constexpr std::int64_t WidestBeam = 180;

// Every bearing of the type that the frame shows, units and bearings in list order. A beam width of zero or less
// gives no sector, so such a bearing is neither drawn nor labelled.
template <class Visit> void ForEachShown(const Frame& frame, const QString& type, Visit&& visit)
{
    for (const Unit::UnitPtr& holder : UnitArray) {
        Shell::Check(holder != nullptr, "missing unit");
        if (!frame.Exists(*holder) || !frame.ShowsSideOf(*holder))
            continue;
        for (const BearingPtr& bearing : holder->BearingArray) {
            Shell::Check(bearing != nullptr, "missing bearing");
            if (bearing->Type == type && bearing->IsInForce(frame.clock) && bearing->BeamWidth > 0)
                visit(*holder, *bearing);
        }
    }
}

// The colour of a bearing as the observer's side shows its emitter. "Friendly" and "Hostile" swap where the
// holder is Red and Red is seen in its own colour: the referee's view, or a Red player's without friend
// symbols. Any other value keeps the colour in force.
std::optional<QColor> BearingColor(const QString& showAsSide, const Unit::CUnit& holder, const Frame& frame)
{
    namespace C = Display::Colors;
    const bool redHolder = SameText(holder.Side, QStringLiteral("Red"));
    const bool swapped = redHolder && (frame.referee || !frame.friendSymbols);
    if (SameText(showAsSide, QStringLiteral("Friendly")))
        return (swapped ? C::RedForColor : C::BlueForColor).ToQColor();
    if (SameText(showAsSide, QStringLiteral("Hostile")))
        return (swapped ? C::BlueForColor : C::RedForColor).ToQColor();
    if (SameText(showAsSide, QStringLiteral("Neutral")))
        return C::NeutralForColor.ToQColor();
    if (SameText(showAsSide, QStringLiteral("Unknown")))
        return C::UnknownForColor.ToQColor();
    return std::nullopt;
}

struct Wedge {
    std::array<QPointF, 4> points; // apex, first edge end, notch, second edge end
    std::int64_t centre;           // whole degrees
};

Wedge WedgeOf(std::int64_t bearing, std::int64_t beamWidth, std::int64_t beamLength, int zoom, QPointF apex)
{
    const std::int64_t w = std::min(beamWidth, WidestBeam);
    const std::int64_t s = std::int64_t(std::trunc(double(bearing) / double(w))) * w;
    const double c = double(s) + double(w) / 2;
    const double sR = DegreesToRadians(double(s)), eR = DegreesToRadians(double(s + w)), cR = DegreesToRadians(c);
    const double r = Sensing::WholePixels(double(beamLength) * zoom);
    const QPointF e1 = Sensing::CompassOffset(sR, r), e2 = Sensing::CompassOffset(eR, r);
    const double k = std::trunc(CalcRange(e1.x(), e1.y(), e2.x(), e2.y()));
    const double r2 = std::trunc(r - std::tan(DegreesToRadians(30)) * (k / 2));
    const QPointF notch = Sensing::CompassOffset(cR, r2);
    return {{apex, apex + e1, apex + notch, apex + e2}, std::int64_t(std::trunc(RadiansToDegrees(cR)))};
}

QPointF ApexOf(const Unit::CUnit& holder)
{
    return QPointF(Display::GetScreenX(holder.Location.x()), Display::GetScreenY(holder.Location.y()));
}

QRectF BoxOf(const std::array<QPointF, 4>& points)
{
    double left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (const QPointF& p : points) {
        left = std::min(left, p.x()), right = std::max(right, p.x());
        top = std::min(top, p.y()), bottom = std::max(bottom, p.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The wedge's outline, a closed polygon. A one-pixel opaque outline on a plain picture is set straight into it,
// pixel for pixel as the painter strokes it: through the painter, setting up a stroke costs more than its pixels.
void Outline(QPainter& g, const std::array<QPointF, 4>& points, const QColor& color, double width,
             const std::optional<SymbolGenerator::PixelTarget>& target)
{
    using SymbolGenerator::PixelTarget;
    std::array<QPoint, 5> closed;
    bool plain = target && width == 1.0 && PixelTarget::IsPlainLine(g, color, 1);
    for (std::size_t i = 0; plain && i < points.size(); ++i) {
        closed.at(i) = points.at(i).toPoint();
        // Whole, distinct corners: a segment shorter than a pixel is walked otherwise in a closed polygon.
        plain = QPointF(closed.at(i)) == points.at(i) && (i == 0 || closed.at(i) != closed.at(i - 1));
    }
    if (plain && closed.at(3) != closed.at(0)) {
        closed.at(4) = closed.at(0);
        SymbolGenerator::PixelLines(*target, color.rgba64().toArgb32()).Polyline(closed.data(), int(closed.size()));
        return;
    }
    g.setPen(QPen(color, width));
    g.setBrush(Qt::NoBrush);
    g.drawPolygon(points.data(), int(points.size()));
}

} // namespace

void DrawBearings(QPainter& g, const QString& type)
{
    Shell::PaintFailures().Guard("Game.PassiveBearings.DrawBearings", [&] {
        const Frame frame = Frame::Current(g);
        const Display::SavedPainter saved(g);
        const auto target = SymbolGenerator::PixelTarget::Of(g);
        QColor color = g.pen().color();
        ForEachShown(frame, type, [&](const Unit::CUnit& holder, CBearing& bearing) {
            if (const std::optional<QColor> shown = BearingColor(bearing.ShowAsSide, holder, frame))
                color = *shown;
            bearing.Bearing = bearing.ObservedBearing();
            const Wedge wedge = WedgeOf(bearing.Bearing, bearing.BeamWidth, bearing.BeamLength, frame.zoom,
                                        ApexOf(holder));
            bearing.Bearing = wedge.centre;
            if (!frame.Reaches(BoxOf(wedge.points)))
                return;
            g.setPen(Qt::NoPen);
            g.setBrush(Sensing::WithTransparency(color, 90));
            Sensing::FillInBands(g, QPolygonF(QList<QPointF>(wedge.points.begin(), wedge.points.end())),
                                 frame.reach);
            Outline(g, wedge.points, color, frame.symbolScale, target);
        });
    });
}

void DrawLabels(QPainter& g, const QString& type)
{
    Shell::PaintFailures().Guard("Game.PassiveBearings.DrawLabels", [&] {
        const Frame frame = Frame::Current(g);
        const Display::SavedPainter saved(g);
        Sensing::LabelWriter writer(g, frame);
        QColor color = g.pen().color();
        ForEachShown(frame, type, [&](const Unit::CUnit& holder, const CBearing& bearing) {
            // Out along the centre line the wedge stored, from 100 pixels in steps of 3 up to 400.
            const Sensing::CompassLine direction(DegreesToRadians(double(bearing.Bearing)));
            const QPointF origin = ApexOf(holder);
            const QSizeF size = writer.Measure(bearing.Label);
            const QRectF rect = Display::PlaceLabel(
                100, [&](int n) { return QRectF(origin + direction.Offset(100 + 3 * n), size); });
            if (const std::optional<QColor> shown = BearingColor(bearing.ShowAsSide, holder, frame))
                color = *shown;
            writer.Write(rect, size, bearing.Label, color);
        });
    });
}

} // namespace Game::PassiveBearings
