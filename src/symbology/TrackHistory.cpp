// A track shows the points that take part: before the clock and, for another side's unit, at or after the time
// its record says that side first held it. The line starts at the first of them, so a track never begins with a
// line from the corner of the map. A failure is logged and the paint goes on: no message box inside a paint.
#include "symbology/TrackHistory.h"

#include "model/RangeBearing.h"
#include "model/Unit.h"
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"
#include "symbology/PaintContext.h"
#include "symbology/TextBlock.h"
#include "view/DisplaySettings.h"
#include "view/PixelBatch.h"
#include "view/PixelTarget.h"
#include "view/ScreenTransform.h"

#include <QPolygon>
#include <cmath>

namespace Game::SymbolGenerator::TrackHistory {
namespace {

QPoint ScreenPoint(const QPointF& location)
{
    return QPoint(Display::GetScreenX(location.x()), Display::GetScreenY(location.y()));
}

// Three pixels square to the course, on the right (+90) or the left (-90) of it, in screen axes.
QPoint SideOffset(double course, double turn)
{
    // Course 0 points up the screen and y grows downwards, hence the minus before the cosine.
    // Course 0 with +90 gives (3, 0), to the right; course 90 with +90 gives (0, 3), below.
    const double a = DegreesToRadians(course + turn);
    return QPoint(int(std::lround(3 * std::sin(a))), -int(std::lround(3 * std::cos(a))));
}

} // namespace

// 9:05:00 gives "09:05" and 9:05:07 gives "09:05:07"; fractions of a second are dropped.
QString MarkText(const Shell::GameTime& time)
{
    const QTime clock = time.ToDateTime().time();
    QString text = QStringLiteral("%1:%2").arg(clock.hour(), 2, 10, QLatin1Char('0')).arg(clock.minute(), 2, 10, QLatin1Char('0'));
    if (clock.second() != 0)
        text += QStringLiteral(":%1").arg(clock.second(), 2, 10, QLatin1Char('0'));
    return text;
}

// Takes its colour from the pen on entry and leaves a plain pen of that colour and the mark's font
// behind, so a caller with a wider pen must set it again.
void DrawTrackMarker(const WayPoint::CWayPoint& waypoint, QPainter& g)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.TrackHistory.DrawTrackMarker", [&] {
        Shell::Check(waypoint.PositionTime.has_value(), "waypoint without its time");
        const SymbolMetrics metrics = SymbolMetrics::Current();
        // Read before the pen is switched off for the dot, since the text needs the colour again.
        const QColor color = g.pen().color();
        const QPoint p = ScreenPoint(waypoint.Location);
        // Grows with the track's thickness: 4 pixels across at thickness 1, 7 at thickness 2.
        const double dot = 3 * metrics.thickness + 1;
        g.setPen(Qt::NoPen);
        g.setBrush(color);
        PixelBatch::FlushOpen();
        g.drawEllipse(QRectF(p.x() - dot / 2, p.y() - dot / 2, dot, dot));
        g.setBrush(Qt::NoBrush);
        g.setPen(color);

        const double c = waypoint.Course;
        TextBlock::UseFont(g, metrics.FontPixels(10));
        const TextBlock::Fonts& fonts = TextBlock::FontsOf(g.font());
        const double lineHeight = fonts.height;
        const QPoint right = SideOffset(c, 90), left = SideOffset(c, -90);
        QPoint offset;
        double drop = 0;
        // The side is chosen so that the offset never points left on the screen, and the text runs
        // right from the point, clear of the line: below it where the track climbs to the right or
        // falls to the left, above it otherwise. With a line height of 15, course 85 gives offset
        // (0, 3) and drop 10; course 100 gives (1, -3) and no drop. Upper bounds belong to their
        // range, so 80 still drops by half a line. A course that is not a number also ends in the
        // last branch.
        if (c >= 0 && c <= 80)
            offset = right, drop = lineHeight / 2;
        else if (c > 80 && c <= 90)
            offset = right, drop = lineHeight / 1.5;
        else if (c > 90 && c <= 170)
            offset = left;
        else if (c > 170 && c <= 260)
            offset = left, drop = lineHeight / 2;
        else if (c > 260 && c <= 270)
            offset = left, drop = lineHeight / 1.5;
        else if (c > 270 && c <= 350)
            offset = right;
        else if (c > 350 && c <= 360)
            offset = right, drop = lineHeight / 2;
        else
            return; // a course outside 0..360 gets the dot alone
        TextBlock::Draw(g, QPointF(p.x() + offset.x() + 3 * metrics.scale, p.y() + offset.y() + drop),
                        MarkText(*waypoint.PositionTime), fonts);
    });
}

