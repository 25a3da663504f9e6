#include "ui/editors/UnitPanelMakers.h"

#include "ui/editors/IdentificationPanel.h"
#include "ui/editors/MotionFieldPanel.h"
#include "ui/editors/PositionPanel.h"
#include "ui/editors/TextTagPanel.h"

namespace UnitPanels {

UnitPanel* Make(Editors::EditorPanel panel, UnitPanelHost& host, const Game::UnitPtr& unit, QWidget* page)
{
    using P = Editors::EditorPanel;
    switch (panel) {
    case P::Identification: return new IdentificationPanel(host, unit, page);
    case P::TextTags: return new TextTagPanel(host, unit, page);
    case P::Position: return new PositionPanel(host, unit, page);
    case P::Range: return new MotionFieldPanel(host, unit, Editors::MotionField::Range, page);
    case P::Altitude: return new MotionFieldPanel(host, unit, Editors::MotionField::Altitude, page);
    case P::Depth: return new MotionFieldPanel(host, unit, Editors::MotionField::Depth, page);
    default: return nullptr;
    }
}

void ResetSide(UnitPanel*) {}

} // namespace UnitPanels
