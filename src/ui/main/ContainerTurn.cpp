/*
 * Turns the clicks of two buttons into Game::Turn::NextTurn and UndoTurn, each under a guard with
 * its own name. The handlers do not set the buttons' enabling themselves: that changes only when
 * UpdateControls is called and reads Game::Controls::TurnPanel.
 */
#include "ui/main/ContainerTurn.h"

#include "movement/ControlPanels.h"
#include "movement/TurnCycle.h"
#include "shell/Failure.h"
#include "ui/main/PanelBox.h"

#include <QGroupBox>
#include <QPushButton>

ContainerTurn::ContainerTurn(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ContainerTurn"));
    QGroupBox* box = PanelBox::Make(this, QStringLiteral("Turn"), QSize(150, 55));
    pushNextTurn_ = PanelBox::Place(new QPushButton(QStringLiteral("Next"), box), 5, 20, 65, 20);
    pushUndoTurn_ = PanelBox::Place(new QPushButton(QStringLiteral("Undo"), box), 80, 20, 65, 20);
    pushNextTurn_->setObjectName(QStringLiteral("PushNextTurn"));
    pushUndoTurn_->setObjectName(QStringLiteral("PushUndoTurn"));
    for (QPushButton* button : {pushNextTurn_, pushUndoTurn_}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::ClickFocus); // out of the Tab cycle
    }
    connect(pushNextTurn_, &QPushButton::clicked, this, &ContainerTurn::PushNextTurn_Action);
    connect(pushUndoTurn_, &QPushButton::clicked, this, &ContainerTurn::PushUndoTurn_Action);
}

void ContainerTurn::UpdateControls()
{
    Shell::Guarded("ContainerTurn.UpdateControls", [this] {
        // An empty result means the phase has no say over this panel, and both buttons keep their
        // last enabling.
        const auto controls = Game::Controls::TurnPanel();
        if (!controls)
            return;
        pushNextTurn_->setEnabled(controls->NextEnabled);
        pushUndoTurn_->setEnabled(controls->UndoEnabled);
    });
}

// Both leave the focus with the window itself, so that the map's keys reach it.
void ContainerTurn::PushNextTurn_Action()
{
    Shell::Guarded("ContainerTurn.PushNextTurn.Action", [this] {
        Game::Turn::NextTurn();
        // The click has put the focus on the button, so it is handed on here. If NextTurn throws,
        // this line is skipped and the button keeps the focus.
        window()->setFocus();
    });
}

void ContainerTurn::PushUndoTurn_Action()
{
    Shell::Guarded("ContainerTurn.PushUndoTurn.Action", [this] {
        Game::Turn::UndoTurn();
        // Comes after the undo for the same reason as in PushNextTurn_Action.
        window()->setFocus();
    });
}
