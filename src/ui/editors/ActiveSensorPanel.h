// The active radar and sonar switches of a unit editor, in an "Active Sensors" group: both boxes, the radar's
// alone or the sonar's alone, as the unit's kind has them (editors/ActiveSensorRows.h). A box acts on the press,
// or on Space, as the other panels' boxes do, and writes its flag at once. A player switches the own units'
// emitters and sees nothing of another side's.
#pragma once

#include "editors/ActiveSensorRows.h"
#include "ui/editors/UnitPanel.h"

class PressCheckBox;
class QGroupBox;

class ActiveSensorPanel : public UnitPanel {
    Q_OBJECT
public:
    ActiveSensorPanel(UnitPanelHost& host, Game::UnitPtr unit, QWidget* parent = nullptr);

    const Editors::ActiveSensorRow& Row() const { return row_; }
    QGroupBox* GroupBox1() const { return group_; }
    // nullptr on a panel without that box.
    PressCheckBox* CheckRadar() const;
    PressCheckBox* CheckSonar() const;

private:
    ActiveSensorPanel(UnitPanelHost& host, Game::UnitPtr unit, const Editors::ActiveSensorRow& row, QWidget* parent);
    PressCheckBox* MakeBox(const Editors::EmitterBox& box);

    const Editors::ActiveSensorRow& row_;
    QGroupBox* group_ = nullptr;
};
