/*
 * Turns presses, drags, releases, moves and wheel turns into changes of the selection, a waypoint,
 * a unit's place or the ruler, as the mode flags in Status direct. Down comes first in a gesture:
 * it stores the grab offset in MouseOffset, Drag takes that off the pointer so the picked thing
 * does not jump to it, and Up ends a ruler or a relocation. Each handler runs guarded and tells
 * its caller whether it claimed the event, whether to repaint and which pointer to show.
 */
#include "canvas/CanvasMouse.h"

#include "canvas/CanvasEditors.h"
#include "canvas/CanvasKeys.h"
#include "canvas/UnitHitTest.h"
#include "formations/Formation.h"
#include "model/Edits.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "shell/App.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "movement/WayPointTiming.h"
#include "symbology/RoutePainter.h"
#include "view/Cursor.h"
#include "view/DisplaySettings.h"
#include "view/Measurement.h"
#include "view/ScreenTransform.h"

#include <cmath>

namespace Game::Display {
namespace {

void Run(const std::function<void()>& hook)
{
    if (hook)
        hook();
}

void Select(const UnitPtr& unit)
{
    // Compared before the assignment and signalled after it, so listeners read the new selection
    // and a second press on the same unit sends nothing.
    const bool changed = Status::SelectedUnit != unit;
    Status::SelectedUnit = unit;
    if (changed)
        emit Shell::Changes::Get().SelectionChanged();
}

// The grab offset, each difference cut toward zero.
QPointF GrabOffset(int x, int y, const QPointF& world)
{
    const QPointF at = CalcScreenPoint(world);
    // A difference of -2.7 becomes -2, where rounding down would give -3.
    return QPointF(std::trunc(x - at.x()), std::trunc(y - at.y()));
}

MouseResult Repainted(bool claimed, std::optional<Qt::CursorShape> pointer = std::nullopt)
{
    return MouseResult{claimed, true, pointer};
}

} // namespace

QPointF CanvasMouse::Dragged(int x, int y) const
{
    // The inverse of the screen transform, with y turned over because screen rows grow downward.
    // At zoom 4, with OffsetX 100 and a grab offset of 3, x 143 gives 10; with OffsetY 50 and no
    // grab offset, y 30 gives 5.
    const double z = EffectiveZoom();
    return QPointF((x - MouseOffset.x() - OffsetX) / z, -(y - MouseOffset.y() - OffsetY) / z);
}

MouseResult CanvasMouse::Down(const Press& press, QSize canvas)
{
    return Shell::Guarded("WindowMain.CanvasMap.MouseDown", [&]() -> MouseResult {
        // Stands before SetPoints, so an ignored press leaves the cursor point where it was.
        if (!Status::IsScenarioLoaded || Status::Phase == Status::MovementPhase || Status::IsUnitWindowOpen)
            return {};
        Cursor::SetPoints(press.X, press.Y);

        // The ruler comes before the waypoint and relocate modes, so in add mode a plain press
        // starts a measurement even while one of those is on.
        if (Measurement::IsAddMode && !press.Contextual) {
            Measurement::StartMeasurement();
            ShowCursor = false;
            return Repainted(true, Qt::ArrowCursor);
        }
        if (Status::IsWaypointWindowOpen) {
            if (Status::IsImportWaypointsOpen)
                return {};
            // While a waypoint is being added the press commits it, and the search for an existing
            // one below is not reached.
            if (Status::IsAddingWaypoint) {
                Run(CanvasEditors().AddNewWaypoint);
                if (Status::SelectedUnit)
                    Game::MarkEdited(Status::SelectedUnit);
                else
                    Game::MarkEdited();
                return Repainted(false, Qt::ArrowCursor);
            }
            const WayPoint::WaypointHit hit = WayPoint::FindWaypoint(press.X, press.Y);
            Status::SelectedWaypoint = hit.Waypoint;
            if (hit.Row && CanvasEditors().HighlightWaypointRow)
                CanvasEditors().HighlightWaypointRow(*hit.Row);
            // Without a waypoint the old offset stays; in this window Drag uses it only when a
            // waypoint is selected.
            if (Status::SelectedWaypoint)
                MouseOffset = GrabOffset(press.X, press.Y, Status::SelectedWaypoint->Location);
            emit Shell::Changes::Get().SelectionChanged();
            return Repainted(true);
        }
        if (Status::IsRelocateMode) {
            const UnitPtr& unit = Status::SelectedUnit;
            Shell::Check(unit != nullptr, "relocate mode without a selected unit");
            // The press need not hit the unit: pressed 40 pixels to its right, the unit follows
            // the pointer at that distance.
            MouseOffset = GrabOffset(press.X, press.Y, unit->Location);
            return Repainted(true);
        }
        if (press.Contextual && Status::IsCopyMode) {
            // The selection can go here because ContextMenuItems looks at copy mode before it asks
            // for a selected unit.
            Select(nullptr);
            ShowCursor = true;
            return Repainted(true);
        }
        // Shift places the cursor point without a search, so the selected unit stays selected.
        if (press.Shift) {
            ShowCursor = true;
            return Repainted(true);
        }
        const UnitPtr hit = SearchForUnit(press.X, press.Y);
        Select(hit);
        if (!hit) {
            // The menu's waypoint rule reads this member, so it must not outlast the selection it
            // came from.
            Formations::CurrentMember = nullptr;
            if (Formations::IsFormationWindowOpen) // the editor follows the membership from the selection
                emit Shell::Changes::Get().SelectionChanged();
            ShowCursor = true;
        } else {
            // Looked up as part of the press, so the formation is known by the time the context
            // menu asks whether this unit offers its waypoints.
            Formations::SearchForFormation(hit);
            ShowCursor = false;
        }
        if (press.Contextual && !hit) {
            CenterOnScreenPoint(Cursor::ScreenX, Cursor::ScreenY, canvas);
            // Centring has shifted the view, so the cursor point's screen position has to be
            // worked out again.
            Cursor::Update();
            emit Shell::Changes::Get().DisplayChanged();
            return Repainted(false);
        }
        return Repainted(false, Qt::ArrowCursor);
    });
}

MouseResult CanvasMouse::Drag(int x, int y)
{
    return Shell::Guarded("WindowMain.CanvasMap.MouseDrag", [&]() -> MouseResult {
        Cursor::SetPoints(x, y);
        if (Measurement::IsMeasuring) {
            Measurement::UpdateMeasurement();
            return Repainted(true, Qt::DragCopyCursor);
        }
        const UnitPtr& unit = Status::SelectedUnit;
        // A waypoint still being added is left out: it follows the pointer in Move, without a grab
        // offset.
        if (Status::IsWaypointWindowOpen && Status::SelectedWaypoint && !Status::IsAddingWaypoint) {
            Status::SelectedWaypoint->Location = Dragged(x, y);
            // Runs after the new location is set, so the editor's rows are worked out from it.
            Run(CanvasEditors().RecalcWaypoints);
            if (unit)
                Game::MarkEdited(unit);
            else
                Game::MarkEdited();
            return Repainted(true, Qt::SizeAllCursor);
        }
        if (Status::IsRelocateMode) {
            Shell::Check(unit != nullptr, "relocate mode without a selected unit");
            unit->Location = Dragged(x, y);
            // RecalcWaypoints checks for a movable unit and would log a failure at every step of
            // dragging a fixed one, so the kind is tested first.
            if (dynamic_cast<Unit::CMovableUnit*>(unit.get()))
                RecalcWaypoints();
            Game::MarkEdited(unit);
            return Repainted(true, Qt::SizeAllCursor);
        }
        // With nothing to move the drag is still claimed, but no repaint is asked for.
        return MouseResult{true, false, std::nullopt};
    });
}

MouseResult CanvasMouse::Up()
{
    return Shell::Guarded("WindowMain.CanvasMap.MouseUp", [&]() -> MouseResult {
        // Tested first, as in Drag, so the release ends the same action that the drag was feeding.
        if (Measurement::IsMeasuring) {
            Measurement::NewMeasurement = nullptr;
            Measurement::IsMeasuring = false;
            return Repainted(false, Qt::ArrowCursor);
        }
        if (Status::IsRelocateMode) {
            // Cleared before the selection: a listener to SelectionChanged must not find relocate
            // mode without a unit, which Down and Drag treat as an error.
            Status::IsRelocateMode = false;
            Select(nullptr);
            emit Shell::Changes::Get().GameChanged();
            return Repainted(false, Qt::ArrowCursor);
        }
        return MouseResult{false, false, Qt::ArrowCursor};
    });
}

MouseResult CanvasMouse::Move(int x, int y)
{
    return Shell::Guarded("WindowMain.CanvasMap.MouseMove", [&]() -> MouseResult {
        if (!Status::IsAddingWaypoint)
            return {};
        Cursor::SetPoints(x, y);
        // The waypoint sits right at the cursor point, which SetPoints has just moved; the preview
        // hook then reads the new place.
        if (Status::SelectedWaypoint)
            Status::SelectedWaypoint->Location = QPointF(Cursor::MapX, Cursor::MapY);
        Run(CanvasEditors().UpdateAddWaypoint);
        return Repainted(false);
    });
}

MouseResult CanvasMouse::Wheel(int deltaY, QSize canvas)
{
    return Shell::Guarded("WindowMain.CanvasMap.MouseWheel", [&]() -> MouseResult {
        MouseResult result{true, false, std::nullopt}; // handled
        // A wheel that is switched off still claims the event, without a repaint.
        if (!App::IsScrollWheelActive)
            return result;
        // Turning up zooms out: at zoom 10 a delta of 120 gives 9 and -120 gives 11. A delta of 0
        // counts as a step in.
        StepZoom(deltaY > 0 ? -1 : 1, canvas);
        emit Shell::Changes::Get().DisplayChanged();
        result.Repaint = true;
        return result;
    });
}

void RecalcWaypoints()
{
    Shell::Guarded("WindowMain.RecalcWaypoints", [] {
        // The cast of a null pointer is null, so no selection and a unit that cannot move end in
        // the same check.
        auto* unit = dynamic_cast<Unit::CMovableUnit*>(Status::SelectedUnit.get());
        Shell::Check(unit != nullptr, "no movable unit selected");
        WayPoint::RetimeRouteFromNewPlace(*unit);
    });
}

} // namespace Game::Display
