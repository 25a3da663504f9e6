// Compass bearings run clockwise from north; Qt's angles run counter-clockwise from three o'clock, so a bearing b
// is Qt's 90 - b and a clockwise sweep is a negative one.
#include "symbology/ArcDrawing.h"

#include "model/Game.h"
#include "model/RangeBearing.h"
#include "model/Unit.h"
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"
#include "symbology/MapLabels.h"
#include "symbology/SensingFrame.h"
#include "view/BandedFill.h"
#include "view/LabelOverlap.h"
#include "view/MapText.h"
#include "view/PixelCircle.h"
#include "view/ScreenTransform.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Game::RangeGraphics {
namespace {

using Sensing::Frame;
using ArcList = std::vector<ArcPtr> Unit::CUnit::*;

// A sector wider than a full turn is drawn as one full turn.
double SweepOf(const CArc& arc)
{
    // There is no lower bound here; both callers ask only for arcs whose ArcAngle is above zero.
    // An angle of 400 gives 360.
    return std::min(arc.ArcAngle, 360.0);
}

// Sector angles are relative to the unit's course, so StartAngle 30 on course 90 begins at bearing
// 120. A unit that is not movable counts as heading north.
double CourseOf(const Unit::CUnit& unit)
{
    const auto* movable = dynamic_cast<const Unit::CMovableUnit*>(&unit);
    return movable ? movable->Course : 0;
}

// Has to run before any of these values is scaled or compared: a NaN ArcAngle, for one, fails the
// "> 0" test and would pass for a full circle.
void CheckNumbers(const Unit::CUnit& unit, const CArc& arc)
{
    const double values[] = {arc.MinRange, arc.MaxRange, arc.StartAngle, arc.ArcAngle, CourseOf(unit),
                             unit.Location.x(), unit.Location.y()};
    for (double v : values)
        Shell::Check(std::isfinite(v), "arc value is no number");
}

// The outline of one arc in screen pixels: a circle, or a closed sector path.
struct Shape {
    QPointF centre;
    double outer = 0, inner = 0; // whole pixels
    bool circle = true;
    QPainterPath sector;

