/*
 * Shows the movement controls and passes each click on to the movement code. The panel holds no
 * movement state of its own: UpdateControls reads it afresh and sets captions, enabled states and
 * the speed row from it. Changes made to the speed list by code are kept from signalling, so only
 * a choice by the user reaches ChooseMoveSpeed.
 */
#include "ui/main/ContainerMove.h"

#include "movement/ControlPanels.h"
#include "movement/MoveStart.h"
#include "movement/MoveTimer.h"
#include "shell/Failure.h"
#include "ui/main/PanelBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

ContainerMove::ContainerMove(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ContainerMove"));
    QGroupBox* box = PanelBox::Make(this, QStringLiteral("Movement"), QSize(150, 95));
    pushDoMove_ = PanelBox::Place(new QPushButton(Game::Controls::DoCaption, box), 5, 25, 65, 22);
    pushPause_ = PanelBox::Place(new QPushButton(Game::Controls::PauseCaption, box), 5, 59, 65, 22);
    pushUndoMove_ = PanelBox::Place(new QPushButton(QStringLiteral("Undo"), box), 80, 25, 65, 22);
    popupMoveSpeed_ = PanelBox::Place(new QComboBox(box), 80, 59, 65, 22);
    // The row number is the speed's index in MoveSpeeds, and it is what goes to ChooseMoveSpeed,
    // so the list must be neither sorted nor filtered.
    for (const Game::Movement::MoveSpeed& speed : Game::Movement::MoveSpeeds)
        popupMoveSpeed_->addItem(QString::fromLatin1(speed.Name));
    // Each column as wide as its longest text needs ("Instant", "Cancel", "Resume" in the font and style of the
    // screen), the design's 65 pixels at the least; the panel widens with them.
    namespace C = Game::Controls;
    // Both captions a button can show are measured now, since UpdateControls later swaps the text
    // without laying out again. If the left column needs 80, the right one starts at 5 + 80 + 10 =
    // 95 and, at 65 wide, the panel becomes 95 + 65 + 5 = 165. With both at 65 it is the design's
    // 150.
    const int left = std::max(PanelBox::Fitting(pushDoMove_, 65, {C::DoCaption, C::CancelCaption}),
                              PanelBox::Fitting(pushPause_, 65, {C::PauseCaption, C::ResumeCaption}));
    const int right = std::max(PanelBox::Fitting(pushUndoMove_, 65), PanelBox::Fitting(popupMoveSpeed_, 65));
    pushDoMove_->setGeometry(5, 25, left, 22);
    pushPause_->setGeometry(5, 59, left, 22);
    pushUndoMove_->setGeometry(5 + left + 10, 25, right, 22);
    popupMoveSpeed_->setGeometry(5 + left + 10, 59, right, 22);
    PanelBox::Widen(this, box, 5 + left + 10 + right + 5);
    pushDoMove_->setObjectName(QStringLiteral("PushDoMove"));
    pushPause_->setObjectName(QStringLiteral("PushPause"));
    pushUndoMove_->setObjectName(QStringLiteral("PushUndoMove"));
    popupMoveSpeed_->setObjectName(QStringLiteral("PopupMoveSpeed"));
    pushPause_->setEnabled(false);
    pushUndoMove_->setEnabled(false);
    connect(pushDoMove_, &QPushButton::clicked, this, &ContainerMove::PushDoMove_Action);
    connect(pushPause_, &QPushButton::clicked, this, &ContainerMove::PushPause_Action);
    connect(pushUndoMove_, &QPushButton::clicked, this, &ContainerMove::PushUndoMove_Action);
    // Connected after the list is filled: the first item added becomes the current one, and that
    // change would otherwise count as a choice of speed.
    connect(popupMoveSpeed_, &QComboBox::currentIndexChanged, this, &ContainerMove::PopupMoveSpeed_Change);
}

void ContainerMove::UpdateControls()
{
    Shell::Guarded("ContainerMove.UpdateControls", [this] {
        // With no controls to report, the panel stays as it was.
        const auto controls = Game::Controls::MovementPanel();
        if (!controls)
            return;
        pushDoMove_->setEnabled(controls->DoEnabled);
        pushDoMove_->setText(controls->DoCancels ? Game::Controls::CancelCaption : Game::Controls::DoCaption);
        pushPause_->setEnabled(controls->PauseEnabled);
        pushPause_->setText(controls->Paused ? Game::Controls::ResumeCaption : Game::Controls::PauseCaption);
        pushUndoMove_->setEnabled(controls->UndoEnabled);
        popupMoveSpeed_->setEnabled(controls->SpeedEnabled);
        // Every second of a smooth move comes here: an open list is left alone unless the speed changed.
        if (popupMoveSpeed_->currentIndex() != controls->SpeedRow) {
            // Without the blocker, setting the row would call PopupMoveSpeed_Change and choose a
            // speed as if the user had done so.
            const QSignalBlocker quiet(popupMoveSpeed_);
            popupMoveSpeed_->setCurrentIndex(controls->SpeedRow);
        }
    });
}

void ContainerMove::PushDoMove_Action()
{
    Shell::Guarded("ContainerMove.PushDoMove.Action", [this] {
        // Called under either caption, "Cancel" as well: the button does not decide here which of
        // the two is meant.
        Game::Movement::DoMove();
        LeaveFocus();
    });
}

void ContainerMove::PushPause_Action()
{
    Shell::Guarded("ContainerMove.PushPause.Action", [this] {
        Game::Movement::PauseMove();
        UpdateControls(); // the pause announces nothing: only this panel shows it
    });
}

void ContainerMove::PushUndoMove_Action()
{
    Shell::Guarded("ContainerMove.PushUndoMove.Action", [this] {
        Game::Movement::UndoMove();
        LeaveFocus();
    });
}

void ContainerMove::PopupMoveSpeed_Change(int row)
{
    Shell::Guarded("ContainerMove.PopupMoveSpeed.Change", [this, row] {
        // A combo box reports -1 when no row is current, which is no speed to choose.
        if (row < 0)
            return;
        // A refused "Instant" shows the speed in force again.
        const int inForce = Game::Movement::ChooseMoveSpeed(row);
        // Putting the row back would otherwise emit the change again and re-enter this handler.
        const QSignalBlocker quiet(popupMoveSpeed_);
        popupMoveSpeed_->setCurrentIndex(inForce);
    });
}

void ContainerMove::LeaveFocus()
{
    // Takes the keyboard focus off the clicked button, so that a later press of Space does not
    // click it again.
    if (QWidget* top = window())
        top->setFocus();
}