void Draw(QPainter& g, const PaintContext& context)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.TrackHistory.Draw", [&] {
        const bool marks = Display::ShowTrackTimes;
        const bool turnMarksOnly = Display::ShowTurnTrackTimes;
        const int thickness = context.metrics.thickness;
        // Empty when the painter's picture cannot be written directly; each line then goes through
        // the painter.
        const std::optional<PixelTarget> target = PixelTarget::Of(g);
        QPolygon line;
        // A track set straight into the picture needs no pen; the painter is left with the last one all the same.
        const auto penOf = [&](const QColor& color) {
            return QPen(color, thickness, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        };
        // The colour whose pen the painter does not hold yet. Setting the pen clears it; a new
        // unit or a drawn mark sets it again.
        std::optional<QColor> penOwed;
        const auto usePen = [&](const QColor& color) {
            g.setPen(penOf(color));
            penOwed.reset();
        };
        for (const UnitView& view : context.Views()) {
            // IsMovable is tested first because the last test reads through the movable part.
            if (!view.IsMovable() || !ShownAtClock(view.unit, context) || view.movable->PastWaypoints.empty())
                continue;
            // Stays empty for units that are not another side's, which leaves their track without
            // a lower time bound. Another side's unit without a record gets no track.
            std::optional<Shell::GameTime> since;
            if (view.otherSide) {
                const Perception::CPerception* record = view.Record();
                if (!record)
                    continue;
                since = record->DetectionTime;
            }
            const QColor& color = view.Color();
            const double opacity = view.active ? 1.0 : 0.5;
            if (g.opacity() != opacity)
                g.setOpacity(opacity);
            penOwed = color;
            line.clear();
            for (const WayPoint::WayPointPtr& waypoint : view.movable->PastWaypoints) {
                // A failed check leaves the whole loop, since one guard spans all units; a failure
                // inside DrawTrackMarker is caught by that function's own guard.
                Shell::Check(waypoint != nullptr && waypoint->PositionTime.has_value(), "waypoint without its time");
                const Shell::GameTime& time = *waypoint->PositionTime;
                // With the clock at 12:00 and detection at 11:30, a point at 11:30 takes part,
                // while those at 11:29 and 12:00 do not. Skipping instead of stopping means the
                // list need not be in time order for this test.
                if (!(time < context.clock) || (since && time < *since))
                    continue;
                if (marks && (!turnMarksOnly || waypoint->IsTurnTime)) {
                    // The mark reads its colour from the pen, so an owed pen must be set before
                    // it.
                    if (penOwed)
                        usePen(color);
                    DrawTrackMarker(*waypoint, g);
                    penOwed = color;
                }
                line << ScreenPoint(waypoint->Location);
            }
            if (!line.isEmpty()) {
                // Joins the last point to the present position, so even a single point that takes
                // part gives a line; with none, nothing is drawn.
                line << ScreenPoint(view.unit.Location);
                if (target && PixelTarget::IsPlainLine(g, color, thickness)) {
                    PixelBatch::Polyline(*target, color.rgba64().toArgb32(), line.constData(), int(line.size()));
                } else {
                    usePen(color);
                    // The painter draws directly here, so batched pixels are flushed first to keep
                    // the drawing order.
                    PixelBatch::FlushOpen();
                    g.drawPolyline(line);
                }
            }
            if (g.opacity() != 1.0)
                g.setOpacity(1.0);
        }
        // Leaves the pen of the last unit that passed the tests above, even if its line was
        // batched or had no points.
        if (penOwed)
            g.setPen(penOf(*penOwed));
    });
    // Outside the guard, so a failure in the middle of a half-transparent unit does not leave that
    // opacity to what is drawn next.
    g.setOpacity(1.0);
}

void Draw(QPainter& g)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.TrackHistory.Draw", [&] {
        const PaintContext context = PaintContext::Current();
        Draw(g, context);
    });
}

} // namespace Game::SymbolGenerator::TrackHistory
