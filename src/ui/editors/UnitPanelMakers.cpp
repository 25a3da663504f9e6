/*
 * Builds the panel that a window-table entry asks for and routes a side change to the panels that
 * can show it. Neither function keeps state: host, unit and page go straight to the new panel, and
 * the caller keeps the pointer.
 */
#include "ui/editors/UnitPanelMakers.h"

#include "ui/editors/ActiveSensorPanel.h"
#include "ui/editors/ArcPanel.h"
#include "ui/editors/BearingPanel.h"
#include "ui/editors/IdentificationPanel.h"
#include "ui/editors/MotionFieldPanel.h"
#include "ui/editors/PerceptionPanel.h"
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
    case P::Perception: return new PerceptionPanel(host, unit, page);
    case P::Bearings: return new BearingPanel(host, unit, page);
    case P::Sensors: return new ArcPanel(host, unit, Editors::SensorArcRow(), page);
    case P::Weapons: return new ArcPanel(host, unit, Editors::WeaponArcRow(), page);
    case P::ActiveSensors: return new ActiveSensorPanel(host, unit, page);
    }
    // Reached for a value without a case above; WindowUnit::CreatePanels checks for this nullptr
    // and fails the window's "Open" step.
    return nullptr;
}

void ResetSide(UnitPanel* panel)
{
    // qobject_cast gives nullptr for a null panel as well, so the result of a WindowUnit::Panel
    // lookup that found nothing can be passed here and does nothing.
    if (auto* perception = qobject_cast<PerceptionPanel*>(panel))
        perception->Reset();
    else if (auto* bearings = qobject_cast<BearingPanel*>(panel))
        bearings->Reset();
}

} // namespace UnitPanels
