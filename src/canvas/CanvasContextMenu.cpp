/*
 * Decides from the global Status flags what the menu of the selected unit holds and carries out
 * the chosen entry. ContextMenuItems applies the rules of mode, phase and side,
 * OfferedContextMenuItems drops the entries whose editor hook is empty, and ContextMenuAction
 * compares the item with the same text constants to find its step. Relocate and copy leave a mode
 * flag set behind them, which the canvas's mouse handling and the next menu act on.
 */
#include "canvas/CanvasContextMenu.h"

#include "canvas/CanvasEditors.h"
#include "formations/Formation.h"
#include "model/Game.h"
#include "model/PerceptionVersions.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "scenario/UnitCopy.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "symbology/SideSight.h"

namespace Game::Display {
namespace {

// These texts are both the labels shown and the keys that ContextMenuAction compares with, so an
// entry must be added, removed and matched through the same constant.
const QString PasteUnit = QStringLiteral("Paste Unit"), ModifyUnit = QStringLiteral("Modify Unit"),
              ModifyWaypoints = QStringLiteral("Modify Waypoints"), RelocateUnit = QStringLiteral("Relocate Unit"),
              CopyUnit = QStringLiteral("Copy Unit"), DeleteUnit = QStringLiteral("Delete Unit"),
              ExportRelativePositions = QStringLiteral("Export Relative Positions");

// Reference points a player adds in his own file are numbered from here on; he may delete those alone. Another
// side's units reach these numbers too in a large game: the player may delete none of them.
constexpr std::int64_t FirstPlayerTrackNumber = 9000;

// In a player's file, of that range, what his side sees as it is: his side's units and the neutral reference
// points, the ones he made among them.
bool MayDelete(const UnitPtr& unit)
{
    if (Status::IsRefereeMode)
        return true;
    // A player's attempt on track number 8999 ends here whatever the unit's side; 9000 goes on to
    // the test of what the viewer sees.
    if (unit->TrackNumber < FirstPlayerTrackNumber)
        return false;
    const SymbolGenerator::PaintContext context = SymbolGenerator::ViewerContext();
    return SymbolGenerator::SeenAsItIs(SymbolGenerator::UnitView(unit, context));
}

// Of a formation only the unit at its centre offers its waypoints.
bool OffersWaypoints(const Unit::CUnit& unit)
{
    if (!MayPlotRoute(unit) || Status::Phase != Status::PlottingPhase)
        return false;
    // Outside a formation the unit answers for its own route.
    if (!Formations::CurrentFormation)
        return true;
    // The last entry of Positions decides: a missing member, an empty list or a null last entry
    // offers no waypoints.
    const Formations::MemberPtr& member = Formations::CurrentMember;
    return member && !member->Positions.empty() && member->Positions.back() &&
           member->Positions.back()->IsCenterPosition;
}

} // namespace

bool MayPlotRoute(const Unit::CUnit& unit)
{
    // The cast gives null for a unit that cannot move, so even the referee gets no route for it.
    return dynamic_cast<const Unit::CMovableUnit*>(&unit) &&
           (Status::IsRefereeMode || Perception::IsOwnSide(unit.Side, Status::PlayerSide));
}

QStringList ContextMenuItems()
{
    return Shell::Guarded("WindowMain.CanvasMap.ConstructContextualMenu", [] {
        // A replay shows the past: nothing may edit the scenario meanwhile.
        if (Status::IsReplayMode)
            return QStringList{};
        // This must stand before the selection test. A contextual press in copy mode drops the
        // selection in CanvasMouse::Down, and with no unit the test below would leave the paste
        // out.
        if (Status::IsCopyMode)
            return QStringList{PasteUnit};
        const UnitPtr& unit = Status::SelectedUnit;
        if (Status::IsRelocateMode || !unit || Status::IsWaypointWindowOpen || Status::IsUnitWindowOpen ||
            unit->ShowSunk || Formations::IsFormationWindowOpen)
            return QStringList{};
        // A referee in the plotting phase with a movable unit outside any formation gets six
        // entries: modify unit, modify waypoints, relocate, copy, delete, export. A player gets at
        // most three: modify unit, modify waypoints, delete.
        QStringList items{ModifyUnit};
        if (OffersWaypoints(*unit))
            items << ModifyWaypoints;
        if (Status::IsRefereeMode && Status::Phase == Status::PlottingPhase)
            items << RelocateUnit;
        if (Status::IsRefereeMode)
            items << CopyUnit;
        if (MayDelete(unit))
            items << DeleteUnit;
        if (Status::IsRefereeMode)
            items << ExportRelativePositions;
        return items;
    });
}

QStringList OfferedContextMenuItems()
{
    const CanvasEditorHooks& editors = CanvasEditors();
    QStringList items = ContextMenuItems();
    // Relocate, copy, paste and delete have no hook and pass through. The hooks are read at each
    // call, so an editor that installs its entry later shows up in the next menu.
    items.removeIf([&](const QString& item) {
        return (item == ModifyUnit && !editors.OpenUnitEditor) ||
               (item == ModifyWaypoints && !editors.OpenWaypointEditor) ||
               (item == ExportRelativePositions && !editors.ExportRelativePositions);
    });
    return items;
}

std::optional<Qt::CursorShape> ContextMenuAction(const QString& item)
{
    return Shell::Guarded(
        "WindowMain.CanvasMap.ContextualMenuAction",
        [&]() -> std::optional<Qt::CursorShape> {
            // Asked again here, since a replay may have begun after the menu was built.
            if (Status::IsReplayMode)
                return std::nullopt;
            const CanvasEditorHooks& editors = CanvasEditors();
            // Calling an empty std::function throws std::bad_function_call, so an unset hook is
            // skipped.
            const auto run = [](const std::function<void()>& hook) {
                if (hook)
                    hook();
            };
            if (item == ModifyUnit)
                run(editors.OpenUnitEditor);
            else if (item == ModifyWaypoints)
                run(editors.OpenWaypointEditor);
            else if (item == ExportRelativePositions)
                run(editors.ExportRelativePositions);
            else if (item == RelocateUnit) {
                // Nothing moves yet: the next press takes the grab offset, the drag moves the unit
                // and the release clears the flag.
                Status::IsRelocateMode = true;
                emit Shell::Changes::Get().GameChanged();
            } else if (item == CopyUnit) {
                // While this flag is set ContextMenuItems offers the paste alone; Escape in
                // KeyDown can end the mode.
                Status::IsCopyMode = true;
                Unit::Copy::CopySelectedUnit();
                return Qt::DragCopyCursor;
            } else if (item == PasteUnit) {
                Unit::Copy::PasteNewUnit();
                return Qt::ArrowCursor;
            } else if (item == DeleteUnit) {
                // The right to delete is asked again for the unit selected now, which need not be
                // the one the menu was built for. The pointer is copied, not referenced, so it
                // keeps naming this unit even if DeleteUnit changes the selection.
                if (const UnitPtr unit = Status::SelectedUnit; unit && MayDelete(unit))
                    unit->DeleteUnit();
            }
            return std::nullopt;
        },
        std::optional<Qt::CursorShape>());
}

} // namespace Game::Display
