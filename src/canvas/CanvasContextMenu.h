// The map canvas's context menu for the selected unit: which items it offers in which state, and the items the
// model carries out itself (relocate, copy, paste, delete). The press that asked for the menu has already chosen
// the selection.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <qnamespace.h>

namespace Game::Unit {
class CUnit;
}

namespace Game::Display {

// Whether the user may plot the unit's route: a movable unit, in the referee's view or of the player's own side.
// A player never opens another side's route, which his file holds though his map does not show it: the map's
// menu, the Units menu and its shortcut all ask this.
bool MayPlotRoute(const Unit::CUnit& unit);

// The items in order; empty when nothing is offered, as during a replay. Logs
// "Exception at WindowMain.CanvasMap.ConstructContextualMenu" and offers nothing on failure.
QStringList ContextMenuItems();

// The items offered now: those above less the ones whose window has no hook installed yet (CanvasEditors).
QStringList OfferedContextMenuItems();

// Carries out an item (none during a replay); an item of an editor runs its hook (CanvasEditors). Gives the
// pointer shape the item asks for, if any. Logs "Exception at WindowMain.CanvasMap.ContextualMenuAction" on failure.
std::optional<Qt::CursorShape> ContextMenuAction(const QString& item);

} // namespace Game::Display
