// The panels a unit editor window makes, by the names the window table gives them: the one place that knows the
// panel classes, so a window carries a new panel by one line here.
#pragma once

#include "editors/UnitWindowRows.h"
#include "model/Game.h"

class QWidget;
class UnitPanel;
class UnitPanelHost;

namespace UnitPanels {

// The panel for the unit, on the page.
UnitPanel* Make(Editors::EditorPanel panel, UnitPanelHost& host, const Game::UnitPtr& unit, QWidget* page);
// After the unit's side changed and its perceptions and bearings went with it: a perception or bearing panel
// shows that; any other panel is left as it is.
void ResetSide(UnitPanel* panel);

} // namespace UnitPanels
