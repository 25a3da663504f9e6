// Route drawing and the waypoint hit test. Lines and squares stand on whole pixels; the hit test uses the
// exact canvas point, so it can lie a pixel off the drawn square.
#include "symbology/RoutePainter.h"

#include "symbology/RouteInk.h"

#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"
#include "shell/SameText.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QPaintDevice>
#include <cmath>
#include <limits>

namespace Game::WayPoint {
namespace {

namespace Colors = Display::Colors;

bool SideShown(const Unit::CUnit& unit)
{
    return Shell::SameText(Display::ShowSide, QStringLiteral("All")) || Shell::SameText(Display::ShowSide, unit.Side);
}

QPoint ScreenPixel(QPointF world)
{
    return QPoint(Display::GetScreenX(world.x()), Display::GetScreenY(world.y()));
}

// What can be seen: legs wholly outside it are left out, so a zoomed-in map draws few of its routes. A painter
// that transforms what it draws gets every leg.
QRect VisibleArea(const QPainter& g)
{
    if (!g.worldTransform().isIdentity())
        return QRect(QPoint(std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::min() / 2),
                     QPoint(std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2));
    QRect area = g.device() ? QRect(0, 0, g.device()->width(), g.device()->height()) : QRect();
    if (g.hasClipping())
        area &= g.clipBoundingRect().toAlignedRect();
    const int margin = int(Display::SymbolScale * 10) + 2 * Display::SymbolThickness + 2;
    return area.adjusted(-margin, -margin, margin, margin);
}

bool MayShow(const QRect& visible, QPoint a, QPoint b)
{
    return std::max(a.x(), b.x()) >= visible.left() && std::min(a.x(), b.x()) <= visible.right() &&
           std::max(a.y(), b.y()) >= visible.top() && std::min(a.y(), b.y()) <= visible.bottom();
}

// Leg after leg from the unit's own position: the dashed line into each waypoint, then its square. A leg
// starts at the waypoint before it in the loop, so a route is drawn in one pass.
void DrawRoute(RouteInk& ink, const QRect& visible, const Unit::CMovableUnit& unit, const QColor& color,
               const CWayPoint* selected)
{
    const QColor selection = Colors::SelectionRectColor.ToQColor();
    QPoint start = ScreenPixel(unit.Location);
    for (const auto& waypoint : unit.FutureWaypoints) {
        Shell::Check(waypoint != nullptr, "missing future waypoint");
        const QPoint end = ScreenPixel(waypoint->Location);
        if (MayShow(visible, start, end)) {
            const QColor& colour = waypoint.get() == selected ? selection : color;
            ink.Leg(colour, start, end);
            ink.Square(colour, end);
        }
        start = end;
    }
}

// The same in one colour, for the many routes of a paint: the legs in one call, then the squares in one, so a
// route costs two calls instead of two for each leg. The squares then lie over the legs.
void DrawPlainRoute(RouteInk& ink, const QRect& visible, const Unit::CMovableUnit& unit, const QColor& color,
                    std::vector<QLine>& legs, std::vector<QPoint>& squares)
{
    legs.clear();
    squares.clear();
    QPoint start = ScreenPixel(unit.Location);
    for (const auto& waypoint : unit.FutureWaypoints) {
        Shell::Check(waypoint != nullptr, "missing future waypoint");
        const QPoint end = ScreenPixel(waypoint->Location);
        if (MayShow(visible, start, end)) {
            legs.emplace_back(start, end);
            squares.push_back(end);
        }
        start = end;
    }
    if (legs.empty())
        return;
    ink.Legs(color, legs.data(), int(legs.size()));
    ink.Squares(color, squares.data(), int(squares.size()));
}

// Paints with whole-pixel lines and leaves the painter as it found it.
template <class Body> void Painting(QPainter& g, const char* where, Body&& body)
{
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setBrush(Qt::NoBrush);
    Shell::PaintFailures().Guard(where, std::forward<Body>(body));
    g.restore();
}

} // namespace

QRectF WaypointSquare(QPointF screen)
{
    const double side = std::trunc(Display::SymbolScale * 10);
    const double shift = std::trunc(Display::SymbolScale - 1);
    return QRectF(screen.x() - side / 2 + shift, screen.y() - side / 2 + shift, side, side);
}

QColor GetWaypointColor(const Unit::CUnit* unit)
{
    return Shell::PaintFailures().Guard(
        "Game.WayPoint.GetWaypointColor",
        [unit] {
            Shell::Check(unit != nullptr, "no unit");
            if (Shell::SameText(unit->Side, QStringLiteral("Blue")))
                return Colors::BlueWaypointColor.ToQColor();
            if (Shell::SameText(unit->Side, QStringLiteral("Red"))) {
                const bool friendly = !Status::IsRefereeMode && Display::UseFriendSymbols;
                return (friendly ? Colors::BlueWaypointColor : Colors::RedWaypointColor).ToQColor();
            }
            if (Shell::SameText(unit->Side, QStringLiteral("Neutral")))
                return Colors::NeutralWaypointColor.ToQColor();
            return QColor(0, 0, 0);
        },
        QColor(255, 255, 255));
}

void DrawAll(QPainter& g)
{
    Painting(g, "Game.WayPoint.DrawAll", [&] {
        RouteInk ink(g);
        const QRect visible = VisibleArea(g);
        const Unit::CUnit* selected = Status::SelectedUnit.get();
        std::vector<QLine> legs;
        std::vector<QPoint> squares;
        for (std::size_t i = 0; i < UnitArray.size(); ++i) {
            const Unit::CUnit* unit = UnitArray[i].get();
            Shell::Check(unit != nullptr, "missing unit");
            if (unit == selected || !IsUnitActive(*unit) || !SideShown(*unit))
                continue;
            if (const auto* movable = Unit::AsMovable(unit); movable && !movable->FutureWaypoints.empty())
                DrawPlainRoute(ink, visible, *movable, GetWaypointColor(unit), legs, squares);
        }
    });
}

void DrawSelectedUnitWp(QPainter& g)
{
    Painting(g, "Game.WayPoint.DrawSelectedUnitWp", [&] {
        const auto* unit = Unit::AsMovable(Status::SelectedUnit.get());
        if (!unit || !SideShown(*unit))
            return;
        RouteInk ink(g);
        DrawRoute(ink, VisibleArea(g), *unit, GetWaypointColor(unit), Status::SelectedWaypoint.get());
    });
}

void DrawNewWp(QPainter& g)
{
    Painting(g, "Game.WayPoint.DrawNewWp", [&] {
        const auto* unit = Unit::AsMovable(Status::SelectedUnit.get());
        const CWayPoint* placed = Status::SelectedWaypoint.get();
        Shell::Check(unit != nullptr && placed != nullptr, "no unit or no waypoint being placed");
        const auto& route = unit->FutureWaypoints;
        Shell::Check(route.empty() || route.back() != nullptr, "missing future waypoint");
        const QPointF from = route.empty() ? unit->Location : route.back()->Location;
        RouteInk ink(g);
        ink.Leg(Colors::SelectionRectColor.ToQColor(), ScreenPixel(from), ScreenPixel(placed->Location));
        DrawSelectedWpSquare(g);
    });
}

void DrawSelectedWpSquare(QPainter& g)
{
    Painting(g, "Game.WayPoint.DrawSelectedWpSquare", [&] {
        const CWayPoint* placed = Status::SelectedWaypoint.get();
        Shell::Check(placed != nullptr, "no selected waypoint");
        RouteInk(g).Square(Colors::SelectionRectColor.ToQColor(), ScreenPixel(placed->Location));
    });
}

WaypointHit FindWaypoint(int x, int y)
{
    return Shell::Guarded("Game.WayPoint.FindWaypoint", [x, y] {
        const auto* unit = Unit::AsMovable(Status::SelectedUnit.get());
        if (!unit)
            return WaypointHit{};
        const auto& route = unit->FutureWaypoints;
        for (std::size_t k = 0; k < route.size(); ++k) {
            Shell::Check(route[k] != nullptr, "missing future waypoint");
            const QRectF square = WaypointSquare(Display::CalcScreenPoint(route[k]->Location));
            // Edges included on all four sides.
            if (square.left() <= x && x <= square.right() && square.top() <= y && y <= square.bottom())
                return WaypointHit{route[k], int(k)};
        }
        return WaypointHit{nullptr, -1};
    });
}

} // namespace Game::WayPoint
