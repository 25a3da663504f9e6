/*
 * Builds a group of check boxes from the row that fits the unit, each box bound to one flag of the
 * unit through a member pointer, and stores a press at once inside Edit, which hands the handler
 * the unit to write to.
 */
#include "ui/editors/ActiveSensorPanel.h"

#include "editors/UnitEdits.h"
#include "ui/editors/PressCheckBox.h"
#include "ui/main/PanelBox.h"

#include <QGroupBox>

// The base class needs the row's className, so the row is looked up before any construction
// starts. The unit is copied here, not moved: the order of argument evaluation is unspecified, and
// a move could empty it before RowOfUnit reads it.
ActiveSensorPanel::ActiveSensorPanel(UnitPanelHost& host, Game::UnitPtr unit, QWidget* parent)
    : ActiveSensorPanel(host, unit, RowOfUnit(unit, &Editors::ActiveSensorRowOf), parent)
{
}

ActiveSensorPanel::ActiveSensorPanel(UnitPanelHost& host, Game::UnitPtr unit, const Editors::ActiveSensorRow& row,
                                     QWidget* parent)
    : UnitPanel(host, std::move(unit), row.className, parent), row_(row)
{
    group_ = PanelBox::Make(this, QString::fromLatin1(Editors::ActiveSensorsCaption), row_.size);
    group_->setObjectName(QStringLiteral("GroupBox1"));
    std::vector<QWidget*> tabOrder;
    for (const Editors::EmitterBox& box : row_.boxes)
        tabOrder.push_back(MakeBox(box));
    ChainTabs(tabOrder);
    ApplyAccessRule(Editors::OwnUnits::Editable);
}

PressCheckBox* ActiveSensorPanel::MakeBox(const Editors::EmitterBox& box)
{
    auto* check = PanelBox::Place(new PressCheckBox(QString::fromLatin1(box.caption), group_), Editors::EmitterBoxLeft,
                                  box.top, Editors::EmitterBoxWidth, Editors::EmitterBoxHeight);
    check->setObjectName(QString::fromLatin1(box.name));
    // Set before the connection below, so filling the box in cannot pass for an edit.
    check->setChecked(Unit().get()->*box.flag);
    connect(check, &PressCheckBox::Pressed, this, [this, check, flag = box.flag](bool checked) {
        Edit(check->objectName(), "MouseDown",
             [&](const Game::UnitPtr& unit) { Editors::Store(unit, unit.get()->*flag, checked); });
    });
    return check;
}

PressCheckBox* ActiveSensorPanel::CheckRadar() const
{
    // Found by the object name MakeBox took from the row, so the row must spell it exactly like
    // this.
    return group_->findChild<PressCheckBox*>(QStringLiteral("CheckRadar"));
}

PressCheckBox* ActiveSensorPanel::CheckSonar() const
{
    return group_->findChild<PressCheckBox*>(QStringLiteral("CheckSonar"));
}