    // The square around the full circle, even for a sector. It can keep a sector that lies out of
    // view but does not drop one for its direction, and taking the larger absolute radius keeps
    // the size from going negative.
    QRectF Bounds() const
    {
        const double reach = std::max(std::fabs(outer), std::fabs(inner));
        return QRectF(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach);
    }
    QRectF Square(double radius) const
    {
        return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    }
};

double QtAngle(double bearing)
{
    // fmod keeps the sign, so the result may be negative, which Qt accepts as a clockwise angle:
    // bearing 480 gives -390, then -30.
    return std::fmod(90 - bearing, 360.0);
}

// Runs from the inner start point out along the first edge, clockwise round the outer arc, in
// along the second edge and back counter-clockwise round the inner arc. At a full turn both edges
// lie on the same bearing, so the ring is closed by a radial line.
QPainterPath SectorPath(const Shape& s, double b1, double sweep, bool innerArc)
{
    const double b2 = b1 + sweep;
    const auto at = [&](double bearing, double pixels) {
        return s.centre + Sensing::CompassOffset(DegreesToRadians(bearing), pixels);
    };
    QPainterPath path;
    path.moveTo(at(b1, s.inner));
    path.lineTo(at(b1, s.outer));
    path.arcTo(s.Square(s.outer), QtAngle(b1), -sweep);
    path.lineTo(at(b2, s.inner));
    // With no minimum range both inner points fall on the centre and the sector is a plain wedge,
    // so there is no inner arc to add.
    if (innerArc)
        path.arcTo(s.Square(s.inner), QtAngle(b2), sweep);
    path.closeSubpath();
    return path;
}

Shape ShapeOf(const Unit::CUnit& unit, const CArc& arc, const Frame& frame)
{
    CheckNumbers(unit, arc);
    Shape s;
    s.centre = Display::CalcScreenPoint(unit.Location);
    // Radii are rounded to whole pixels once, here, so the fill, the outline and the bounds all
    // agree on them.
    s.outer = Sensing::WholePixels(arc.MaxRange * frame.zoom);
    s.inner = Sensing::WholePixels(arc.MinRange * frame.zoom);
    // A sector angle of zero or less means a full circle. Its inner radius still counts in Bounds
    // but is neither filled nor outlined.
    s.circle = !(arc.ArcAngle > 0);
    // SectorPath reads the centre and both radii from the shape, so they must be set by now. The
    // start may pass 360, as 330 on course 45 gives 375; QtAngle wraps it.
    if (!s.circle)
        s.sector = SectorPath(s, arc.StartAngle + CourseOf(unit), SweepOf(arc), arc.MinRange > 0);
    return s;
}

void Fill(QPainter& g, const Shape& s, const Frame& frame)
{
    // The band fill takes a polygon, so curves are flattened first. A circle is filled right to
    // its centre, whatever its MinRange.
    if (s.circle) {
        QPainterPath circle;
        circle.addEllipse(s.Square(s.outer));
        Sensing::FillInBands(g, circle.toFillPolygon(), frame.reach);
    } else {
        Sensing::FillInBands(g, s.sector.toFillPolygon(), frame.reach);
    }
}

// Strokes with the pen the caller has set. Only a circle can take the direct pixel route, and only
// when the painter offers a pixel target and the circle passes the plain test; otherwise the
// painter draws it.
void Outline(QPainter& g, const Shape& s, const QColor& color, int thickness,
             const std::optional<SymbolGenerator::PixelTarget>& target)
{
    if (!s.circle) {
        g.drawPath(s.sector);
        return;
    }
    const QRectF square = s.Square(s.outer);
    if (target && Sensing::IsPlainCircle(g, square, color, thickness))
        Sensing::SetCircle(*target, square, color.rgba64().toArgb32());
    else
        g.drawEllipse(square);
}

void DrawArc(QPainter& g, const Unit::CUnit& unit, const CArc& arc, const Frame& frame,
             const std::optional<SymbolGenerator::PixelTarget>& target)
{
    const Shape shape = ShapeOf(unit, arc, frame);
    // Tested before any painter state changes or filling, so an arc out of view costs only its
    // shape.
    if (!frame.Reaches(shape.Bounds()))
        return;
    const QColor color = arc.ArcColor.ToQColor();
    if (arc.IsFilled) {
        g.setPen(Qt::NoPen);
        g.setBrush(Sensing::WithTransparency(color, 94));
        Fill(g, shape, frame);
    }
    // The outline comes after the fill so that it lies on top. The fill left no pen and a
    // translucent brush: the pen must be set again, and the brush cleared or the outline call
    // would fill the shape a second time.
    g.setPen(QPen(color, frame.thickness));
    g.setBrush(Qt::NoBrush);
    Outline(g, shape, color, frame.thickness, target);
}

bool EndsInX(const QString& idNum)
{
    return idNum.endsWith(u'X', Qt::CaseInsensitive);
}

// The member pointer lets one walk serve both sensors and weapons. Sides are left to the visitor
// because arcs and labels apply different side rules.
template <class Visit> void ForEachVisibleArc(const Frame& frame, ArcList list, Visit&& visit)
{
    for (const Unit::UnitPtr& unit : UnitArray) {
        Shell::Check(unit != nullptr, "missing unit");
        if (!frame.Exists(*unit))
            continue;
        for (const ArcPtr& arc : (*unit).*list) {
            Shell::Check(arc != nullptr, "missing arc");
            if (arc->IsVisible)
                visit(*unit, *arc);
        }
    }
}

void DrawArcs(QPainter& g, ArcList list, const char* where)
{
    Shell::PaintFailures().Guard(where, [&] {
        const Frame frame = Frame::Current(g);
        // Pen and brush change with each arc; the saved state spans the whole walk, so no arc has
        // to restore them itself.
        const Display::SavedPainter saved(g);
        const auto target = SymbolGenerator::PixelTarget::Of(g);
        ForEachVisibleArc(frame, list, [&](const Unit::CUnit& unit, const CArc& arc) {
            if (frame.ShowsSideOf(unit) || EndsInX(unit.IdNum))
                DrawArc(g, unit, arc, frame, target);
        });
    });
}

// Where a label starts: on a sector, at the middle of its bearings and of its ring; on a circle, toward the
// middle of the canvas from the unit.
struct LabelStart {
    double bearing; // degrees
    double pixels;
};

LabelStart SectorLabelStart(const Unit::CUnit& unit, const CArc& arc, const Frame& frame)
{
    // A ring from 10 to 30 puts the label at range 20. Without a minimum range the label starts on
    // the outer arc, not halfway out.
    const double range = arc.MinRange > 0 ? arc.MinRange + (arc.MaxRange - arc.MinRange) / 2 : arc.MaxRange;
    return {arc.StartAngle + SweepOf(arc) / 2 + CourseOf(unit), Sensing::WholePixels(range * frame.zoom)};
}

LabelStart CircleLabelStart(const CArc& arc, QPointF centre, const Frame& frame)
{
    // A unit exactly on the middle counts as left and upper. On a canvas 801 by 600 the middle is
    // (400, 300), and a unit there gets bearing 135, down and to the right.
    const double w = std::trunc(frame.canvas.width() / 2.0), h = std::trunc(frame.canvas.height() / 2.0);
    const bool left = centre.x() <= w, upper = centre.y() <= h;
    const double bearing = left ? (upper ? 135 : 45) : (upper ? 225 : 335);
    return {bearing, Sensing::WholePixels(arc.MaxRange * frame.zoom)};
}

// Tries the label at its start and then up to 11 steps of 0.1 radian clockwise along the arc.
void PlaceArcLabel(Sensing::LabelWriter& writer, const Unit::CUnit& unit, const CArc& arc, const Frame& frame)
{
    // The label pass does not go through ShapeOf, so the numbers need their own check here.
    CheckNumbers(unit, arc);
    const QPointF centre = Display::CalcScreenPoint(unit.Location);
    const LabelStart start =
        arc.ArcAngle > 0 ? SectorLabelStart(unit, arc, frame) : CircleLabelStart(arc, centre, frame);
    const double first = DegreesToRadians(start.bearing);
    const QPointF firstOffset = Sensing::CompassOffset(first, start.pixels);
    const QPointF anchor = centre + firstOffset;
    const QSizeF measured = writer.Measure(arc.Label);
    const QRectF firstRect(std::trunc(anchor.x()), std::trunc(anchor.y()), std::trunc(measured.width()),
                           std::trunc(measured.height()));
    // Each try shifts the truncated first rectangle by the difference between two offsets, so step
    // 0 leaves it exactly in place. From bearing 90 at 100 pixels, step 1 moves it about 10 pixels
    // down and half a pixel left. The last step is 1.1 radians, about 63 degrees, from the start,
    // whatever the sector's width.
    const QRectF rect = Display::PlaceLabel(11, [&](int n) {
        return firstRect.translated(Sensing::CompassOffset(first + 0.1 * n, start.pixels) - firstOffset);
    });
    writer.Write(rect, measured, arc.Label, arc.ArcColor.ToQColor());
}

void DrawArcLabelsOf(QPainter& g, ArcList list, const char* where)
{
    Shell::PaintFailures().Guard(where, [&] {
        const Frame frame = Frame::Current(g);
        const Display::SavedPainter saved(g);
        // One writer serves the whole pass, and it is made after the painter's state is saved.
        Sensing::LabelWriter writer(g, frame);
        ForEachVisibleArc(frame, list, [&](const Unit::CUnit& unit, const CArc& arc) {
            if (!frame.ShowsSideOf(unit))
                return;
            // One label that fails is logged and the others are still placed.
            const char* label = arc.ArcAngle > 0 ? "Game.RangeGraphics.DrawArcLabels"
                                                 : "Game.RangeGraphics.DrawCircleLabels";
            Shell::PaintFailures().Guard(label, [&] { PlaceArcLabel(writer, unit, arc, frame); });
        });
    });
}

} // namespace

void DrawSensors(QPainter& g)
{
    // The string is the name the failure guard gets for this pass, so each of the four entry
    // points passes its own.
    DrawArcs(g, &Unit::CUnit::SensorArray, "Game.RangeGraphics.DrawSensors");
}

void DrawWeapons(QPainter& g)
{
    DrawArcs(g, &Unit::CUnit::WeaponArray, "Game.RangeGraphics.DrawWeapons");
}

// Positions are worked out afresh from the units, so the arcs need not have been drawn first. The
// order of the label passes does matter: labels placed earlier keep their spots and later ones
// move round them.
void DrawSensorLabels(QPainter& g)
{
    DrawArcLabelsOf(g, &Unit::CUnit::SensorArray, "Game.RangeGraphics.DrawSensorLabels");
}

void DrawWeaponLabels(QPainter& g)
{
    DrawArcLabelsOf(g, &Unit::CUnit::WeaponArray, "Game.RangeGraphics.DrawWeaponLabels");
}

} // namespace Game::RangeGraphics
