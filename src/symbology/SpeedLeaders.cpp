// Leaders go to the units that exist, that formations shown as such do not hide, that move, and whose course and
// speed the side shown may know. A turn replay counts 20 turns an hour whatever the interval.
#include "symbology/SpeedLeaders.h"

#include "model/RangeBearing.h"
#include "model/Status.h"
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"
#include "symbology/PaintContext.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"
#include "view/PixelBatch.h"
#include "view/PixelTarget.h"
#include "view/ScreenTransform.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Game::SymbolGenerator::SpeedLeaders {
namespace {

bool HasLeaders(const UnitView& view, const PaintContext& context)
{
    if (!view.active)
        return false;
    if (context.showFormations && !context.PassesMemberTest(view.unit))
        return false;
    if (!view.IsMovable())
        return false;
    if (!view.otherSide)
        return true;
    const Perception::CPerception* record = view.Record();
    return record && record->ShowCourseSpeed;
}

// Whole pixels of a length, kept inside what a line can be drawn with.
int Pixels(double length)
{
    return std::isfinite(length) ? int(std::clamp(length, -1e6, 1e6)) : 0;
}

// The leader from the unit's point along its course, L pixels long (start a pixel or two up and left at the
// larger scales, so it leaves the middle of the larger symbol).
QLineF LeaderLine(const UnitView& view, int length)
{
    const PaintContext& context = view.Context();
    const double a = DegreesToRadians(view.movable->Course);
    QPointF start = Display::CalcScreenPoint(view.unit.Location);
    if (context.metrics.scale == 1.5)
        start -= QPointF(1, 1);
    else if (context.metrics.scale == 2.0)
        start -= QPointF(2, 2);
    const double dx = std::round(length * std::sin(a));
    const double dy = std::round(length * std::cos(a));
    return QLineF(start, QPointF(start.x() + dx, start.y() - dy));
}

std::optional<QLineF> CourseLeader(const UnitView& view)
{
    Shell::Check(view.IsMovable(), "not a movable unit");
    if (!(view.movable->Speed >= 0))
        return std::nullopt;
    return LeaderLine(view, CourseLeaderLength(view.Context()));
}

std::optional<QLineF> SpeedLeader(const UnitView& view)
{
    Shell::Check(view.IsMovable(), "not a movable unit");
    if (!(view.movable->Speed > 0))
        return std::nullopt;
    return LeaderLine(view, SpeedLeaderLength(view.movable->Speed, view.Context()));
}

// One-pixel opaque leaders on a plain picture are set straight into it, as the painter would set them.
void Stroke(QPainter& g, const QColor& color, int thickness, const QList<QLineF>& lines,
            const std::optional<PixelTarget>& target)
{
    g.setPen(QPen(color, thickness, Qt::SolidLine, Qt::FlatCap));
    if (target && PixelTarget::IsPlainLine(g, color, thickness)) {
        PixelBatch::Lines(*target, color.rgba64().toArgb32(), lines.constData(), int(lines.size()));
    } else {
        PixelBatch::FlushOpen();
        g.drawLines(lines);
    }
}

void Stroke(QPainter& g, const QColor& color, int thickness, const QList<QLineF>& lines)
{
    Stroke(g, color, thickness, lines, PixelTarget::Of(g));
}

// Leaders of one colour drawn in one call: a thousand pen changes would cost more than the lines.
class LeaderBatch {
public:
    void Add(const QColor& color, const QLineF& line)
    {
        for (auto& [known, lines] : batches_)
            if (known == color) {
                lines.append(line);
                return;
            }
        batches_.push_back({color, {line}});
    }
    void Stroke(QPainter& g, int thickness, const std::optional<PixelTarget>& target) const
    {
        for (const auto& [color, lines] : batches_)
            SpeedLeaders::Stroke(g, color, thickness, lines, target);
    }

private:
    std::vector<std::pair<QColor, QList<QLineF>>> batches_;
};

} // namespace

int CourseLeaderLength(const PaintContext& context)
{
    return std::max(16, context.metrics.SymbolPixels());
}

int SpeedLeaderLength(double speed, const PaintContext& context)
{
    const auto& interval = Status::CurrentTurnInterval;
    const double hours = (double(interval.Minutes) + double(interval.Seconds) / 60) / 60;
    const double turnsPerHour = context.replay ? 20 : 1 / hours;
    if (!context.replay && hours == 0)
        return 0;
    return Pixels(speed / turnsPerHour * Display::ZoomScale);
}

void DrawCourseLeader(QPainter& g, const UnitView& view)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.SpeedLeaders.DrawCourseLeader", [&] {
        if (const auto line = CourseLeader(view))
            Stroke(g, view.Color(), view.Context().metrics.thickness, {*line});
    });
}

void DrawSpeedLeader(QPainter& g, const UnitView& view)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.SpeedLeaders.DrawSpeedLeader", [&] {
        if (const auto line = SpeedLeader(view))
            Stroke(g, Display::Colors::SpeedLeaderColor.ToQColor(), view.Context().metrics.thickness, {*line});
    });
}

void DrawCourseLeader(QPainter& g, const Unit::UnitPtr& unit)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.SpeedLeaders.DrawCourseLeader", [&] {
        const PaintContext context = PaintContext::Current();
        DrawCourseLeader(g, UnitView(unit, context));
    });
}

void DrawSpeedLeader(QPainter& g, const Unit::UnitPtr& unit)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.SpeedLeaders.DrawSpeedLeader", [&] {
        const PaintContext context = PaintContext::Current();
        DrawSpeedLeader(g, UnitView(unit, context));
    });
}

void Draw(QPainter& g, const PaintContext& context)
{
    // Every course leader, then every speed leader over them, each colour in one call.
    LeaderBatch course, speed;
    const QColor speedColor = Display::Colors::SpeedLeaderColor.ToQColor();
    Shell::PaintFailures().Guard("Game.SymbolGenerator.SpeedLeaders.Draw", [&] {
        for (const UnitView& view : context.Views()) {
            if (!HasLeaders(view, context))
                continue;
            Shell::PaintFailures().Guard("Game.SymbolGenerator.SpeedLeaders.DrawCourseLeader", [&] {
                if (const auto line = CourseLeader(view))
                    course.Add(view.Color(), *line);
            });
            Shell::PaintFailures().Guard("Game.SymbolGenerator.SpeedLeaders.DrawSpeedLeader", [&] {
                if (const auto line = SpeedLeader(view))
                    speed.Add(speedColor, *line);
            });
        }
    });
    const std::optional<PixelTarget> target = PixelTarget::Of(g);
    course.Stroke(g, context.metrics.thickness, target);
    speed.Stroke(g, context.metrics.thickness, target);
}

void Draw(QPainter& g)
{
    Shell::PaintFailures().Guard("Game.SymbolGenerator.SpeedLeaders.Draw", [&] {
        const PaintContext context = PaintContext::Current();
        Draw(g, context);
    });
}

} // namespace Game::SymbolGenerator::SpeedLeaders
