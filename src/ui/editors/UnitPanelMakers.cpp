#include "ui/editors/UnitPanelMakers.h"

#include "ui/editors/IdentificationPanel.h"
#include "ui/editors/TextTagPanel.h"

namespace UnitPanels {

UnitPanel* Make(Editors::EditorPanel panel, UnitPanelHost& host, const Game::UnitPtr& unit, QWidget* page)
{
    using P = Editors::EditorPanel;
    switch (panel) {
    case P::Identification: return new IdentificationPanel(host, unit, page);
    case P::TextTags: return new TextTagPanel(host, unit, page);
    default: return nullptr;
    }
}

void ResetSide(UnitPanel*) {}

} // namespace UnitPanels
